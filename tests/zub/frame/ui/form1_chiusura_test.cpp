#include <QPushButton>

#include "form1_fixture.h"

namespace {

class Chiusura_Form1 : public Form1Fixture {
protected:
    // An installer session with unsaved changes, shown on screen.
    void AvviaConModifiche(const QString& altro = {}) {
        ScriviCliente(Sito());
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, altro)), EsitoAvvio::Avviato);
        form->show();
        Cliente().MappaCliente.Mappe[1].Descrizione = QStringLiteral("Cambiata");
        SSCommand(2)->setEnabled(true);
        RisposteTest::Azzera();
        RisposteTest::Attiva();
    }
    QString DescrizioneSuDisco() const {
        SitoCliente letto;
        EXPECT_TRUE(LeggiFileCliente(FileCliente(kCliente), letto).ok);
        return letto.MappaCliente.Mappe[1].Descrizione;
    }
    static void Rispondi(std::initializer_list<QMessageBox::StandardButton> risposte) {
        for (auto r : risposte) RisposteTest::Accoda(r);
    }
};

TEST_F(Chiusura_Form1, NoToTheExitQuestionKeepsTheProgram) {
    AvviaConModifiche();
    Rispondi({QMessageBox::No});
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Messaggi(), QStringList{Msg(278)});
    EXPECT_TRUE(SSCommand(2)->isEnabled());
}

TEST_F(Chiusura_Form1, SaveQuestionAnswers) {
    struct Caso {
        QMessageBox::StandardButton risposta;
        bool chiude;
        const char* suDisco;
        bool salvaAbilitato;
    };
    for (const Caso& c :
         {Caso{QMessageBox::Yes, true, "Cambiata", false}, Caso{QMessageBox::No, true, "", true},
          Caso{QMessageBox::Cancel, false, "", true}}) {
        SCOPED_TRACE(c.risposta);
        AvviaConModifiche();
        Rispondi({QMessageBox::Yes, c.risposta});
        EXPECT_EQ(form->close(), c.chiude);
        EXPECT_EQ(Messaggi(), (QStringList{Msg(278), Msg(102)}));
        EXPECT_EQ(DescrizioneSuDisco(), c.suDisco);
        EXPECT_EQ(SSCommand(2)->isEnabled(), c.salvaAbilitato);
        // Cancel keeps the changes in memory, ready for a later save
        EXPECT_EQ(Cliente().MappaCliente.Mappe[1].Descrizione, "Cambiata");
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

TEST_F(Chiusura_Form1, AfterCancelTheNextCloseAsksAgainAndSaves) {
    AvviaConModifiche();
    Rispondi({QMessageBox::Yes, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Yes});
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->close());
    EXPECT_EQ(DescrizioneSuDisco(), "Cambiata");
}

TEST_F(Chiusura_Form1, FailedSaveIsShownAndKeepsTheProgram) {
    AvviaConModifiche();
    ASSERT_TRUE(QDir(CartellaCliente(kCliente)).removeRecursively());
    Rispondi({QMessageBox::Yes, QMessageBox::Yes});
    EXPECT_FALSE(form->close());
    const QStringList mostrati = Messaggi();
    ASSERT_EQ(mostrati.size(), 3);
    EXPECT_TRUE(mostrati[2].startsWith(Msg(284) + u'\n')) << mostrati[2].toStdString();
    EXPECT_GT(mostrati[2].size(), Msg(284).size() + 1);  // the system's text follows
    EXPECT_TRUE(SSCommand(2)->isEnabled());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Chiusura_Form1, NothingToSaveAsksOnlyTheExitQuestion) {
    ScriviCliente(Sito());
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    RisposteTest::Azzera();
    Rispondi({QMessageBox::Yes});
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Messaggi(), QStringList{Msg(278)});
}

TEST_F(Chiusura_Form1, LoggedInTheProgramWaitsForTheLogout) {
    // also when a locked console has disabled the OFF LINE button
    for (bool offLineAbilitato : {true, false}) {
        SCOPED_TRACE(offLineAbilitato);
        ScriviCliente(Sito());
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
        form->Link().Stato().Dlogin = OKTAR_SET;
        SSCommand(4)->setEnabled(offLineAbilitato);
        RisposteTest::Azzera();
        Rispondi({QMessageBox::Yes, QMessageBox::Ok});
        const qint64 inizio = TempoZub::AdessoMs();
        EXPECT_TRUE(form->close());
        // OFF LINE started the logout: message 231, then the wait
        EXPECT_EQ(Messaggi(), (QStringList{Msg(278), Msg(231)}));
        EXPECT_FALSE(form->Link().Stato().AttesaLOGOUT);
        // the logout ran out its 8-second time-out, checked every 500 ms
        EXPECT_EQ(TempoZub::AdessoMs() - inizio, 8000);
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

TEST_F(Chiusura_Form1, LogoutAlreadyRunningKeepsTheProgram) {
    AvviaConModifiche("-h11");
    const QString stato = dir.file(QStringLiteral("Info_ZUB/C%1.mginf").arg(kCliente));
    TempoZub::Avanza(100);
    ASSERT_TRUE(QFile::exists(stato));
    form->Link().Stato().AttesaLOGOUT = true;
    Rispondi({QMessageBox::Yes, QMessageBox::Ok});
    EXPECT_FALSE(form->close());
    EXPECT_EQ(Messaggi(), (QStringList{Msg(278), Msg(231)}));
    EXPECT_FALSE(QFile::exists(stato));
    // the manager gets the status file back with the next status write
    TempoZub::Avanza(100);
    EXPECT_TRUE(QFile::exists(stato));
}

TEST_F(Chiusura_Form1, ManagerCopyDeletesItsStatusFile) {
    AvviaConModifiche("-h11");
    TempoZub::Avanza(100);
    const QString stato = dir.file(QStringLiteral("Info_ZUB/C%1.mginf").arg(kCliente));
    ASSERT_TRUE(QFile::exists(stato));
    Rispondi({QMessageBox::Yes, QMessageBox::No});
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(QFile::exists(stato));
}

}  // namespace
