#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The records of a customer site, as the customer file <account>.zub holds them.
// Fields keep the file's order; a reserved field is named after its place in
// the record and is written back exactly as it was read.
// Tables numbered from 1 keep index 0 unused.

constexpr int kMaxMappe = 64;
constexpr int kMaxZone = 700;
constexpr int kMaxUscite = 250;
constexpr int kMaxTelecamere = 250;
constexpr int kMaxPuntiAccesso = 250;
constexpr int kMaxCodiciOperatore = 20;
constexpr int kMaxSettori = 64;

template <std::size_t N>
using Riservati = std::array<std::uint8_t, N>;

// A text of exactly N bytes on disk, no length in front; a cleared one is N zero bytes.
template <std::size_t N>
struct TestoFisso {
    QString testo = QString(static_cast<qsizetype>(N), QChar(0));
    bool operator==(const TestoFisso&) const = default;
};

struct Dati_Mappa {
    QString NomeFile;  // picture in the customer's Disegni folder; empty = no map
    QString Descrizione;
    float Left = 0;  // twips
    float Top = 0;
    std::int16_t Height = 0;
    std::int16_t Width = 0;
    Riservati<20> Riservato_7{};
    bool operator==(const Dati_Mappa&) const = default;
};

// The three 30-byte reaction blocks of a zone or output: each uses its own bytes.
struct Azioni_Audio {
    Riservati<12> Riservato_0{};  // bytes 0..11
    bool SuAllarme = false;       // 12..13
    Riservati<2> Riservato_14{};
    bool SuStato = false;       // 16..17
    bool SuEsclusione = false;  // 18..19
    Riservati<10> Riservato_20{};
    bool operator==(const Azioni_Audio&) const = default;
};

struct Azioni_Log {
    Riservati<12> Riservato_0{};
    bool SuAllarme = false;  // 12..13
    Riservati<2> Riservato_14{};
    bool SuStato = false;             // 16..17
    bool SuEsclusione = false;        // 18..19
    std::uint8_t IncludiInEmail = 0;  // 20
    Riservati<9> Riservato_21{};
    bool operator==(const Azioni_Log&) const = default;
};

struct Azioni_Telecamera {
    Riservati<10> Riservato_0{};
    std::int16_t TempoRegistrazione = 0;   // 10..11, seconds 0..180
    std::int16_t TelecameraAssociata = 0;  // 12..13, 0 = none
    bool RegistraSuAllarme = false;        // 14..15
    bool RegistraSuStato = false;          // 16..17
    Riservati<2> Riservato_18{};
    bool RegistraSuAttivazione = false;     // 20..21
    bool RegistraSuDisattivazione = false;  // 22..23
    Riservati<6> Riservato_24{};
    bool operator==(const Azioni_Telecamera&) const = default;
};

struct Dati_Collegamento {
    QString Indirizzo;  // camera address or URL
    std::array<QString, 3> Riservato_2;
    Riservati<10> Riservato_3{};
    QString Password;
    QString Utente;
    std::array<QString, 3> Riservato_6;
    bool operator==(const Dati_Collegamento&) const = default;
};

// One zone of ElencoZone or one output of ElencoUscite.
struct Dati_Zona_Oc {
    bool Attivo = false;
    QString Descrizione;
    QString TestoCentrale;
    QString Riservato_4;
    std::uint8_t NumMappa = 0;
    float PosY = 0;
    float PosX = 0;
    std::int16_t Rotazione = 0;
    std::int16_t Zoom = 0;
    float PosY2 = 0;
    float PosX2 = 0;
    std::int16_t Rotazione2 = 0;
    std::int16_t Zoom2 = 0;
    std::int16_t TipoIcona = 0;
    std::uint8_t Settore = 0;
    std::int16_t NumeroAssociato = 0;
    Dati_Collegamento Collegamento;  // not used by zones and outputs, kept as read
    std::uint8_t BypassBloccoTastiera = 0;
    std::uint8_t VisualizzaNumero = 0;
    bool IconaDoppia = false;
    bool BoxMessaggi = false;
    Riservati<4> Riservato_22{};
    QString Note;
    QString Riservato_24;
    Azioni_Audio AzioniAudio;
    Azioni_Log AzioniLog;
    Azioni_Telecamera AzioniTelecamera;
    bool operator==(const Dati_Zona_Oc&) const = default;
};

struct Dati_Telecamera {
    bool Attivo = false;
    std::uint8_t NumMappa = 0;
    float PosY = 0;
    float PosX = 0;
    std::int16_t Rotazione = 0;
    std::int16_t Zoom = 0;
    std::int16_t TipoIcona = 0;
    Riservati<1> Riservato_8{};
    Dati_Collegamento Collegamento;  // what the camera viewer is started with
    Riservati<1> Riservato_10{};
    std::uint8_t VisualizzaNumero = 0;
    Riservati<640> Riservato_12{};
    QString Note;
    QString Riservato_14;
    bool operator==(const Dati_Telecamera&) const = default;
};

