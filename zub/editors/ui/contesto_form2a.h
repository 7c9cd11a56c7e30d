#pragma once
#include <QImage>
#include <QString>
#include <cstdint>

class QWidget;

// What the map manager asks of the main window: its map pictures Mappa(1..64)
// and description labels LblDesc_Mappa(0..15), the map-button panel, and the
// configuration panel's part in the close. Places and sizes are twips.
class ContestoForm2a {
public:
    virtual ~ContestoForm2a() = default;

    virtual void VisibileMappa(int n, bool visibile) = 0;
    virtual void PosizionaMappa(int n, double left, double top, int larghezza, int altezza) = 0;
    virtual void ImmagineMappa(int n, const QImage& immagine) = 0;
    // Description label k (map k + 1) shown with the text.
    virtual void DescrizioneMappa(int k, const QString& testo) = 0;
    virtual void RidisegnoPanelloMappe(std::uint8_t NumMappeUtilizzate, bool LeggiDaForm) = 0;
    // The largest map picture in pixels, "WxH".
    virtual QString DimensioneMappaMax() const = 0;
    // Centres the window as the main window centres its dialogs.
    virtual void Centra_Form(QWidget* finestra) = 0;
    // After Yes (memorizzato) or No, before the window goes: the configuration
    // panel's buttons enabled again, the main window given the focus, and
    // after Yes ConfigurazioneModificata set. No leaves it as it was.
    virtual void Form2aChiusa(bool memorizzato) = 0;
};
