#pragma once
#include <QObject>
#include <QPointer>
#include <array>

#include "zub/console/servizi_console_minimi.h"
#include "zub/console/vista_comandi.h"
#include "zub/frame/ui/frm_accensioni.h"

class QWidget;
class Tastierino;
class VistaPassaggio;
class PaginaSettori;

// The operator console on the main window: the command row's buttons and
// fields wired to the console's handlers, the keypad, the arming popup, and
// the controls as the handlers see them (by their names, wherever they sit).
class ConsoleFinestra : public QObject, public VistaComandi {
    Q_OBJECT
public:
    ConsoleFinestra(QWidget& finestra, ServiziConsoleMinimi& console, VistaPassaggio& mappe,
                    PaginaSettori& settori);

    // Opens the arming popup: for sector panel Index, or with ChiamataDaMappaPA
    // for access point Index at the pointer PosizioneCursore.
    void PnAccensioni(int Index);
    // The popup, once it was opened.
    FrmAccensioni* Popup() const { return popup_; }

    // VistaComandi
    QString Testo(ControlloConsole campo) const override;
    void ImpostaTesto(ControlloConsole campo, const QString& testo) override;
    void Abilita(ControlloConsole c, bool abilitato) override;
    bool Abilitato(ControlloConsole c) const override;
    void Visibile(ControlloConsole c, bool visibile) override;
    void VisibileTastierino(bool visibile) override;
    void PulisciSegni(int n) override;
    void ChiudiPopupSettore() override;
    void Beep() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* Controllo(ControlloConsole c) const;
    void CollegaPulsanti();
    void CollegaCampi();
    void Rilasciato_Pannello_Settore(int Index);
    void PopupChiuso();

    QWidget& finestra_;
    // Gone before the window's children while the window is destroyed.
    QPointer<ServiziConsoleMinimi> console_;
    VistaPassaggio& mappe_;
    Tastierino* tastierino_ = nullptr;
    // The keypad's fields, by DestinazioneTastierino.
    std::array<QPointer<QWidget>, 5> campi_{};
    QPointer<FrmAccensioni> popup_;
};