struct Dati_Punto_Accesso {
    bool Attivo = false;
    std::array<QString, 3> Riservato_2;
    std::uint8_t NumMappa = 0;
    float PosY = 0;
    float PosX = 0;
    std::int16_t Rotazione = 0;
    std::int16_t Zoom = 0;
    std::int16_t TipoIcona = 0;
    std::uint8_t Settore = 0;  // 0..64
    Riservati<2> Riservato_10{};
    std::uint8_t BypassBloccoTastiera = 0;
    std::uint8_t VisualizzaNome = 0;
    Riservati<2> Riservato_13{};
    std::array<QString, 2> Riservato_14;
    QString Nome;
    Riservati<116> Riservato_16{};
    bool AbilitaON = false;
    bool AbilitaHO = false;
    bool AbilitaAR = false;
    bool AbilitaPE = false;
    bool AbilitaOFF = false;
    bool operator==(const Dati_Punto_Accesso&) const = default;
};

struct Dati_Codici_Operatore {
    std::int16_t NumCodici = 0;                           // 0..20
    std::array<QString, kMaxCodiciOperatore + 1> Codici;  // 1..20
    std::array<QString, kMaxCodiciOperatore + 1> Nomi;    // 1..20
    bool operator==(const Dati_Codici_Operatore&) const = default;
};

// Byte k = 1: condition k of the zone is reported (0 armed, 1 fault,
// 2 disqualified, 3 supervision, 4 dirty lens, 5 low battery, 6 anti-mask).
struct Dati_Messaggi_Zona {
    std::array<std::uint8_t, 16> Byte{};
    bool operator==(const Dati_Messaggi_Zona&) const = default;
};

struct Dati_Email {
    QString Server;
    QString Porta;  // decimal text
    QString Utente;
    QString Password;
    QString Mittente;
    std::uint8_t SSLNonRichiesto = 0;  // 0 = SSL/TLS required
    bool operator==(const Dati_Email&) const = default;
};

struct Dati_Telecamera_Extra {
    std::uint8_t InviaClipEmail = 0;
    Riservati<19> Riservato_2{};
    std::array<TestoFisso<30>, 10> Riservato_3;
    bool operator==(const Dati_Telecamera_Extra&) const = default;
};

// MappaCliente: the customer's settings record.
struct Dati_Cliente {
    QString Risoluzione;        // 1
    std::int16_t PortaCOM = 0;  // 2
    Riservati<4> Riservato_3{};
    std::uint8_t NumMappe = 0;                         // 4
    QString CodiceConnessione;                         // 5
    std::array<std::uint8_t, 8> SettoriAbilitati{};    // 6
    std::array<QString, 3> CodiciAccount;              // 7: 1 user code, 2 reserved
    std::array<QString, 3> IndirizziEmail;             // 8: 1, 2
    QString ServerEmailPrecedente;                     // 9
    std::array<QString, kMaxSettori + 1> NomiSettori;  // 10: 0 reserved
    QString CodiceInstallatore;                        // 11
    QString Riservato_12;
    std::uint8_t TempoSeqAuto = 0;  // 13
    std::int16_t AudioAttivo = 0;   // 14..17: check values
    std::int16_t VisualizzaIcone = 0;
    std::int16_t VisualizzaLog = 0;
    std::int16_t SalvaLogEventi = 0;
    std::int16_t Riservato_18 = 0;
    std::uint8_t BloccoTastiera = 0;                           // 19
    std::uint8_t IndiceVoce = 0;                               // 20
    std::array<std::uint8_t, kMaxSettori + 1> AudioSettori{};  // 21: 0 reserved
    std::uint8_t Touchscreen = 0;                              // 22
    Riservati<2> Riservato_23{};
    std::array<Dati_Mappa, kMaxMappe + 1> Mappe;  // 24: 1..64
    QString Riservato_25;
    std::uint8_t TipoLink = 0;  // 26: 0 classic, 1 protocol X
    std::uint8_t SettoriAssociati = 0;
    std::uint8_t RST_STOP_ALLARMI = 0;
    std::uint8_t VistaNuovoAllarme = 0;
    std::uint8_t EmailSegnalazioneTecnica = 0;
    std::uint8_t RiconnessioneAutomatica = 0;
    std::uint8_t LogonAutomatico = 0;
    std::uint8_t ComandiPannelloSettori = 0;
    std::uint8_t Riservato_34 = 0;
    std::uint8_t AllarmeAudioDisconnessione = 0;
    std::uint8_t EmailSistemaDisconnesso = 0;
    std::int16_t NumZone = 0;    // 37
    std::int16_t NumUscite = 0;  // 38
    std::uint8_t Riservato_39 = 0;
    std::array<QString, 10> Riservato_40;
    QString NomeDNS;  // 41
    std::int16_t Riservato_42 = 0;
    std::int16_t NumTelecamere = 0;  // 43
    std::uint8_t EmailStatoSettore = 0;
    std::uint8_t EmailEventiTecnici = 0;
    std::uint8_t EmailFileReport = 0;
    std::uint8_t EmailFileAvi = 0;
    Riservati<2> Riservato_48{};
    std::uint8_t RotazioneMappeDopoAllarme = 0;  // 49
    std::int16_t NumPuntiAccesso = 0;            // 50
    std::uint8_t UsoSocket = 0;                  // 51
    std::array<std::uint8_t, 5> IndirizzoIP{};   // 52: 1..4
    std::int32_t Port_IP_KOVRA = 0;              // 53
    std::uint8_t NumRele = 0;                    // 54
    bool operator==(const Dati_Cliente&) const = default;
};
