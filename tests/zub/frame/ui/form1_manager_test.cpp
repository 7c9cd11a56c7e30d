// The main window under the manager: its status file and the control files
// that the manager writes (Info_ZUB/C<account>.mg0 and MG_ZUB_R.txt).
#include <QFileInfo>

#include "form1_fixture.h"
#include "zub/link/stato_link.h"

namespace {

const QString kRichiesta = QStringLiteral("Info_ZUB/C%1.mg0").arg(QLatin1String(kCliente));
const QString kRotazione = QStringLiteral("MG_ZUB_R.txt");
const QString kStato = QStringLiteral("Info_ZUB/C%1.mginf").arg(QLatin1String(kCliente));

class Manager_Form1 : public Form1Fixture {
protected:
    // A manager copy whose operator is logged in and has left the window to the manager.
    void AvviaManager(const QString& altro = QStringLiteral("-h11")) {
        ScriviCliente(Sito());
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, altro)), EsitoAvvio::Avviato);
        form->show();
        QApplication::processEvents();
        form->Link().Stato().Dlogin = OKTAR_SET;
        form->ImpostaControlloManagerSospeso(false);
    }
    void Mostra(int stato) {
        if (stato == 1)
            form->showMinimized();
        else
            form->showNormal();
        QApplication::processEvents();
        form->ImpostaControlloManagerSospeso(false);
        form->FinestraCambiataDaManager = false;
    }
    // What an applied state leaves behind is cleared, to be seen afresh.
    void AzzeraEffetti() {
        form->Link().Stato().AttivaClearScreen = false;
        form->Link().Stato().AggiornamentoImmagine = false;
        W<ZubTimer>("Timer2")->setEnabled(false);
        W<ZubTimer>("Timer2")->setInterval(100);
    }
    bool Applicato() {
        return form->Link().Stato().AttivaClearScreen && form->Link().Stato().AggiornamentoImmagine &&
               W<ZubTimer>("Timer2")->isEnabled() && W<ZubTimer>("Timer2")->interval() == 1;
    }
    void Controllo() {
        form->TmrControlloForm_Timer();
        QApplication::processEvents();
    }
};

