#include "zub/frame/cliente_carica.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "common/prompt.h"
#include "support/temp_program_folder.h"
#include "vista_registro.h"
#include "zub/frame/cliente_codec.h"
#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/run_state.h"
#include "zub/frame/settori_abilitati.h"
#include "zub/frame/sito_cliente.h"

namespace {

const QColor kTeal(0x00, 0x80, 0x80);
const QColor kRosso(0xFF, 0x00, 0x00);
const QString kCodiceErrato = QStringLiteral("ACCOUNT CODE NON VALIDO !");

void AzzeraTutto() {
    Cliente() = SitoCliente();
    ClienteStato() = StatoCliente();
    Zub() = StatoZub();
    RisposteTest::Azzera();
    TestiZub().Svuota();
}

class CaricaCliente : public ::testing::Test {
protected:
    TempProgramFolder dir;

    void SetUp() override {
        AzzeraTutto();
        RisposteTest::Attiva();
        for (int n : {109, 280, 284}) TestiZub().Imposta(n, QStringLiteral("#%1").arg(n));
    }
    void TearDown() override { AzzeraTutto(); }

    QString Relativo(const QString& n) const { return QStringLiteral("CLIENTE/C%1/%1.zub").arg(n); }
    void Scrivi(const QString& n, const SitoCliente& s) const {
        QDir().mkpath(dir.file(QStringLiteral("CLIENTE/C%1/Disegni").arg(n)));
        dir.write(Relativo(n), ScriviSitoCliente(s));
    }
    static SitoCliente Sito(const QString& utente = "111111", const QString& installatore = "999999") {
        SitoCliente s;
        s.MappaCliente.Risoluzione = "1024x768";
        s.MappaCliente.NumMappe = 1;
        s.MappaCliente.TipoLink = 1;
        s.MappaCliente.SettoriAbilitati[0] = 1;
        s.MappaCliente.CodiciAccount[1] = utente;
        s.MappaCliente.CodiceInstallatore = installatore;
        return s;
    }
    static void RigaComando(const QString& n, const QString& codice, bool manager = false) {
        Zub().NumCliente = n;
        Zub().CodiceAccesso = codice;
        Zub().ModoManager = manager;
    }
    static std::function<bool()> Apri(const QString& n, const QString& codice) {
        return [=] {
            Zub().NumCliente = n;
            Zub().CodiceAccesso = codice;
            ClienteStato().ClienteNuovo = false;
            return true;
        };
    }
    static std::function<bool()> Nuovo(const QString& n, const QString& risoluzione) {
        return [=] {
            Zub().NumCliente = n;
            Zub().CodiceAccesso = "999999";
            ClienteStato().ClienteNuovo = true;
            ClienteStato().RisoluzioneVideo = risoluzione;
            return true;
        };
    }
};

TEST_F(CaricaCliente, AccessCheckOutcomes) {
    struct Caso {
        const char* utente;
        const char* installatore;
        const char* digitato;
        bool letto;
        bool installatoreAttivo;
    };
    const Caso casi[] = {
        {"111111", "999999", "111111", true, false},
        {"111111", "999999", "999999", true, true},
        {"555555", "555555", "555555", true, false},  // equal codes: user access
        {"111111", "999999", "123456", false, false},
        {"", "999999", "", false, false},  // an empty code never opens
        {"", "", "", false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        AzzeraTutto();
        RisposteTest::Attiva();
        Scrivi("100200", Sito(c.utente, c.installatore));
        RigaComando("100200", c.digitato);
        VistaRegistro v;  // no answer queued for Form3: Cancel after a wrong code
        EXPECT_EQ(Carica_Cliente(v), c.letto);
        EXPECT_EQ(ClienteStato().ClienteCaricato, c.letto);
        EXPECT_EQ(ClienteStato().AccessoInstallatore, c.installatoreAttivo);
        if (!c.letto) {
            EXPECT_EQ(RisposteTest::Mostrati(), QStringList{kCodiceErrato});
            EXPECT_EQ(v.form3Mostrati, 1);
            EXPECT_TRUE(v.terminato);
            continue;
        }
        EXPECT_TRUE(RisposteTest::Mostrati().isEmpty());
        EXPECT_FALSE(v.terminato);
        if (c.installatoreAttivo) {
            EXPECT_TRUE(v.ssCommand.at(1));
            EXPECT_EQ(v.ssCommand.count(2), 0u);
            EXPECT_TRUE(v.ridimensionabile);
        } else {
            EXPECT_FALSE(v.ssCommand.at(1));
            EXPECT_FALSE(v.ssCommand.at(2));
            EXPECT_FALSE(v.ridimensionabile);
        }
    }
}

TEST_F(CaricaCliente, WrongCodeShowsTheDialogAgainWithEmptyValues) {
    Scrivi("100200", Sito());
    RigaComando("100200", "000000");
    VistaRegistro v;
    QString numeroAlDialogo = "?";
    v.form3 = {[&] {
        numeroAlDialogo = Zub().NumCliente + Zub().CodiceAccesso;
        return Apri("100200", "111111")();
    }};
    EXPECT_TRUE(Carica_Cliente(v));
    EXPECT_EQ(v.form3Mostrati, 1);
    EXPECT_EQ(numeroAlDialogo, "");
    EXPECT_EQ(RisposteTest::Mostrati(), QStringList{kCodiceErrato});
    EXPECT_EQ(ClienteStato().PercorsoFileCliente, dir.file(Relativo("100200")));
}

TEST_F(CaricaCliente, ManagerModeEndsOnAWrongCode) {
    Scrivi("100200", Sito());
    RigaComando("100200", "000000", true);
    VistaRegistro v;
    v.form3 = {Apri("100200", "111111")};
    EXPECT_FALSE(Carica_Cliente(v));
    EXPECT_TRUE(v.terminato);
    EXPECT_EQ(v.form3Mostrati, 0);
    EXPECT_EQ(RisposteTest::Mostrati(), QStringList{kCodiceErrato});
    EXPECT_TRUE(Zub().NumCliente.isEmpty());
    EXPECT_TRUE(Zub().CodiceAccesso.isEmpty());
}

TEST_F(CaricaCliente, ACustomerThatCannotBeOpenedGetsItsOwnMessage) {
    QDir().mkpath(dir.file("CLIENTE/C300400/300400.zub"));  // a folder where the file should be
    struct Caso {
        const char* numero;
        const char* messaggio;
    };
    for (const Caso c : {Caso{"100200", "#280"}, Caso{"300400", "#280"}, Caso{"12345", "#109"},
                         Caso{"../../", "#109"}, Caso{"", "#109"}}) {
        for (bool manager : {false, true}) {
            SCOPED_TRACE(std::string(c.numero) + (manager ? " manager" : ""));
            RisposteTest::Azzera();
            RisposteTest::Attiva();
            ClienteStato() = StatoCliente();
            RigaComando(c.numero, "111111", manager);
            VistaRegistro v;
            EXPECT_FALSE(Carica_Cliente(v));
            ASSERT_EQ(RisposteTest::Mostrati().size(), 1);
            EXPECT_TRUE(RisposteTest::Mostrati()[0].startsWith(c.messaggio))
                << RisposteTest::Mostrati()[0].toStdString();
            EXPECT_EQ(v.form3Mostrati, manager ? 0 : 1);
            EXPECT_TRUE(v.terminato);  // manager: at once; standalone: Cancel in the dialog
        }
    }
    EXPECT_FALSE(QDir(dir.path() + "/..").exists("CLIENTE"));
}

TEST_F(CaricaCliente, CancelInTheDialogEndsTheProgram) {
    VistaRegistro v;
    EXPECT_FALSE(Carica_Cliente(v));
    EXPECT_EQ(v.form3Mostrati, 1);
    EXPECT_TRUE(v.terminato);
}

TEST_F(CaricaCliente, NewCustomerGetsTheDefaultsAndNoFile) {
    {
        QSettings ini(dir.file("zub.ini"), QSettings::IniFormat);
        ini.setValue("cliente/CodiceUtenteIniziale", "222222");
        ini.setValue("cliente/CodiceInstallatoreIniziale", "888888");
    }
    VistaRegistro v;
    v.form3 = {Nuovo("123456", "1280x800")};
    EXPECT_FALSE(Carica_Cliente(v));
    EXPECT_FALSE(v.terminato);
    EXPECT_TRUE(v.ridimensionabile);
    EXPECT_FALSE(ClienteStato().AccessoInstallatore);
    const Dati_Cliente& m = Cliente().MappaCliente;
    EXPECT_EQ(m.NumMappe, 1);
    EXPECT_EQ(m.PortaCOM, 1);
    EXPECT_EQ(m.CodiceConnessione, "222222");
    EXPECT_EQ(m.CodiciAccount[1], "222222");
    EXPECT_EQ(m.CodiceInstallatore, "888888");
    EXPECT_EQ(m.SettoriAbilitati, (std::array<std::uint8_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.NumZone, 10);
    EXPECT_EQ(m.NumUscite, 8);
    EXPECT_EQ(m.TipoLink, 1);
    EXPECT_EQ(m.UsoSocket, 0);
    EXPECT_EQ(Cliente().ElencoZone[700].NumMappa, 1);
    EXPECT_EQ(Cliente().ElencoZone[700].Settore, 1);
    EXPECT_EQ(Cliente().ElencoZone[1].VisualizzaNumero, 1);
    EXPECT_EQ(Cliente().MessaggiZone[1].Byte,
              (std::array<std::uint8_t, 16>{0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Cliente().ElencoUscite[250].NumMappa, 1);
    EXPECT_EQ(Cliente().ElencoUscite[250].VisualizzaNumero, 1);
    EXPECT_EQ(Cliente().ElencoTelecamere[250].NumMappa, 1);
    EXPECT_EQ(Cliente().ElencoPuntiAccesso[1].NumMappa, 0);
    const StatoCliente& st = ClienteStato();
    EXPECT_EQ(st.RisoluzioneVideo, "1280x800");
    EXPECT_EQ(st.NumSettoriAbilitati, 1);
    EXPECT_EQ(st.ElencoSettoriAbilitati[1], 1);
    EXPECT_EQ(st.StrIP_KOVRA, "0.0.0.0");
    EXPECT_FALSE(st.UsoTCP);
    EXPECT_EQ(st.NumMappaAttiva, 1);
    EXPECT_EQ(v.MappeVisibili(), 1);
    EXPECT_TRUE(v.cmdMappaVisibile[0]);
    EXPECT_EQ(v.cmdMappaColore[0], kRosso);
    EXPECT_EQ(v.cmdMappaColore[63], kTeal);
    EXPECT_TRUE(v.lblVisibile[0]);
    EXPECT_FALSE(v.lblVisibile[1]);
    EXPECT_FALSE(QFile::exists(dir.file(Relativo("123456"))));
}

TEST_F(CaricaCliente, NewAfterAWrongCodeStartsFromClearedRecords) {
    SitoCliente a = Sito();
    a.MappaCliente.NomeDNS = "vecchio.host";
    a.MappaCliente.IndirizziEmail[1] = "a@b.it";
    a.MappaCliente.Mappe[1].NomeFile = "piano.png";
    a.ElencoZone[3].Descrizione = "Cucina";
    a.ImpostazioniEmail.Server = "smtp.vecchio";
    Scrivi("100200", a);
    RigaComando("100200", "000000");
    VistaRegistro v;
    v.form3 = {Nuovo("300400", "1024x768")};
    EXPECT_FALSE(Carica_Cliente(v));
    SitoCliente atteso;
    Imposta_Default_Cliente(atteso, "111111", "999999");
    EXPECT_TRUE(Cliente() == atteso);
}

TEST_F(CaricaCliente, MapButtonsLabelsAndPictures) {
    SitoCliente s = Sito();
    s.MappaCliente.NumMappe = 4;
    s.MappaCliente.Mappe[1] = {"piano1.png", "Piano terra", 0, 0, 0, 0, {}};
    s.MappaCliente.Mappe[2] = {"  Piano2.PNG ", "Primo piano", 0, 0, 0, 0, {}};  // other case, blanks
    s.MappaCliente.Mappe[3] = {"", "Senza immagine", 0, 0, 0, 0, {}};
    s.MappaCliente.Mappe[4] = {"../fuori.png", "Fuori", 0, 0, 0, 0, {}};
    s.MappaCliente.Mappe[5] = {"piano5.png", "Oltre NumMappe", 0, 0, 0, 0, {}};
    Scrivi("100200", s);
    for (const char* f : {"piano1.png", "piano2.png", "piano5.png"})
        dir.write(QStringLiteral("CLIENTE/C100200/Disegni/") + f, "not really a picture");
    dir.write("CLIENTE/C100200/fuori.png", "outside");
    for (bool caricabili : {true, false}) {
        SCOPED_TRACE(caricabili);
        RigaComando("100200", "111111");
        VistaRegistro v;
        v.immaginiCaricabili = caricabili;  // a picture that fails does not stop the load
        EXPECT_TRUE(Carica_Cliente(v));
        const QString disegni = dir.file("CLIENTE/C100200/Disegni/");
        EXPECT_EQ(v.immagini,
                  (std::map<int, QString>{{1, disegni + "piano1.png"}, {2, disegni + "piano2.png"}}));
        EXPECT_EQ(v.MappeVisibili(), 4);
        EXPECT_EQ(v.cmdMappaColore[0], kRosso);
        EXPECT_EQ(v.cmdMappaColore[3], kTeal);
        EXPECT_EQ(v.lblTesto[0], "Piano terra");
        EXPECT_EQ(v.lblTesto[1], "Primo piano");
        EXPECT_EQ(v.lblTesto[2], "");
        EXPECT_EQ(v.lblTesto[3], "Fuori");
        EXPECT_EQ(v.lblTesto[4], "");
        for (bool l : v.lblVisibile) EXPECT_FALSE(l);
        EXPECT_EQ(ClienteStato().NumMappaAttiva, 1);
    }
}

TEST_F(CaricaCliente, MoreThan64MapsIsAFailedLoad) {
    SitoCliente s = Sito();
    s.MappaCliente.NumMappe = 65;
    Scrivi("100200", s);
    RigaComando("100200", "111111");
    VistaRegistro v;
    EXPECT_FALSE(Carica_Cliente(v));
    EXPECT_FALSE(v.terminato);
    EXPECT_TRUE(RisposteTest::Mostrati().isEmpty());
}

TEST_F(CaricaCliente, StoredResolutionAndCustomSize) {
    struct Caso {
        const char* memorizzata;
        bool letto;
        const char* risoluzione;
        int altezza, larghezza;  // 0: size not set
    };
    const Caso casi[] = {
        {"Ris_Resize 9600 12800", true, "Ris_Resize", 9600, 12800},
        {"  RIS_RESIZE 11520 15360 ", true, "Ris_Resize", 11520, 15360},
        {"1280x1024 ", true, "1280x1024", 0, 0},
        {"Ris_Resize abc 100", false, "Ris_Resize abc 100", 0, 0},
        {"Ris_Resize 9600", false, "Ris_Resize 9600", 0, 0},
        {"Ris_Resize 0 12800", false, "Ris_Resize 0 12800", 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.memorizzata);
        SitoCliente s = Sito();
        s.MappaCliente.Risoluzione = c.memorizzata;
        Scrivi("100200", s);
        RigaComando("100200", "111111");
        VistaRegistro v;
        EXPECT_EQ(Carica_Cliente(v), c.letto);
        EXPECT_EQ(ClienteStato().RisoluzioneVideo, c.risoluzione);
        EXPECT_EQ(v.dimensioniImpostate, c.altezza != 0);
        if (c.altezza) {
            EXPECT_EQ(v.altezza, c.altezza);
            EXPECT_EQ(v.larghezza, c.larghezza);
        }
    }
}

TEST_F(CaricaCliente, LinkAndSectorStateFromTheRecord) {
    SitoCliente s = Sito();
    s.MappaCliente.UsoSocket = 1;
    s.MappaCliente.IndirizzoIP = {0, 10, 0, 0, 7};
    s.MappaCliente.LogonAutomatico = 1;
    s.MappaCliente.BloccoTastiera = 1;
    s.MappaCliente.SettoriAbilitati = {0x01, 0x80, 0, 0, 0, 0, 0, 0};
    Scrivi("100200", s);
    RigaComando("100200", "111111");
    VistaRegistro v;
    ASSERT_TRUE(Carica_Cliente(v));
    const StatoCliente& st = ClienteStato();
    EXPECT_TRUE(st.UsoTCP);
    EXPECT_FALSE(st.UsoDNS);
    EXPECT_EQ(st.StrIP_KOVRA, "10.0.0.7");
    EXPECT_TRUE(st.LogonAutomaticoAttivo);
    EXPECT_EQ(st.BloccoTastieraAttivo, 1);
    EXPECT_EQ(st.NumSettoriAbilitati, 2);
    EXPECT_EQ(st.ElencoSettoriAbilitati[1], 1);
    EXPECT_EQ(st.ElencoSettoriAbilitati[2], 16);

    Dati_Cliente m;
    StatoCliente t;
    m.UsoSocket = 1;
    m.NomeDNS = "kovra.local";
    Imposta_Collegamento_IP(m, t);
    EXPECT_TRUE(t.UsoDNS);
    m.UsoSocket = 0;
    Imposta_Collegamento_IP(m, t);
    EXPECT_FALSE(t.UsoTCP);
}

TEST(SettoriAbilitati, CountAndListPerProtocolFamily) {
    struct Caso {
        std::uint8_t tipoLink;
        std::array<std::uint8_t, 8> bitmap;
        int numero;
        std::vector<int> elenco;
    };
    const Caso casi[] = {
        {1, {0x01, 0x80, 0, 0, 0, 0, 0, 0}, 2, {1, 16}},
        {1, {0, 0, 0, 0, 0, 0, 0, 0x80}, 1, {64}},
        {1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 64, {}},
        {0, {0x1E, 0, 0, 0, 0, 0, 0, 0}, 4, {}},
        {0, {0xE1, 0xFF, 0, 0, 0, 0, 0, 0}, 0, {}},  // only bits 1..4 of byte 0 count
    };
    for (const Caso& c : casi) {
        Dati_Cliente m;
        m.TipoLink = c.tipoLink;
        m.SettoriAbilitati = c.bitmap;
        StatoCliente st;
        st.ElencoSettoriAbilitati.fill(99);
        Calcola_Settori_Abilitati(m, st);
        EXPECT_EQ(st.NumSettoriAbilitati, c.numero);
        for (std::size_t i = 0; i < c.elenco.size(); ++i)
            EXPECT_EQ(st.ElencoSettoriAbilitati[i + 1], c.elenco[i]);
        if (c.tipoLink == 0) {
            EXPECT_EQ(st.ElencoSettoriAbilitati[1], 0);
        }
    }
}

TEST_F(CaricaCliente, ATruncatedFileCountsAsRead) {
    SitoCliente s = Sito();
    s.ElencoZone[1].Descrizione = "Ingresso";
    Scrivi("100200", s);
    const QByteArray intero = dir.read(Relativo("100200"));
    dir.write(Relativo("100200"), intero.left(3000));
    RigaComando("100200", "111111");
    VistaRegistro v;
    EXPECT_TRUE(Carica_Cliente(v));
    EXPECT_EQ(Cliente().MappaCliente.CodiceInstallatore, "999999");
    EXPECT_TRUE(Cliente().ElencoZone[2] == Dati_Zona_Oc());
}

TEST_F(CaricaCliente, SaveStoresTheCurrentCustomSizeAndTheExactLength) {
    SitoCliente s = Sito();
    s.MappaCliente.Risoluzione = "Ris_Resize 9600 12800";
    s.MappaCliente.NomeDNS = QString(500, u'x');
    Scrivi("100200", s);
    const qint64 prima = QFileInfo(dir.file(Relativo("100200"))).size();
    RigaComando("100200", "111111");
    VistaRegistro v;
    ASSERT_TRUE(Carica_Cliente(v));
    Cliente().MappaCliente.NomeDNS = "kovra";  // shorter: the file shrinks with it
    v.altezza = 9000;
    v.larghezza = 12000;
    EXPECT_TRUE(Salva_Cliente(v).ok);
    EXPECT_EQ(ClienteStato().RisoluzioneVideo, "Ris_Resize");
    SitoCliente atteso = Cliente();
    EXPECT_EQ(atteso.MappaCliente.Risoluzione, "Ris_Resize 9000 12000");
    EXPECT_EQ(dir.read(Relativo("100200")), ScriviSitoCliente(atteso));
    EXPECT_LT(QFileInfo(dir.file(Relativo("100200"))).size(), prima);
    v.altezza = 8000;
    EXPECT_TRUE(Salva_Cliente(v).ok);
    EXPECT_TRUE(dir.read(Relativo("100200")).startsWith(QByteArray("\x15\x00Ris_Resize 8000 12000", 23)));
}

TEST_F(CaricaCliente, AFailedSaveIsReportedAndLeavesTheOldFile) {
    Scrivi("100200", Sito());
    RigaComando("100200", "111111");
    VistaRegistro v;
    ASSERT_TRUE(Carica_Cliente(v));
    const QString file = dir.file(Relativo("100200"));
    const QByteArray vecchio = dir.read(Relativo("100200"));
    Cliente().MappaCliente.NomeDNS = "cambiato";

    // A read-only customer file, even for a user whom the system would let write it.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EsitoSalvataggio e = Salva_Cliente(v);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.errore.contains(file)) << e.errore.toStdString();
    EXPECT_EQ(dir.read(Relativo("100200")), vecchio);
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    // The old file's permissions are kept by a save that works.
    const auto permessi = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, permessi));
    ASSERT_TRUE(Salva_Cliente(v).ok);
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7077, permessi);
    EXPECT_EQ(QDir(dir.file("CLIENTE/C100200")).entryList(QDir::Files), QStringList{"100200.zub"});

    // A missing folder.
    ASSERT_TRUE(QDir(dir.file("CLIENTE/C100200")).removeRecursively());
    e = Salva_Cliente(v);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.errore.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
