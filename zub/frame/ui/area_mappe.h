#pragma once
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>

#include "zub/frame/vista_cliente.h"
#include "zub/maps/vista_catena.h"
#include "zub/maps/vista_passaggio.h"

class FiguraMappa;
class PaginaSettori;
class PaginaUscite;
class QLabel;
class QPushButton;
class QWidget;
struct LayoutFinestra;

// The map area: the tabs CMDMappe, CMDSettori and CMDUscite with their pages
// in the left column (the map buttons cmdMappa(0..63) and their descriptions
// LblDesc_Mappa(0..15) on SSPnMappe, the sector panels on SSPnStatoSettori,
// the info panel, relay items and system boxes on SSPnUscite), and the
// map pictures Mappa(1..64) on the window, each with its marks layer. Its
// controls sit in two containers of the window, so it is no container itself.
// The map buttons are pressed through the map chain (cmdMappa_Premuto).
class AreaMappe : public QObject, public VistaClienteMappe, public VistaCatenaMappe, public VistaPassaggio {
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
    // The sectors tab pressed: its page shown, or with the classic family
    // (whose rows are on the info page) none of the three.
    void SchedaSettoriAttiva(bool paginaSettori);
    // The relays tab pressed: its page shown with the items of numRele units.
    void SchedaUsciteAttiva(int numRele);
    void MostraPaginaMappe();
    void NascondiAltrePagine();
    void NascondiPagine();
    void AbilitaSchede(bool abilitate);
    void MostraSchedaUscite();
    // Presses the maps tab, as the operator would.
    void PremiCMDMappe();
    // Presses map button k, as the operator would.
    void PremiCmdMappa(int k);
    void ColoreSfondoMappe(const QColor& colore);
    // The info panel SSPnInfoA, disabled while the Info window is open.
    void AbilitaSSPnInfoA(bool abilitato);
    // SSPnInfoA on dark red while some attention text exists, else button face.
    void AttenzioneSSPnInfoA(bool attenzione);
    // The relays page's items and system boxes, the sectors page's panels.
    PaginaUscite& Uscite() { return *uscite_; }
    PaginaSettori& Settori() { return *settori_; }
    // Where the refresh pass's lines for the Report window go.
    void ImpostaDestinoList1(std::function<void(const QString&)> destino) {
        destinoList1_ = std::move(destino);
    }
    // Where the pass's Report merge goes: the Report window of the console.
    void ImpostaAggiornaReport(std::function<void()> aggiorna) { aggiornaReport_ = std::move(aggiorna); }

    // The map-button panel for NumMappeUtilizzate maps, with the descriptions
    // of the customer or, with LeggiDaForm, of the map manager's editor.
    void RidisegnoPanelloMappe(const std::uint8_t& NumMappeUtilizzate, const bool& LeggiDaForm);

    // Map picture n shows a picture already read.
    void ImpostaImmagineMappa(int i, const QImage& immagine);

    // Map picture n's own pointer back to the default.
    void PuntatoreMappaNormale(int n);

    // VistaClienteMappe
    void VisibileCmdMappa(int k, bool visibile) override;
    void ColoreTestoCmdMappa(int k, const QColor& colore) override;
    void VisibileLblDescMappa(int k, bool visibile) override;
    void TestoLblDescMappa(int k, const QString& testo) override;
    bool CaricaImmagineMappa(int i, const QString& percorsoFile) override;

    // VistaCatenaMappe (ColoreTestoCmdMappa above serves both)
    void VisibileMappa(int n, bool visibile) override;
    void PosizionaMappa(int n, double left, double top, int larghezza, int altezza) override;

    // VistaPassaggio
    void PulisciSegni(int n) override;
    void RidisegnaMappa(int n) override;
    QImage* StratoSegni(int n) override;
    void SegniCambiati(int n) override;
    void AggiungiList1(const QString& riga) override;
    void Aggiorna_Report() override;
    void SfondoRossoSSCommand5() override;

signals:
    void CMDMappe_Premuto();
    void CMDSettori_Premuto();
    void CMDUscite_Premuto();
    // The operator pressed map button k.
    void cmdMappa_Premuto(int k);
    // The mouse and the drops on map picture Mappa(Index), in twips of the picture.
    void Mappa_MouseDown(int Index, int Button, float X, float Y);
    void Mappa_MouseUp(int Index, int Button, float X, float Y, QPoint cursore);
    void Mappa_DragOver(int Index);
    void Mappa_DragDrop(int Index, const QMimeData* dati, float X, float Y);
    // A left click on the info panel SSPnInfoA.
    void SSPnInfoA_Premuto();
    // A right click on SSPnInfoA while it is dark red.
    void SSPnInfoA_PremutoDestro();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QPushButton* CMDMappe = nullptr;
    QPushButton* CMDSettori = nullptr;
    QPushButton* CMDUscite = nullptr;
    QLabel* SSPnMappe = nullptr;
    QLabel* SSPnStatoSettori = nullptr;
    QLabel* SSPnUscite = nullptr;
    std::array<QPushButton*, 64> cmdMappa{};
    std::array<QLabel*, 16> LblDesc_Mappa{};
    QLabel* SSPnInfoA = nullptr;
    PaginaUscite* uscite_ = nullptr;
    PaginaSettori* settori_ = nullptr;
    std::function<void(const QString&)> destinoList1_;
    std::function<void()> aggiornaReport_;
    // Mappa(1) .. Mappa(64), index 0 unused.
    std::array<FiguraMappa*, 65> Mappa{};
};