TEST_F(Manager_Form1, TheControlFilesAsTheManagerWritesThem) {
    enum Tmp { Nessuno, SolaLettura, Cartella };
    struct Caso {
        const char* nome;
        int prima;              // 0 shown, 1 minimised
        bool richiesta;         // C<account>.mg0 is there
        const char* rotazione;  // nullptr: no rotation file; "<dir>": a folder of that name
        Tmp copia;
        bool sospeso;
        int dopo;
        bool applicato;
        bool cambiataDopo;  // FinestraCambiataDaManager once the window has taken the state
    };
    const Caso casi[] = {
        {"state 1 minimises", 0, false, "C123456 1\r\n", Nessuno, false, 1, true, false},
        {"state 0 restores", 1, false, "C123456 0\r\n", Nessuno, false, 0, true, false},
        {"other customers ignored", 0, false, "C111111 1\r\nC222222 1\r\n", Nessuno, false, 0, false, false},
        {"own line among others", 0, false, "C111111 0\r\nC123456 1\r\nC222222 0\r\n", Nessuno, false, 1,
         true, false},
        {"already minimised", 1, false, "C123456 1\r\n", Nessuno, false, 1, false, false},
        {"already shown", 0, false, "C123456 0\r\n", Nessuno, false, 0, false, false},
        {"missing digit is 0", 1, false, "C123456\r\n", Nessuno, false, 0, true, false},
        {"non-digit is 0", 1, false, "C123456 x\r\n", Nessuno, false, 0, true, false},
        {"digit 7 is a failure", 0, false, "C123456 7\r\n", Nessuno, false, 1, true, false},
        {"the first differing line wins", 0, false, "C123456 0\nC123456 1\nC123456 7\n", Nessuno, false, 1,
         true, false},
        {"end of file applies nothing", 0, false, "C123456 0\r\nC123456 0\r\n", Nessuno, false, 0, false,
         false},
        {"front request restores", 1, true, nullptr, Nessuno, false, 0, true, false},
        {"front request beats a minimise line", 0, true, "C123456 1\r\n", Nessuno, false, 0, true, true},
        {"suspended: nothing", 0, true, "C123456 1\r\n", Nessuno, true, 0, false, false},
        {"no rotation file", 0, false, nullptr, Nessuno, false, 0, false, false},
        {"unreadable rotation file", 0, false, "<dir>", Nessuno, false, 1, true, false},
        {"empty rotation file", 1, false, "", Nessuno, false, 1, false, false},
        {"a read-only old copy changes nothing", 0, false, "C123456 1\r\n", SolaLettura, false, 1, true,
         false},
        {"a folder in the copy's place changes nothing", 0, false, "C123456 1\r\n", Cartella, false, 1, true,
         false},
    };
    AvviaManager();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Mostra(c.prima);
        form->ImpostaControlloManagerSospeso(c.sospeso);
        QFile::remove(dir.file(kRichiesta));
        QDir(dir.file(kRotazione)).removeRecursively();
        QFile::remove(dir.file(kRotazione));
        QFile::setPermissions(dir.file("MG_ZUB_Rtmp.txt"), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(dir.file("MG_ZUB_Rtmp.txt"));
        QDir(dir.file("MG_ZUB_Rtmp.txt")).removeRecursively();
        if (c.richiesta) dir.write(kRichiesta, "0\r\n");
        if (c.rotazione && QByteArray(c.rotazione) == "<dir>")
            QDir().mkpath(dir.file(kRotazione));
        else if (c.rotazione)
            dir.write(kRotazione, c.rotazione);
        if (c.copia == SolaLettura) {
            dir.write("MG_ZUB_Rtmp.txt", "C123456 0\r\n");
            QFile::setPermissions(dir.file("MG_ZUB_Rtmp.txt"), QFile::ReadOwner);
        }
        if (c.copia == Cartella) QDir().mkpath(dir.file("MG_ZUB_Rtmp.txt"));
        AzzeraEffetti();
        const QByteArray rotazionePrima = c.rotazione ? dir.read(kRotazione) : QByteArray();

        Controllo();
        EXPECT_EQ(form->StatoFinestra(), c.dopo);
        EXPECT_EQ(Applicato(), c.applicato);
        EXPECT_EQ(form->FinestraCambiataDaManager, c.cambiataDopo);
        // the manager's own change does not take the window from it
        EXPECT_EQ(form->ControlloManagerSospeso(), c.sospeso);
        // the front request is used up, unless the control is suspended
        EXPECT_EQ(QFile::exists(dir.file(kRichiesta)), c.richiesta && c.sospeso);
        // the rotation file is the manager's: read, never touched, and no copy of it written
        if (c.rotazione && QByteArray(c.rotazione) != "<dir>") {
            EXPECT_EQ(dir.read(kRotazione), rotazionePrima);
        }
        if (c.copia == Nessuno) {
            EXPECT_FALSE(QFileInfo::exists(dir.file("MG_ZUB_Rtmp.txt")));
        }
        if (c.copia == SolaLettura) {
            EXPECT_EQ(dir.read("MG_ZUB_Rtmp.txt"), "C123456 0\r\n");
        }
        if (c.copia == Cartella) {
            EXPECT_TRUE(QFileInfo(dir.file("MG_ZUB_Rtmp.txt")).isDir());
        }
    }
    QFile::setPermissions(dir.file("MG_ZUB_Rtmp.txt"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(Manager_Form1, TheFrontRequestWinsAndTheRotationLineFollowsFiveSecondsLater) {
    AvviaManager();
    Mostra(0);
    dir.write(kRichiesta, "0\r\n");
    dir.write(kRotazione, "C123456 1\r\n");
    ASSERT_TRUE(W<ZubTimer>("TmrControlloForm")->isEnabled());
    ASSERT_FALSE(W<ZubTimer>("TmrControlloForm")->isOneShot());
    EXPECT_EQ(W<ZubTimer>("TmrControlloForm")->interval(), 5000);
    TempoZub::Avanza(W<ZubTimer>("TmrControlloForm")->rimanenteMs());
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(dir.file(kRichiesta)));
    EXPECT_EQ(form->StatoFinestra(), 0);
    TempoZub::Avanza(4999);
    QApplication::processEvents();
    EXPECT_EQ(form->StatoFinestra(), 0);
    TempoZub::Avanza(1);
    QApplication::processEvents();
    EXPECT_EQ(form->StatoFinestra(), 1);
    // the rotation goes on: the next check shows the window again
    dir.write(kRotazione, "C123456 0\r\n");
    TempoZub::Avanza(5000);
    QApplication::processEvents();
    EXPECT_EQ(form->StatoFinestra(), 0);
    EXPECT_FALSE(form->ControlloManagerSospeso());
}

TEST_F(Manager_Form1, TheOperatorsOwnRestoreSuspendsTheControl) {
    AvviaManager();
    Mostra(1);
    form->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(form->ControlloManagerSospeso());
    dir.write(kRotazione, "C123456 1\r\n");
    TempoZub::Avanza(5000);
    QApplication::processEvents();
    EXPECT_EQ(form->StatoFinestra(), 0);
}

TEST_F(Manager_Form1, WithoutTheManagerSwitchNothingIsTouched) {
    ScriviCliente(Sito());
    dir.write(kRichiesta, "0\r\n");
    dir.write(kRotazione, "C123456 1\r\n");
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    form->show();
    QApplication::processEvents();
    EXPECT_FALSE(W<ZubTimer>("TmrControlloForm")->isEnabled());
    TempoZub::Avanza(20000);
    form->TmrControlloForm_Timer();
    form->TmrDatiManager_Timer();
    QApplication::processEvents();
    EXPECT_FALSE(W<ZubTimer>("TmrControlloForm")->isEnabled());
    EXPECT_TRUE(QFile::exists(dir.file(kRichiesta)));
    EXPECT_EQ(form->StatoFinestra(), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.file(kStato)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(kStato + ".new")));
}

TEST_F(Manager_Form1, TheStatusLineOfTheFourTokens) {
    struct Caso {
        const char *link, *allarme, *zone, *settori;
        QByteArray riga;
    };
    const Caso casi[] = {
        {"-L1", "-A1", "-Z1", "-SHO1;OFF2;", "-L1 -A1 -Z1 -SHO1;OFF2;\r\n"},
        {"-L1", "-A2", "-Z3", "-SON1;AR12;PE64;", "-L1 -A2 -Z3 -SON1;AR12;PE64;\r\n"},
        {"-L1", "-A1", "-Z2", "-S", "-L1 -A1 -Z2 -S\r\n"},  // the classic family's sector token
        {"-L0", "-A0", "-Z0", "-S", "-L0 -A0 -Z0 -S\r\n"},
    };
    AvviaManager();
    TempoZub::Avanza(100);
    // the start-up's line
    EXPECT_EQ(dir.read(kStato), "-L0 -A0 -Z0 -S\r\n");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga.toStdString());
        const QByteArray prima = dir.read(kStato);
        form->StatoLinkManager = QLatin1String(c.link);
        form->StatoAllarmeManager = QLatin1String(c.allarme);
        form->StatoZoneManager = QLatin1String(c.zone);
        form->StatoSettoriManager = QLatin1String(c.settori);
        form->AvviaTmrDatiManager();
        TempoZub::Avanza(99);
        EXPECT_EQ(dir.read(kStato), prima);
        TempoZub::Avanza(1);
        EXPECT_EQ(dir.read(kStato), c.riga);
        EXPECT_FALSE(W<ZubTimer>("TmrDatiManager")->isEnabled());
        EXPECT_FALSE(QFileInfo::exists(dir.file(kStato + ".new")));
    }
}

