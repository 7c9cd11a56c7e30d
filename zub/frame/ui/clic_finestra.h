#pragma once
#include <QObject>
#include <QPointer>

#include "zub/maps/mouse_mappa.h"

class AreaMappe;
class ConsoleFinestra;
class QWidget;
class ServiziConsoleMinimi;
class ZubTimer;

// What a map click does to the main window: its pointer, TmrFlash, the map
// pictures' pointers and the console's arming popup.
class ClicFinestra : public QObject, public VistaClicMappa {
    Q_OBJECT
public:
    ClicFinestra(QWidget& finestra, AreaMappe& mappe, ConsoleFinestra& console, ServiziConsoleMinimi& servizi,
                 ZubTimer& TmrFlash);

    void PuntatoreClessidra() override;
    void PuntatoreMappaNormale(int n) override;
    void DisabilitaTmrFlash() override;
    void ImpostaPosizioneCursore(QPoint cursore) override;
    void PnAccensioniPuntoAccesso(int n) override;

private:
    QWidget& finestra_;
    AreaMappe& mappe_;
    ConsoleFinestra& console_;
    // Gone before the window's children while the window is destroyed.
    QPointer<ServiziConsoleMinimi> servizi_;
    ZubTimer& TmrFlash_;
};
