#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The state that the refresh pass, the map chain and the display pass share,
// as StatoLink is the link's. NumMappaAttiva stays in ClienteStato();
// AttivaClearScreen, AggiornamentoImmagine and NomeFileLog stay in StatoLink.
struct StatoMappe {
    // The map chain.
    int NumMappaPrecedente = 0;              // the map shown before the last switch; 0 until the first
    int IndiceMappaRichiesta = 0;            // 0-based index of the map button last pressed
    bool MappaPronta = false;                // Timer4 has shown the requested map
    bool MappaVisualizzataCambiata = false;  // the next pass repaints the shown map

    // Between the refresh pass and the display pass.
    bool AllarmeMemoriaPendente = false;
    bool SettoreAcceso = false;
    bool ZonaApertaConSettoreAcceso = false;
    bool SettoriClassiciAZero = false;

    // Working strings of the refresh pass.
    QString TestoEmail;
    QString TmpStringaSegnalazioni;
    QString tmpAudioStringa;

    // Speech buffers, spoken in this order in one tick of TmrRiproduzioneFonie.
    QString AudioStringa;
    QString tmpAudioStringa_2;
    QString tmpAudioStringa_3;
    bool RiproduzioneFonieON = false;

    // An operator line queued for the next logged-in pass.
    QString MessaggioReport;
    bool MessaggioReportPendente = false;

    // The manager's status tokens.
    QString StatoLinkManager;
    QString StatoAllarmeManager;
    QString StatoZoneManager;
    QString StatoSettoriManager;

    // Zones whose bubble shows the low-battery row; the row goes with a cleared
    // picture once the condition ends. Cleared at ON LINE and OFF LINE.
    std::array<bool, 701> BatteriaBassaMostrata{};

    bool ModalitaPosizionamento = false;  // an editor is open
    bool Report_Aperto = false;

    // What the protocol X sector labels lblStatoSettore(0..63) show, as the
    // display pass last wrote them: access points on the map show it too.
    std::array<QString, 64> DidascaliaStatoSettore{};
    // Per sector 1..64 the value the access-point step last latched: a sector
    // turning OFF under an access-point symbol has the map cleared and
    // repainted once. Preset at ON LINE as the sector table is.
    std::array<std::uint8_t, 65> SettorePuntiAccesso{};
    // The item of the system status block: 0 the panel, 1..32 a relay unit.
    int UscitaSelezionata = 0;
};