TEST_F(Manager_Form1, AStatusWriteThatFailsLeavesTheOldFile) {
    AvviaManager();
    TempoZub::Avanza(100);
    ASSERT_EQ(dir.read(kStato), "-L0 -A0 -Z0 -S\r\n");
    // the temporary cannot be made
    QDir().mkpath(dir.file(kStato + ".new"));
    form->StatoLinkManager = QStringLiteral("-L1");
    form->AvviaTmrDatiManager();
    TempoZub::Avanza(100);
    EXPECT_EQ(dir.read(kStato), "-L0 -A0 -Z0 -S\r\n");
    QDir(dir.file(kStato + ".new")).removeRecursively();
    form->AvviaTmrDatiManager();
    TempoZub::Avanza(100);
    EXPECT_TRUE(dir.read(kStato).startsWith("-L1 -A")) << dir.read(kStato).toStdString();
}

TEST_F(Manager_Form1, TheTraceOfAStatusWrite) {
    AvviaManager(QStringLiteral("-h11 -xdbg"));
    TempoZub::Avanza(100);
    ::testing::internal::CaptureStderr();
    form->AvviaTmrDatiManager();
    TempoZub::Avanza(100);
    const std::string traccia = ::testing::internal::GetCapturedStderr();
    const std::string percorso = dir.file(kStato).toStdString();
    const std::string attesa =
        " >> TmrDatiManager_Timer : INIZIO \r\n"
        " >> TmrDatiManager_Timer : Eseguito KILL del File ->" +
        percorso +
        "\r\n"
        " >> TmrDatiManager_Timer : Eseguito SCRITTURA del File ->" +
        percorso +
        "\r\n"
        " >> TmrDatiManager_Timer : FINE \r\n";
    EXPECT_NE(traccia.find(attesa), std::string::npos) << traccia;
}

}  // namespace
