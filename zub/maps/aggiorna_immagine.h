#pragma once
#include <QString>
#include <array>

#include "zub/maps/avvio_oculo.h"
#include "zub/maps/icone_mappa.h"
#include "zub/maps/registro_giornaliero.h"
#include "zub/maps/superficie_mappa.h"
#include "zub/maps/valori_posizionamento.h"

class Collegamento;
class QImage;
class VistaPassaggio;
class ZubTimer;
struct StatoMappe;
struct TelaMappa;

// The refresh pass over the shown map: clear and repaint requests, the daily
// log, placement and off-line drawing, the logged-in element loops and the
// hand-offs at its end. It never returns to the event loop, so it is never
// re-entered.
class AggiornaImmagine {
public:
    // TmrRiproduzioneFonie is the speech timer (1 ms, one-shot) that the end of a pass enables.
    AggiornaImmagine(Collegamento& link, StatoMappe& stato, VistaPassaggio& vista,
                     ZubTimer& TmrRiproduzioneFonie);

    void Aggiorna_Immagine();
    // Passes run so far.
    int Passaggi() const { return passaggi_; }

    // The placement values that the map and the points editor share.
    ValoriPosizionamento& Posizionamento() { return posizionamento_; }
    const ValoriPosizionamento& Posizionamento() const { return posizionamento_; }
    // The fields read in placement mode, each from the window that has them: the points
    // editor's boxes (nullptr: no element being placed) and the settings window's counts
    // (nullptr: the customer's counts). The objects stay the caller's.
    void ImpostaCampiPosizionamento(CampiPosizionamento* campi) { campi_ = campi; }
    const CampiPosizionamento* Campi() const { return campi_; }
    void ImpostaCampiConteggi(CampiPosizionamento* campi) { conteggi_ = campi; }
    const CampiPosizionamento* CampiConteggi() const { return conteggi_; }
    // Who starts the camera viewer; nullptr: the viewer of the program folder. The object stays the caller's.
    void ImpostaAvvioOculo(AvvioOculo* avvio) { oculo_ = avvio ? avvio : &oculoProcesso_; }

private:
    void RigaReportPendente();
    // The element loops of a logged-in pass; they leave the journal text of the last element in tmpStringa.
    void CicloZone(TelaMappa& tela, int mappa, QString& tmpStringa);
    void CicloUscite(TelaMappa& tela, int mappa, QString& tmpStringa);
    void CicloTelecamere(TelaMappa& tela, int mappa);
    void CicloPuntiAccesso(TelaMappa& tela, int mappa);
    // The marks in the neutral state, from the editor and the records, or from the records alone.
    void DisegnoPosizionamento(TelaMappa& tela, int mappa);
    void DisegnoOffLine(TelaMappa& tela, int mappa);
    // Wipes the marks of a map picture; its drawing settings keep all but the position.
    void PulisciMappa(int mappa);
    void FinePassaggio(const QString& tmpStringa);

    Collegamento& link_;
    StatoMappe& stato_;
    VistaPassaggio& vista_;
    ZubTimer& TmrRiproduzioneFonie_;
    ValoriPosizionamento posizionamento_;
    CampiPosizionamento* campi_ = nullptr;
    CampiPosizionamento* conteggi_ = nullptr;
    AvvioOculoProcesso oculoProcesso_;
    AvvioOculo* oculo_ = &oculoProcesso_;
    RegistroGiornaliero registro_;
    // The drawing settings of Mappa(1..64), which carry over from pass to pass.
    std::array<SuperficieMappa, 65> superfici_;
    IconeMappa icone_;
    int passaggi_ = 0;
};
