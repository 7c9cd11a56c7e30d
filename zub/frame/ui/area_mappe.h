#pragma once
#include <QObject>
#include <array>
#include <cstdint>

#include "zub/frame/vista_cliente.h"

class QLabel;
class QPushButton;
class QWidget;
struct LayoutFinestra;

// The map area: the tabs CMDMappe, CMDSettori and CMDUscite with their pages
// in the left column (the map buttons cmdMappa(0..63) and their descriptions
// LblDesc_Mappa(0..15) on SSPnMappe, the system boxes on SSPnUscite), and the
// map pictures Mappa(1..64) on the window. Its controls sit in two containers
// of the window, so it is no container itself.
class AreaMappe : public QObject, public VistaClienteMappe {
    Q_OBJECT
public:
    AreaMappe(QWidget* colonna, QWidget* finestra);

    // The captions from the message table.
    void Imposta_Testi();
    // The tabs and the pages for the window's layout.
    void Disponi(const LayoutFinestra& l);

    // The maps tab becomes the active one: its page shown, the other two hidden.
    void SchedaMappeAttiva();
    // The maps tab's colour alone.
    void ColoreSchedaMappe();
    void MostraPaginaMappe();
    void NascondiAltrePagine();
    void NascondiPagine();
    void AbilitaSchede(bool abilitate);
    void MostraSchedaUscite();
    // Presses the maps tab, the button of map k + 1, as the operator would.
    void PremiCMDMappe();
    void PremiCmdMappa(int k);
    void ColoreSfondoMappe(const QColor& colore);

    // The map-button panel for NumMappeUtilizzate maps, with the descriptions
    // of the customer or, with LeggiDaForm, of the map manager's editor.
    void RidisegnoPanelloMappe(const std::uint8_t& NumMappeUtilizzate, const bool& LeggiDaForm);

    // VistaClienteMappe
    void VisibileCmdMappa(int k, bool visibile) override;
    void ColoreTestoCmdMappa(int k, const QColor& colore) override;
    void VisibileLblDescMappa(int k, bool visibile) override;
    void TestoLblDescMappa(int k, const QString& testo) override;
    bool CaricaImmagineMappa(int i, const QString& percorsoFile) override;

signals:
    void CMDMappe_Premuto();

private:
    QPushButton* CMDMappe = nullptr;
    QPushButton* CMDSettori = nullptr;
    QPushButton* CMDUscite = nullptr;
    QLabel* SSPnMappe = nullptr;
    QLabel* SSPnStatoSettori = nullptr;
    QLabel* SSPnUscite = nullptr;
    std::array<QPushButton*, 64> cmdMappa{};
    std::array<QLabel*, 16> LblDesc_Mappa{};
    QLabel* SSPnGSM = nullptr;
    QLabel* SSPnPSTN = nullptr;
    QLabel* SSPnUscita_ASS_6 = nullptr;
    // Mappa(1) .. Mappa(64), index 0 unused.
    std::array<QLabel*, 65> Mappa{};
};
