// The refresh pass as a whole: its requests, the daily log, the pending
// operator line and the hand-offs at its end.
#include "zub/maps/aggiorna_immagine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryFile>

#include "banco_passaggio.h"
#include "zub/frame/nome_file_log.h"

using namespace passaggio;

namespace {

// Zone 1 on map 1, so that an off-line pass draws a mark.
void UnaZona() { Banco::Posa(Cliente().ElencoZone[1], 300, 450); }

TEST(AggiornaImmagine, TheClearAndRepaintRequestsAreServedFirstAndOnlyOnce) {
    struct Caso {
        const char* nome;
        bool clear;
        bool ridisegno;
        QStringList eventi;
    };
    const Caso casi[] = {
        {"clear", true, false, {"PulisciSegni 1", "Disegna_Zona", "SegniCambiati 1"}},
        {"repaint", false, true, {"RidisegnaMappa 1", "Disegna_Zona", "SegniCambiati 1"}},
        {"both", true, true, {"PulisciSegni 1", "RidisegnaMappa 1", "Disegna_Zona", "SegniCambiati 1"}},
        // Off line the marks are drawn over what the map shows.
        {"none", false, false, {"Disegna_Zona", "SegniCambiati 1"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        UnaZona();
        b.s().AttivaClearScreen = c.clear;
        b.stato.MappaVisualizzataCambiata = c.ridisegno;
        b.Passaggio();
        EXPECT_EQ(b.vista.eventi, c.eventi);
        EXPECT_FALSE(b.s().AttivaClearScreen);
        EXPECT_FALSE(b.stato.MappaVisualizzataCambiata);
        ASSERT_EQ(b.disegni.size(), 1u);
        EXPECT_EQ(b.disegni[0].strato, b.Strato(1));

        // Served: the next pass finds nothing to clear or repaint.
        b.vista.eventi.clear();
        b.Passaggio();
        EXPECT_EQ(b.vista.eventi, (QStringList{"Disegna_Zona", "SegniCambiati 1"}));
        EXPECT_EQ(b.pass->Passaggi(), 2);
    }
}

TEST(AggiornaImmagine, WithoutAMapShownNothingIsDrawnOrHandledButTheEndRuns) {
    for (const int mappa : {0, -1, 65}) {
        SCOPED_TRACE(mappa);
        Banco b;
        UnaZona();
        b.Login();
        b.m().SalvaLogEventi = 1;
        ClienteStato().NumMappaAttiva = mappa;
        b.s().AttivaClearScreen = true;
        b.stato.MappaVisualizzataCambiata = true;
        b.stato.MessaggioReportPendente = true;
        b.stato.MessaggioReport = QStringLiteral("riga");
        b.t().stato_zone[1] = 1;
        b.pass->Posizionamento().ZonaPosizionata = true;
        b.Passaggio();
        EXPECT_TRUE(b.vista.eventi.isEmpty()) << b.vista.eventi.join(u',').toStdString();
        EXPECT_FALSE(b.s().AttivaClearScreen);
        EXPECT_FALSE(b.stato.MappaVisualizzataCambiata);
        // No event handled: the line waits and the twins stay.
        EXPECT_TRUE(b.stato.MessaggioReportPendente);
        EXPECT_EQ(b.t().stato_zone_prec[1], 0);
        // The daily log was opened (and is empty), and the end ran.
        EXPECT_TRUE(QFile::exists(b.cartella.file(kReport + Nome_File_Log(TempoZub::Data()))));
        EXPECT_EQ(b.console.Timer1, 1);
        EXPECT_EQ(b.stato.StatoAllarmeManager, QStringLiteral("-A1"));
    }
}

// The test clock crosses midnight between two passes.
TEST(AggiornaImmagine, TheDailyLogIsAppendedAcrossPassesAndANewDayStartsANewFile) {
    Banco b;
    b.m().TipoLink = Protocollo_Classico;  // no poll timer runs while the clock moves
    b.m().SalvaLogEventi = 1;
    b.Login();
    TempoZub::ImpostaDataOra(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59)));
    b.cartella.write(kReport + QStringLiteral("r240309.log"), "Inizio connessione : 23:00:00\r\n");
    const auto riga = [&](const QString& testo) {
        b.stato.MessaggioReport = testo;
        b.stato.MessaggioReportPendente = true;
        b.Passaggio();
    };
    riga(QStringLiteral("> 23:59:59 - Credito 5 €"));
    riga(QStringLiteral("seconda"));
    EXPECT_EQ(b.s().NomeFileLog, QStringLiteral("r240309.log"));
    TempoZub::Avanza(2000);
    riga(QStringLiteral("terza"));
    EXPECT_EQ(b.s().NomeFileLog, QStringLiteral("r240310.log"));
    EXPECT_EQ(b.cartella.read(kReport + QStringLiteral("r240309.log")),
              QByteArray("Inizio connessione : 23:00:00\r\n> 23:59:59 - Credito 5 \x80\r\nseconda\r\n"));
    EXPECT_EQ(b.cartella.read(kReport + QStringLiteral("r240310.log")), QByteArray("terza\r\n"));

    // With the option off nothing is opened, also not on a new day.
    b.m().SalvaLogEventi = 0;
    TempoZub::ImpostaDataOra(QDateTime(QDate(2024, 3, 11), QTime(8, 0)));
    riga(QStringLiteral("quarta"));
    EXPECT_FALSE(QFile::exists(b.cartella.file(kReport + QStringLiteral("r240311.log"))));
    EXPECT_EQ(b.s().NomeFileLog, QStringLiteral("r240310.log"));
}

TEST(AggiornaImmagine, AMissingReportFolderSkipsTheLogAndThePassGoesOn) {
    Banco b;
    QDir(b.cartella.file(kReport)).removeRecursively();
    b.m().SalvaLogEventi = 1;
    b.m().VisualizzaLog = 1;
    b.stato.Report_Aperto = true;
    b.Login();
    b.stato.MessaggioReport = QStringLiteral("riga");
    b.stato.MessaggioReportPendente = true;
    b.Passaggio();
    EXPECT_FALSE(QDir(b.cartella.file(kReport)).exists());
    EXPECT_EQ(b.vista.List1, QStringList{"riga"});
    EXPECT_FALSE(b.stato.MessaggioReportPendente);
    EXPECT_EQ(b.console.Timer1, 1);
}

TEST(AggiornaImmagine, ThePendingOperatorLineGoesToEachSinkItsOptionOpensOnce) {
    struct Caso {
        const char* nome;
        int16_t VisualizzaLog;
        bool Report_Aperto;
        int16_t SalvaLogEventi;
        uint8_t EmailEventiTecnici;
        const char* riga;
        QStringList List1;
        QByteArray log;
        QString TestoEmail;
    };
    const Caso casi[] = {
        {"every sink", 1, true, 1, 1, "Blocco", {"Blocco"}, "Blocco\r\n", "prima\nBlocco"},
        {"Report window closed", 1, false, 1, 0, "Blocco", {}, "Blocco\r\n", "prima"},
        {"Report window without log", 0, true, 0, 1, "Blocco", {}, "", "prima\nBlocco"},
        // An empty line reaches only the e-mail text, as a line feed.
        {"empty line", 1, true, 1, 1, "", {}, "", "prima\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.m().VisualizzaLog = c.VisualizzaLog;
        b.stato.Report_Aperto = c.Report_Aperto;
        b.m().SalvaLogEventi = c.SalvaLogEventi;
        b.m().EmailEventiTecnici = c.EmailEventiTecnici;
        b.stato.TestoEmail = QStringLiteral("prima");
        b.stato.MessaggioReport = QString::fromUtf8(c.riga);
        b.stato.MessaggioReportPendente = true;

        // Not logged in the line waits.
        b.Passaggio();
        EXPECT_TRUE(b.stato.MessaggioReportPendente);
        EXPECT_TRUE(b.vista.List1.isEmpty());

        b.Login();
        b.Passaggio();
        b.Passaggio();
        EXPECT_FALSE(b.stato.MessaggioReportPendente);
        EXPECT_EQ(b.vista.List1, c.List1);
        EXPECT_EQ(b.cartella.read(kReport + Nome_File_Log(TempoZub::Data())), c.log);
        EXPECT_EQ(b.stato.TestoEmail, c.TestoEmail);
        // The Report window's refresh takes the line from there.
        EXPECT_EQ(b.stato.MessaggioReport, QString::fromUtf8(c.riga));
    }
}

TEST(AggiornaImmagine, SpeechIsHandedOverOnlyWhileLoggedInWithSpeechOn) {
    struct Caso {
        const char* nome;
        bool login;
        int16_t AudioAttivo;
        bool RiproduzioneFonieON;
        const char* tmp;
        const char* tmp2;
        // After the pass:
        const char* AudioStringa;
        const char* tmpDopo;
        const char* tmp2Dopo;
        bool timer;
    };
    const Caso casi[] = {
        {"the voice is free", true, 1, false, "Zona 3 allarme", "", "Zona 3 allarme", "", "", true},
        {"the voice speaks", true, 1, true, "Zona 4 allarme", "", "", "", "Zona 4 allarme", false},
        {"the voice speaks, phrases wait", true, 1, true, " due", "uno", "", "", "uno due", false},
        {"nothing to say", true, 1, false, "", "", "", "", "", false},
        // Without speech the phrases of the pass are dropped, so none waits for speech to come on.
        {"speech off", true, 0, false, "Zona 3 allarme", "", "", "", "", false},
        {"speech off, not logged in", false, 0, false, "Zona 3 allarme", "", "", "", "", false},
        {"not logged in", false, 1, false, "Zona 3 allarme", "", "", "Zona 3 allarme", "", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        if (c.login) b.Login();
        b.m().AudioAttivo = c.AudioAttivo;
        b.stato.RiproduzioneFonieON = c.RiproduzioneFonieON;
        b.stato.tmpAudioStringa = QString::fromUtf8(c.tmp);
        b.stato.tmpAudioStringa_2 = QString::fromUtf8(c.tmp2);
        b.Passaggio();
        EXPECT_EQ(b.stato.AudioStringa, QString::fromUtf8(c.AudioStringa));
        EXPECT_EQ(b.stato.tmpAudioStringa, QString::fromUtf8(c.tmpDopo));
        EXPECT_EQ(b.stato.tmpAudioStringa_2, QString::fromUtf8(c.tmp2Dopo));
        EXPECT_EQ(b.TmrRiproduzioneFonie.isEnabled(), c.timer);
    }
}

TEST(AggiornaImmagine, TheEventMailGoesToASecondAddressWithAnAt) {
    struct Caso {
        const char* nome;
        uint8_t EmailSegnalazioneTecnica;
        const char* indirizzo;
        const char* TestoEmail;
        std::vector<Email> email;
        const char* TestoEmailDopo;
    };
    const Caso casi[] = {
        {"queued",
         1,
         "tecnico@esempio.it",
         "\nriga 1\nriga 2",
         {{"tecnico@esempio.it", "M244", " \nriga 1\nriga 2"}},
         ""},
        {"address without @", 1, "tecnico", "\nriga", {}, ""},
        {"no address", 1, "", "\nriga", {}, ""},
        {"nothing to mail", 1, "tecnico@esempio.it", "", {}, ""},
        // The display pass that follows mails or empties it.
        {"option off", 0, "tecnico@esempio.it", "\nriga", {}, "\nriga"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.Login();
        b.m().EmailSegnalazioneTecnica = c.EmailSegnalazioneTecnica;
        b.m().IndirizziEmail[1] = QStringLiteral("primo@esempio.it");
        b.m().IndirizziEmail[2] = QString::fromUtf8(c.indirizzo);
        b.stato.TestoEmail = QString::fromUtf8(c.TestoEmail);
        b.Passaggio();
        EXPECT_EQ(b.console.email, c.email);
        EXPECT_EQ(b.stato.TestoEmail, QString::fromUtf8(c.TestoEmailDopo));
    }
    // Not logged in nothing is mailed and the text stays.
    Banco b;
    b.m().EmailSegnalazioneTecnica = 1;
    b.m().IndirizziEmail[2] = QStringLiteral("tecnico@esempio.it");
    b.stato.TestoEmail = QStringLiteral("\nriga");
    b.Passaggio();
    EXPECT_TRUE(b.console.email.empty());
    EXPECT_EQ(b.stato.TestoEmail, QStringLiteral("\nriga"));
}

TEST(AggiornaImmagine, ALoggedInPassHandsThePollTheManagerTokenAndTheDisplayPassOn) {
    struct Caso {
        const char* nome;
        uint8_t TipoLink;
        bool login;
        bool poll;
        const char* token;
        int Timer1;
    };
    const Caso casi[] = {
        {"protocol X", Protocollo_X, true, true, "-A1", 1},
        {"classic", Protocollo_Classico, true, false, "-A1", 1},
        {"protocol X off line", Protocollo_X, false, false, "-A0", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.m().TipoLink = c.TipoLink;
        if (c.login) b.Login();
        b.s().AggiornamentoImmagine = true;
        b.stato.StatoAllarmeManager = QStringLiteral("-A0");
        // Left over from the last pass: each pass starts without it.
        b.stato.AllarmeMemoriaPendente = true;
        b.link->Timer().TmrScheduleX->setInterval(700);
        b.Passaggio();
        EXPECT_EQ(b.link->Timer().TmrScheduleX->isEnabled(), c.poll);
        EXPECT_EQ(b.link->Timer().TmrScheduleX->interval(), 700);
        EXPECT_EQ(b.s().AggiornamentoImmagine, !c.poll);
        EXPECT_FALSE(b.stato.AllarmeMemoriaPendente);
        EXPECT_EQ(b.stato.StatoAllarmeManager, QString::fromLatin1(c.token));
        EXPECT_EQ(b.console.Timer1, c.Timer1);
    }
}

// What a drawn map reports to the link: the twins of the outputs in use take
// the present values; a zone out of use keeps its twins and its alarm memory.
TEST(AggiornaImmagine, ALoggedInPassLevelsTheOutputsAndLeavesZonesOutOfUseAlone) {
    Banco b;
    b.m().NumZone = 5;
    b.m().NumUscite = 3;
    StatoTabelle& t = b.t();
    t.stato_zone[2] = 1;
    t.stato_zone_prec[1] = 1;
    t.stato_allarme_zone[2] = 1;
    t.stato_oc[3] = 0x81;
    t.stato_oc_prec[1] = 1;
    t.stato_oc[4] = 1;  // beyond NumUscite
    for (int o = 1; o <= 3; ++o) Cliente().ElencoUscite[static_cast<std::size_t>(o)].Attivo = true;

    // Off line nothing is levelled.
    b.Passaggio();
    EXPECT_EQ(t.stato_oc_prec[3], 0);

    b.Login();
    b.Passaggio();
    EXPECT_EQ(t.stato_zone_prec[1], 1);
    EXPECT_EQ(t.stato_zone_prec[2], 0);
    EXPECT_EQ(t.stato_allarme_zone[2], 1);
    EXPECT_EQ(t.stato_allarme_zone_prec[2], 0);
    EXPECT_EQ(t.stato_oc_prec[1], 0);
    EXPECT_EQ(t.stato_oc_prec[3], 0x81);
    EXPECT_EQ(t.stato_oc_prec[4], 0);
}

TEST(AggiornaImmagine, TheTraceTellsTheStepsOfAPassOnlyWhileDebugIsOn) {
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        Banco b;
        b.Login();
        b.m().AudioAttivo = 1;
        b.stato.RiproduzioneFonieON = true;
        b.stato.tmpAudioStringa = QStringLiteral("Zona 3");
        b.s().AttivaClearScreen = true;
        b.stato.MappaVisualizzataCambiata = true;
        Zub().DebugAttivo = debug;
        // The trace goes to standard error: catch it in a file for one pass.
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        const int salvato = ::dup(2);
        ::dup2(file.handle(), 2);
        b.Passaggio();
        ::dup2(salvato, 2);
        ::close(salvato);
        Zub().DebugAttivo = false;
        file.seek(0);
        const QByteArray attesa =
            " >>> [Aggiorna_Immagine] : attivato\r\n"
            " >>> [Aggiorna_Immagine] : AttivaClearScreen = TRUE \r\n"
            " >>> [Aggiorna_Immagine] : MappaVisualizzataCambiata = TRUE \r\n"
            " >>> [Aggiorna_Immagine] : Numero mappa visualizzata , valore variabile NumMappaAttiva : 1\r\n"
            " >>> [Aggiorna_Immagine] : RiproduzioneFonieON=TRUE , Valore variabile : tmpAudioStringa_2 : "
            "Zona 3\r\n"
            " >>> [Aggiorna_Immagine] : ATTIVATO TIMER TmrScheduleX.Enabled = True\r\n"
            " >> [Aggiorna_Immagine] : uscita \r\n";
        EXPECT_EQ(file.readAll(), debug ? attesa : QByteArray());
    }
}

}  // namespace
