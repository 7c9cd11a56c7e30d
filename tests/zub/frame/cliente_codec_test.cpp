#include <gtest/gtest.h>

#include <QBuffer>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "cliente_fixture.h"
#include "common/cp1252.h"
#include "zub/frame/cliente_codec.h"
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
    f[8] = 3;  // NumMappe
    f[11] = 0x01;  // SettoriAbilitati
    f[12] = char(0x80);
    Scrivi16(f, 164, 1);  // AudioAttivo
    f[176 + 5] = 1;       // AudioSettori(5)
    const int mappa2 = 244 + 36;
    ScriviFloat(f, mappa2 + 4, 150.0f);  // Left
    Scrivi16(f, mappa2 + 12, 4000);      // Height
    Scrivi16(f, mappa2 + 14, 6000);      // Width
    for (int k = 16; k < 36; ++k) f[mappa2 + k] = 0x5A;
    f[2550] = 1;           // TipoLink
    Scrivi16(f, 2561, 10);  // NumZone
    f[2601] = 1;           // UsoSocket
    f[2602] = 10, f[2603] = 0, f[2604] = 0, f[2605] = 7;
    Scrivi16(f, 2606, 2101);  // Port_IP_KOVRA
    f[2610] = 5;              // NumRele
    const int zona500 = kInizioZone + 499 * kZona;
    Scrivi16(f, zona500, -1);  // Attivo
    f[zona500 + 8] = 2;        // NumMappa
    ScriviFloat(f, zona500 + 9, 1234.5f);
    f[zona500 + 35] = 7;              // Settore
    Scrivi16(f, zona500 + 36, 300);   // NumeroAssociato
    for (int k = 80; k < 92; ++k) f[zona500 + k] = 0x11;  // reserved audio bytes
    Scrivi16(f, zona500 + 96, -1);    // AzioniAudio.SuStato
    f[zona500 + 130] = 1;             // AzioniLog.IncludiInEmail
    Scrivi16(f, zona500 + 150, 180);  // TempoRegistrazione
    Scrivi16(f, zona500 + 152, 12);   // TelecameraAssociata
    Scrivi16(f, zona500 + 162, -1);   // RegistraSuDisattivazione
    f[kInizioUscite + 249 * kZona + 66] = 1;  // output 250 BypassBloccoTastiera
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
    std::vector<std::pair<int, QString>> testi = {
        {0, "Ris_Resize 9600 12800"},   {9, "111111"},          {19, "111111"},
        {29 + 32, "Magazzino"},         {159, "999999"},        {mappa2, "piano1.jpg"},
        {mappa2 + 2, "Piano terra"},    {2586, "kovra.local"},  {kInizioZone + 76, "nota"},
        {zona500 + 2, "Porta garage"},  {kInizioTelecamere + 18, "rtsp://10.0.0.9/"},
        {kInizioCodici + 4, "123456"},  {kInizioCodici + 42 + 38, "Rossi"},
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
    for (const Caso c : {Caso{0, false, false}, Caso{1, false, false}, Caso{5, false, false},
                         Caso{fineCliente, true, false}, Caso{fineCliente + 5, true, false},
                         Caso{int(f.size()) - 1, true, true}}) {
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
