#include "zub/frame/cliente_codec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cliente_fixture.h"
#include "common/cp1252.h"
#include "zub/frame/scrittore_campi.h"

namespace {

SitoCliente Leggi(const QByteArray& dati, bool* completo = nullptr) {
    QBuffer buf;
    buf.setData(dati);
    buf.open(QIODevice::ReadOnly);
    SitoCliente sito;
    const bool c = LeggiSitoCliente(buf, sito);
    if (completo) *completo = c;
    return sito;
}

void ScriviFloat(QByteArray& f, int pos, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    for (int k = 0; k < 4; ++k) f[pos + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

TEST(ClienteCodec, TestLayoutMatchesTheRecordSizes) {
    const std::vector<int> attese = {2611, 119000, 42500, 173000, 40500, 82, 11200, 11, 80000};
    const auto blocchi = fixture::Blocchi();
    ASSERT_EQ(blocchi.size(), attese.size());
    for (std::size_t i = 0; i < blocchi.size(); ++i)
        EXPECT_EQ(fixture::Costruisci(blocchi[i], nullptr).size(), attese[i]) << "block " << i + 1;
}

TEST(ClienteCodec, EmptySiteIs468904ZeroBytesBothWays) {
    const QByteArray vuoto = ScriviSitoCliente(SitoCliente());
    EXPECT_EQ(vuoto.size(), kLunghezzaFileClienteVuoto);
    EXPECT_EQ(vuoto, fixture::FileVuoto());
    bool completo = false;
    EXPECT_TRUE(Leggi(fixture::FileVuoto(), &completo) == SitoCliente());
    EXPECT_TRUE(completo);
}

TEST(ClienteCodec, TwelveCharacterZoneDescriptionAddsTwelveBytes) {
    QByteArray f = fixture::FileVuoto();
    const QString descrizione = QStringLiteral("Ingresso è 1");
    ASSERT_EQ(ACp1252(descrizione).size(), 12);
    fixture::InserisciTesto(f, fixture::kInizioZone + 2, ACp1252(descrizione));
    EXPECT_EQ(f.size(), 468916);
    const SitoCliente sito = Leggi(f);
    EXPECT_EQ(sito.ElencoZone[1].Descrizione, descrizione);
    EXPECT_EQ(ScriviSitoCliente(sito), f);
}

// Random values in every field, reserved ones included, survive a load and a
// save byte for byte, and a second load gives the same records.
TEST(ClienteCodec, EveryFieldRoundTrips) {
    for (unsigned seme : {1u, 2u, 3u}) {
        const QByteArray f = fixture::FileCasuale(seme);
        bool completo = false;
        const SitoCliente sito = Leggi(f, &completo);
        EXPECT_TRUE(completo);
        const QByteArray scritto = ScriviSitoCliente(sito);
        EXPECT_EQ(scritto.size(), f.size());
        EXPECT_TRUE(scritto == f) << "seed " << seme;
        EXPECT_TRUE(Leggi(scritto) == sito) << "seed " << seme;
    }
}

TEST(ClienteCodec, FieldsAreReadUnderTheirNames) {
    using namespace fixture;
    QByteArray f = FileVuoto();
    Scrivi16(f, 2, 4);  // PortaCOM
    f[4] = char(0xDE);  // reserved
    f[7] = char(0xEF);
    f[8] = 3;      // NumMappe
    f[11] = 0x01;  // SettoriAbilitati
    f[12] = char(0x80);
    Scrivi16(f, 164, 1);  // AudioAttivo
    f[176 + 5] = 1;       // AudioSettori(5)
    const int mappa2 = 244 + 36;
    ScriviFloat(f, mappa2 + 4, 150.0f);  // Left
    Scrivi16(f, mappa2 + 12, 4000);      // Height
    Scrivi16(f, mappa2 + 14, 6000);      // Width
    for (int k = 16; k < 36; ++k) f[mappa2 + k] = 0x5A;
    f[2550] = 1;            // TipoLink
    Scrivi16(f, 2561, 10);  // NumZone
    f[2601] = 1;            // UsoSocket
    f[2602] = 10, f[2603] = 0, f[2604] = 0, f[2605] = 7;
    Scrivi16(f, 2606, 2101);  // Port_IP_KOVRA
    f[2610] = 5;              // NumRele
    const int zona500 = kInizioZone + 499 * kZona;
    Scrivi16(f, zona500, -1);  // Attivo
    f[zona500 + 8] = 2;        // NumMappa
    ScriviFloat(f, zona500 + 9, 1234.5f);
    f[zona500 + 35] = 7;                                  // Settore
    Scrivi16(f, zona500 + 36, 300);                       // NumeroAssociato
    for (int k = 80; k < 92; ++k) f[zona500 + k] = 0x11;  // reserved audio bytes
    Scrivi16(f, zona500 + 96, -1);                        // AzioniAudio.SuStato
    f[zona500 + 130] = 1;                                 // AzioniLog.IncludiInEmail
    Scrivi16(f, zona500 + 150, 180);                      // TempoRegistrazione
    Scrivi16(f, zona500 + 152, 12);                       // TelecameraAssociata
    Scrivi16(f, zona500 + 162, -1);                       // RegistraSuDisattivazione
    f[kInizioUscite + 249 * kZona + 66] = 1;              // output 250 BypassBloccoTastiera
    const int tel250 = kInizioTelecamere + 249 * kTelecamera;
    f[tel250 + 47] = 1;  // VisualizzaNumero
    for (int k = 48; k < 688; ++k) f[tel250 + k] = char(0xA5);
    Scrivi16(f, kInizioPunti + 158, -1);  // access point 1 AbilitaPE
    f[kInizioPunti + 23] = 64;            // Settore
    Scrivi16(f, kInizioCodici, 2);        // NumCodici
    f[kInizioMessaggi + 699 * 16 + 15] = 9;
    f[kInizioEmail + 10] = 1;  // SSLNonRichiesto
    const int extra250 = kInizioExtra + 249 * 320;
    f[extra250] = 1;
    f.replace(extra250 + 290, 3, "XYZ");

    // Texts last, from the end backwards, so each offset is still that of an empty file.
    std::vector<std::pair<int, QString>> testi = {{0, "Ris_Resize 9600 12800"},
                                                  {9, "111111"},
                                                  {19, "111111"},
                                                  {29 + 32, "Magazzino"},
                                                  {159, "999999"},
                                                  {mappa2, "piano1.jpg"},
                                                  {mappa2 + 2, "Piano terra"},
                                                  {2586, "kovra.local"},
                                                  {kInizioZone + 76, "nota"},
                                                  {zona500 + 2, "Porta garage"},
                                                  {kInizioTelecamere + 18, "rtsp://10.0.0.9/"},
                                                  {kInizioCodici + 4, "123456"},
                                                  {kInizioCodici + 42 + 38, "Rossi"},
                                                  {kInizioEmail + 8, "a@b.it"}};
    std::sort(testi.begin(), testi.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (const auto& [pos, testo] : testi) InserisciTesto(f, pos, ACp1252(testo));

    bool completo = false;
    const SitoCliente s = Leggi(f, &completo);
    EXPECT_TRUE(completo);
    const Dati_Cliente& m = s.MappaCliente;
    EXPECT_EQ(m.Risoluzione, "Ris_Resize 9600 12800");
    EXPECT_EQ(m.PortaCOM, 4);
    EXPECT_EQ(m.Riservato_3, (Riservati<4>{0xDE, 0, 0, 0xEF}));
    EXPECT_EQ(m.NumMappe, 3);
    EXPECT_EQ(m.CodiceConnessione, "111111");
    EXPECT_EQ(m.SettoriAbilitati[0], 0x01);
    EXPECT_EQ(m.SettoriAbilitati[1], 0x80);
    EXPECT_EQ(m.CodiciAccount[1], "111111");
    EXPECT_EQ(m.NomiSettori[16], "Magazzino");
    EXPECT_EQ(m.CodiceInstallatore, "999999");
    EXPECT_EQ(m.AudioAttivo, 1);
    EXPECT_EQ(m.AudioSettori[5], 1);
    EXPECT_EQ(m.Mappe[2].NomeFile, "piano1.jpg");
    EXPECT_EQ(m.Mappe[2].Descrizione, "Piano terra");
    EXPECT_EQ(m.Mappe[2].Left, 150.0f);
    EXPECT_EQ(m.Mappe[2].Height, 4000);
    EXPECT_EQ(m.Mappe[2].Width, 6000);
    EXPECT_EQ(m.Mappe[2].Riservato_7[19], 0x5A);
    EXPECT_EQ(m.TipoLink, 1);
    EXPECT_EQ(m.NumZone, 10);
    EXPECT_EQ(m.NomeDNS, "kovra.local");
    EXPECT_EQ(m.UsoSocket, 1);
    EXPECT_EQ(m.IndirizzoIP, (std::array<std::uint8_t, 5>{0, 10, 0, 0, 7}));
    EXPECT_EQ(m.Port_IP_KOVRA, 2101);
    EXPECT_EQ(m.NumRele, 5);
    EXPECT_EQ(s.ElencoZone[1].Note, "nota");
    const Dati_Zona_Oc& z = s.ElencoZone[500];
    EXPECT_TRUE(z.Attivo);
    EXPECT_EQ(z.Descrizione, "Porta garage");
    EXPECT_EQ(z.NumMappa, 2);
    EXPECT_EQ(z.PosY, 1234.5f);
    EXPECT_EQ(z.Settore, 7);
    EXPECT_EQ(z.NumeroAssociato, 300);
    EXPECT_EQ(z.AzioniAudio.Riservato_0[11], 0x11);
    EXPECT_TRUE(z.AzioniAudio.SuStato);
    EXPECT_FALSE(z.AzioniAudio.SuAllarme);
    EXPECT_EQ(z.AzioniLog.IncludiInEmail, 1);
    EXPECT_EQ(z.AzioniTelecamera.TempoRegistrazione, 180);
    EXPECT_EQ(z.AzioniTelecamera.TelecameraAssociata, 12);
    EXPECT_TRUE(z.AzioniTelecamera.RegistraSuDisattivazione);
    EXPECT_EQ(s.ElencoUscite[250].BypassBloccoTastiera, 1);
    EXPECT_EQ(s.ElencoTelecamere[1].Collegamento.Indirizzo, "rtsp://10.0.0.9/");
    EXPECT_EQ(s.ElencoTelecamere[250].VisualizzaNumero, 1);
    EXPECT_EQ(s.ElencoTelecamere[250].Riservato_12[639], 0xA5);
    EXPECT_TRUE(s.ElencoPuntiAccesso[1].AbilitaPE);
    EXPECT_EQ(s.ElencoPuntiAccesso[1].Settore, 64);
    EXPECT_EQ(s.CodiciOperatore.NumCodici, 2);
    EXPECT_EQ(s.CodiciOperatore.Codici[2], "123456");
    EXPECT_EQ(s.CodiciOperatore.Nomi[20], "Rossi");
    EXPECT_EQ(s.MessaggiZone[700].Byte[15], 9);
    EXPECT_EQ(s.ImpostazioniEmail.Mittente, "a@b.it");
    EXPECT_EQ(s.ImpostazioniEmail.SSLNonRichiesto, 1);
    EXPECT_EQ(s.ElencoTelecamereExtra[250].InviaClipEmail, 1);
    EXPECT_EQ(s.ElencoTelecamereExtra[250].Riservato_3[9].testo.left(3), "XYZ");
    EXPECT_EQ(s.ElencoTelecamereExtra[250].Riservato_3[9].testo.size(), 30);

    // Zone 500 lies beyond NumZone 10 and is written like any other.
    EXPECT_EQ(ScriviSitoCliente(s), f);
}

// Every named field of every record, read from its own place: each field is the
// one that carries the marker when, pass after pass, the markers follow one bit
// of the fields' order numbers, so two fields can never stand in for each other.
using Lettura = std::function<QString(const SitoCliente&)>;
using Letture = std::map<std::string, Lettura>;

QString V(std::uint8_t v) { return QString::number(v); }
QString V(std::int16_t v) { return QString::number(v); }
QString V(std::int32_t v) { return QString::number(v); }
QString V(float v) { return QString::number(double(v)); }
QString V(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }
QString V(const QString& v) { return v; }

#define CAMPO(nome, espressione) l[nome] = [=](const SitoCliente& s) { return V(espressione); }

std::string Indice(const char* nome, int i) { return std::string(nome) + "[" + std::to_string(i) + "]"; }

void LettureCollegamento(Letture& l, std::function<const Dati_Collegamento&(const SitoCliente&)> c) {
    CAMPO("Collegamento.Indirizzo", c(s).Indirizzo);
    CAMPO("Collegamento.Password", c(s).Password);
    CAMPO("Collegamento.Utente", c(s).Utente);
}

Letture LettureZona(bool uscita, int n) {
    Letture l;
    auto z = [=](const SitoCliente& s) -> const Dati_Zona_Oc& {
        return uscita ? s.ElencoUscite[n] : s.ElencoZone[n];
    };
    CAMPO("Attivo", z(s).Attivo);
    CAMPO("Descrizione", z(s).Descrizione);
    CAMPO("TestoCentrale", z(s).TestoCentrale);
    CAMPO("NumMappa", z(s).NumMappa);
    CAMPO("PosY", z(s).PosY);
    CAMPO("PosX", z(s).PosX);
    CAMPO("Rotazione", z(s).Rotazione);
    CAMPO("Zoom", z(s).Zoom);
    CAMPO("PosY2", z(s).PosY2);
    CAMPO("PosX2", z(s).PosX2);
    CAMPO("Rotazione2", z(s).Rotazione2);
    CAMPO("Zoom2", z(s).Zoom2);
    CAMPO("TipoIcona", z(s).TipoIcona);
    CAMPO("Settore", z(s).Settore);
    CAMPO("NumeroAssociato", z(s).NumeroAssociato);
    LettureCollegamento(l,
                        [=](const SitoCliente& s) -> const Dati_Collegamento& { return z(s).Collegamento; });
    CAMPO("BypassBloccoTastiera", z(s).BypassBloccoTastiera);
    CAMPO("VisualizzaNumero", z(s).VisualizzaNumero);
    CAMPO("IconaDoppia", z(s).IconaDoppia);
    CAMPO("BoxMessaggi", z(s).BoxMessaggi);
    CAMPO("Note", z(s).Note);
    CAMPO("AzioniAudio.SuAllarme", z(s).AzioniAudio.SuAllarme);
    CAMPO("AzioniAudio.SuStato", z(s).AzioniAudio.SuStato);
    CAMPO("AzioniAudio.SuEsclusione", z(s).AzioniAudio.SuEsclusione);
    CAMPO("AzioniLog.SuAllarme", z(s).AzioniLog.SuAllarme);
    CAMPO("AzioniLog.SuStato", z(s).AzioniLog.SuStato);
    CAMPO("AzioniLog.SuEsclusione", z(s).AzioniLog.SuEsclusione);
    CAMPO("AzioniLog.IncludiInEmail", z(s).AzioniLog.IncludiInEmail);
    CAMPO("AzioniTelecamera.TempoRegistrazione", z(s).AzioniTelecamera.TempoRegistrazione);
    CAMPO("AzioniTelecamera.TelecameraAssociata", z(s).AzioniTelecamera.TelecameraAssociata);
    CAMPO("AzioniTelecamera.RegistraSuAllarme", z(s).AzioniTelecamera.RegistraSuAllarme);
    CAMPO("AzioniTelecamera.RegistraSuStato", z(s).AzioniTelecamera.RegistraSuStato);
    CAMPO("AzioniTelecamera.RegistraSuAttivazione", z(s).AzioniTelecamera.RegistraSuAttivazione);
    CAMPO("AzioniTelecamera.RegistraSuDisattivazione", z(s).AzioniTelecamera.RegistraSuDisattivazione);
    return l;
}

Letture LettureTelecamera(int n) {
    Letture l;
    auto t = [=](const SitoCliente& s) -> const Dati_Telecamera& { return s.ElencoTelecamere[n]; };
    CAMPO("Attivo", t(s).Attivo);
    CAMPO("NumMappa", t(s).NumMappa);
    CAMPO("PosY", t(s).PosY);
    CAMPO("PosX", t(s).PosX);
    CAMPO("Rotazione", t(s).Rotazione);
    CAMPO("Zoom", t(s).Zoom);
    CAMPO("TipoIcona", t(s).TipoIcona);
    LettureCollegamento(l,
                        [=](const SitoCliente& s) -> const Dati_Collegamento& { return t(s).Collegamento; });
    CAMPO("VisualizzaNumero", t(s).VisualizzaNumero);
    CAMPO("Note", t(s).Note);
    return l;
}

Letture LetturePuntoAccesso(int n) {
    Letture l;
    auto p = [=](const SitoCliente& s) -> const Dati_Punto_Accesso& { return s.ElencoPuntiAccesso[n]; };
    CAMPO("Attivo", p(s).Attivo);
    CAMPO("NumMappa", p(s).NumMappa);
    CAMPO("PosY", p(s).PosY);
    CAMPO("PosX", p(s).PosX);
    CAMPO("Rotazione", p(s).Rotazione);
    CAMPO("Zoom", p(s).Zoom);
    CAMPO("TipoIcona", p(s).TipoIcona);
    CAMPO("Settore", p(s).Settore);
    CAMPO("BypassBloccoTastiera", p(s).BypassBloccoTastiera);
    CAMPO("VisualizzaNome", p(s).VisualizzaNome);
    CAMPO("Nome", p(s).Nome);
    CAMPO("AbilitaON", p(s).AbilitaON);
    CAMPO("AbilitaHO", p(s).AbilitaHO);
    CAMPO("AbilitaAR", p(s).AbilitaAR);
    CAMPO("AbilitaPE", p(s).AbilitaPE);
    CAMPO("AbilitaOFF", p(s).AbilitaOFF);
    return l;
}

Letture LettureCodici() {
    Letture l;
    CAMPO("NumCodici", s.CodiciOperatore.NumCodici);
    for (int i = 1; i <= 20; ++i) {
        CAMPO(Indice("Codici", i), s.CodiciOperatore.Codici[i]);
        CAMPO(Indice("Nomi", i), s.CodiciOperatore.Nomi[i]);
    }
    return l;
}

Letture LettureMessaggi(int n) {
    Letture l;
    for (int k = 0; k < 16; ++k) CAMPO(Indice("Byte", k), s.MessaggiZone[n].Byte[k]);
    return l;
}

Letture LettureEmail() {
    Letture l;
    CAMPO("Server", s.ImpostazioniEmail.Server);
    CAMPO("Porta", s.ImpostazioniEmail.Porta);
    CAMPO("Utente", s.ImpostazioniEmail.Utente);
    CAMPO("Password", s.ImpostazioniEmail.Password);
    CAMPO("Mittente", s.ImpostazioniEmail.Mittente);
    CAMPO("SSLNonRichiesto", s.ImpostazioniEmail.SSLNonRichiesto);
    return l;
}

Letture LettureExtra(int n) {
    Letture l;
    CAMPO("InviaClipEmail", s.ElencoTelecamereExtra[n].InviaClipEmail);
    return l;
}

Letture LettureCliente() {
    Letture l;
    CAMPO("Risoluzione", s.MappaCliente.Risoluzione);
    CAMPO("PortaCOM", s.MappaCliente.PortaCOM);
    CAMPO("NumMappe", s.MappaCliente.NumMappe);
    CAMPO("CodiceConnessione", s.MappaCliente.CodiceConnessione);
    for (int i = 0; i < 8; ++i) CAMPO(Indice("SettoriAbilitati", i), s.MappaCliente.SettoriAbilitati[i]);
    for (int i = 1; i <= 2; ++i) {
        CAMPO(Indice("CodiciAccount", i), s.MappaCliente.CodiciAccount[i]);
        CAMPO(Indice("IndirizziEmail", i), s.MappaCliente.IndirizziEmail[i]);
    }
    CAMPO("ServerEmailPrecedente", s.MappaCliente.ServerEmailPrecedente);
    for (int i = 0; i <= 64; ++i) {
        CAMPO(Indice("NomiSettori", i), s.MappaCliente.NomiSettori[i]);
        CAMPO(Indice("AudioSettori", i), s.MappaCliente.AudioSettori[i]);
    }
    CAMPO("CodiceInstallatore", s.MappaCliente.CodiceInstallatore);
    CAMPO("TempoSeqAuto", s.MappaCliente.TempoSeqAuto);
    CAMPO("AudioAttivo", s.MappaCliente.AudioAttivo);
    CAMPO("VisualizzaIcone", s.MappaCliente.VisualizzaIcone);
    CAMPO("VisualizzaLog", s.MappaCliente.VisualizzaLog);
    CAMPO("SalvaLogEventi", s.MappaCliente.SalvaLogEventi);
    CAMPO("BloccoTastiera", s.MappaCliente.BloccoTastiera);
    CAMPO("IndiceVoce", s.MappaCliente.IndiceVoce);
    CAMPO("Touchscreen", s.MappaCliente.Touchscreen);
    for (int i = 1; i <= 64; ++i) {
        const std::string m = Indice("Mappe", i) + ".";
        CAMPO(m + "NomeFile", s.MappaCliente.Mappe[i].NomeFile);
        CAMPO(m + "Descrizione", s.MappaCliente.Mappe[i].Descrizione);
        CAMPO(m + "Left", s.MappaCliente.Mappe[i].Left);
        CAMPO(m + "Top", s.MappaCliente.Mappe[i].Top);
        CAMPO(m + "Height", s.MappaCliente.Mappe[i].Height);
        CAMPO(m + "Width", s.MappaCliente.Mappe[i].Width);
    }
    CAMPO("TipoLink", s.MappaCliente.TipoLink);
    CAMPO("SettoriAssociati", s.MappaCliente.SettoriAssociati);
    CAMPO("RST_STOP_ALLARMI", s.MappaCliente.RST_STOP_ALLARMI);
    CAMPO("VistaNuovoAllarme", s.MappaCliente.VistaNuovoAllarme);
    CAMPO("EmailSegnalazioneTecnica", s.MappaCliente.EmailSegnalazioneTecnica);
    CAMPO("RiconnessioneAutomatica", s.MappaCliente.RiconnessioneAutomatica);
    CAMPO("LogonAutomatico", s.MappaCliente.LogonAutomatico);
    CAMPO("ComandiPannelloSettori", s.MappaCliente.ComandiPannelloSettori);
    CAMPO("AllarmeAudioDisconnessione", s.MappaCliente.AllarmeAudioDisconnessione);
    CAMPO("EmailSistemaDisconnesso", s.MappaCliente.EmailSistemaDisconnesso);
    CAMPO("NumZone", s.MappaCliente.NumZone);
    CAMPO("NumUscite", s.MappaCliente.NumUscite);
    CAMPO("NomeDNS", s.MappaCliente.NomeDNS);
    CAMPO("NumTelecamere", s.MappaCliente.NumTelecamere);
    CAMPO("EmailStatoSettore", s.MappaCliente.EmailStatoSettore);
    CAMPO("EmailEventiTecnici", s.MappaCliente.EmailEventiTecnici);
    CAMPO("EmailFileReport", s.MappaCliente.EmailFileReport);
    CAMPO("EmailFileAvi", s.MappaCliente.EmailFileAvi);
    CAMPO("RotazioneMappeDopoAllarme", s.MappaCliente.RotazioneMappeDopoAllarme);
    CAMPO("NumPuntiAccesso", s.MappaCliente.NumPuntiAccesso);
    CAMPO("UsoSocket", s.MappaCliente.UsoSocket);
    for (int i = 1; i <= 4; ++i) CAMPO(Indice("IndirizzoIP", i), s.MappaCliente.IndirizzoIP[i]);
    CAMPO("Port_IP_KOVRA", s.MappaCliente.Port_IP_KOVRA);
    CAMPO("NumRele", s.MappaCliente.NumRele);
    return l;
}

#undef CAMPO

QString Segno(char tipo) {
    switch (tipo) {
        case 'B':
            return "165";
        case 'I':
            return "23205";
        case 'L':
            return "305419896";
        case 'S':
            return "1234.5";
        case 'O':
            return "-1";
        case 'T':
            return QStringLiteral("àb");
    }
    return "?";
}

TEST(ClienteCodec, EveryNamedFieldIsReadFromItsOwnPlace) {
    using namespace fixture;
    struct Caso {
        const char* record;
        std::string layout;
        int inizio;  // in a file whose texts are all empty
        Letture letture;
    };
    const Caso casi[] = {
        {"MappaCliente", fixture::Cliente(), 0, LettureCliente()},
        {"zone 700", Zona(), kInizioZone + 699 * kZona, LettureZona(false, 700)},
        {"output 250", Zona(), kInizioUscite + 249 * kZona, LettureZona(true, 250)},
        {"camera 250", Telecamera(), kInizioTelecamere + 249 * kTelecamera, LettureTelecamera(250)},
        {"access point 250", PuntoAccesso(), kInizioPunti + 249 * kPunto, LetturePuntoAccesso(250)},
        {"operator codes", Codici(), kInizioCodici, LettureCodici()},
        {"zone 700 messages", MessaggiZona(), kInizioMessaggi + 699 * 16, LettureMessaggi(700)},
        {"e-mail", Email(), kInizioEmail, LettureEmail()},
        {"camera 250 extra", TelecameraExtra(), kInizioExtra + 249 * 320, LettureExtra(250)},
    };
    const QByteArray vuoto = FileVuoto();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.record);
        const auto campi = CampiConNome(c.layout);
        ASSERT_EQ(campi.size(), c.letture.size());
        std::map<std::string, std::size_t> ordine;
        for (std::size_t i = 0; i < campi.size(); ++i) {
            ASSERT_TRUE(c.letture.count(campi[i].second)) << campi[i].second;
            ordine[campi[i].second] = i;
        }
        ASSERT_EQ(ordine.size(), campi.size());
        for (int bit = 0; (std::size_t(1) << bit) < campi.size() * 2; ++bit) {
            auto segnato = [&](const std::string& nome) { return ((ordine.at(nome) + 1) >> bit) & 1; };
            const QByteArray f = vuoto.left(c.inizio) + CostruisciSegnato(c.layout, segnato);
            const SitoCliente s = Leggi(f);
            for (const auto& [tipo, nome] : campi) {
                const QString atteso =
                    segnato(nome) ? Segno(tipo) : (tipo == 'T' ? QString() : QStringLiteral("0"));
                EXPECT_EQ(c.letture.at(nome)(s).toStdString(), atteso.toStdString())
                    << nome << " bit " << bit;
            }
        }
    }
}

TEST(ClienteCodec, TrailingBytesAreIgnored) {
    const QByteArray f = fixture::FileCasuale(7);
    bool completo = false;
    const SitoCliente conCoda = Leggi(f + QByteArray(5000, 'x'), &completo);
    EXPECT_TRUE(completo);
    EXPECT_TRUE(conCoda == Leggi(f));
}

TEST(ClienteCodec, AShortFileKeepsWhatItHoldsAndLeavesTheRestEmpty) {
    QByteArray f = fixture::FileVuoto();
    fixture::InserisciTesto(f, fixture::kInizioZone + 2, "Zona uno");
    fixture::InserisciTesto(f, 0, "1024x768");
    const int fineCliente = fixture::kCliente + 8;  // with the resolution text
    struct Caso {
        int lunghezza;
        bool risoluzione;
        bool zona1;
    };
    for (const Caso c :
         {Caso{0, false, false}, Caso{1, false, false}, Caso{5, false, false}, Caso{fineCliente, true, false},
          Caso{fineCliente + 5, true, false}, Caso{int(f.size()) - 1, true, true}}) {
        bool completo = true;
        const SitoCliente s = Leggi(f.left(c.lunghezza), &completo);
        EXPECT_FALSE(completo) << c.lunghezza;
        EXPECT_EQ(s.MappaCliente.Risoluzione.isEmpty(), !c.risoluzione) << c.lunghezza;
        EXPECT_EQ(s.ElencoZone[1].Descrizione == "Zona uno", c.zona1) << c.lunghezza;
        EXPECT_TRUE(s.ElencoTelecamereExtra[250] == Dati_Telecamera_Extra()) << c.lunghezza;
    }
    // A text whose length runs past the end reads as empty.
    QByteArray lungo = fixture::FileVuoto().left(10);
    fixture::Scrivi16(lungo, 0, 60000);
    bool completo = true;
    EXPECT_TRUE(Leggi(lungo, &completo).MappaCliente.Risoluzione.isEmpty());
    EXPECT_FALSE(completo);
}

TEST(ScrittoreCampi, TextsAreCodePage1252AndHeldToTheirLimits) {
    QByteArray out;
    ScrittoreCampi w(out);
    w.Testo(QStringLiteral("€à"));
    EXPECT_EQ(out, QByteArray("\x02\x00\x80\xE0", 4));
    out.clear();
    w.Testo(QString(70000, u'a'));
    EXPECT_EQ(out.size(), 2 + 65535);
    EXPECT_EQ(out.left(2), QByteArray("\xFF\xFF", 2));
    out.clear();
    w.TestoFisso(QStringLiteral("AB"), 5);
    w.TestoFisso(QString(40, u'z'), 3);
    EXPECT_EQ(out, QByteArray("AB\0\0\0zzz", 8));
    out.clear();
    w.Booleano(true);
    w.Booleano(false);
    w.Intero(-2);
    w.Lungo(0x01020304);
    EXPECT_EQ(out, QByteArray("\xFF\xFF\x00\x00\xFE\xFF\x04\x03\x02\x01", 10));
}

}  // namespace
