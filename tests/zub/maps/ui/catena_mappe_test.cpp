// The map chain in the main window: Timer2, the map buttons, Timer4 and
// Timer3, step by step, with the pictures shown, the buttons' colours and the
// refresh passes that follow.
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <functional>

#include "mappe_fixture.h"

namespace {

using Catena_Form1 = MappeFixture;

TEST_F(Catena_Form1, EachStepShowsOnePictureWithTheOnlyRedButtonAndOnePassFollows) {
    SitoCliente s = SitoMappe(4);
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
    ASSERT_EQ(ClienteStato().NumMappaAttiva, 1);
    EXPECT_EQ(Passaggi(), 0);
    EXPECT_TRUE(Visibili().empty()) << "nothing is shown before Timer2";

    struct Passo {
        const char* cosa;
        std::function<void()> azione;
        int attiva;
        int precedente;
        std::vector<int> visibili;  // and only their buttons red
        int passaggi;
    };
    const Passo passi[] = {
        {"start-up: map 1, about 100 ms later",
         [&] {
             TempoZub::Avanza(99);
             EXPECT_EQ(Passaggi(), 0);
             EXPECT_TRUE(Visibili().empty());
             TempoZub::Avanza(1);
         },
         1,
         0,
         {1},
         1},
        {"first switch, map 1 to map 3", [&] { cmdMappa(2)->click(); }, 3, 1, {3}, 2},
        {"the shown map's button", [&] { cmdMappa(2)->click(); }, 3, 1, {3}, 3},
        {"a second press during the wait: the last request wins, one pass",
         [&] {
             Poi([&] { cmdMappa(1)->click(); });
             cmdMappa(3)->click();
         },
         2,
         3,
         {2},
         4},
        {"Timer2 presses a disabled button all the same",
         [&] {
             cmdMappa(1)->setEnabled(false);
             Servizi().AvviaTimer2();
         },
         2,
         3,
         {2},
         5},
        {"map 4 without a picture name: its button does nothing",
         [&] {
             Cliente().MappaCliente.Mappe[4].NomeFile.clear();
             cmdMappa(3)->click();
         },
         2,
         3,
         {2},
         5},
        {"an alarm jump to that map: the display steps, and Timer2 still gives a pass",
         [&] {
             Stato().NumMappaPrecedente = ClienteStato().NumMappaAttiva;
             ClienteStato().NumMappaAttiva = 4;
             Catena().CambiaMappaVisualizzata();
             Servizi().AvviaTimer2();
         },
         4,
         2,
         {4},
         6},
        {"back to a picture: the empty box goes", [&] { cmdMappa(0)->click(); }, 1, 4, {1}, 7},
        {"NumMappaAttiva moved without the display steps: still one picture after the switch",
         [&] {
             ClienteStato().NumMappaAttiva = 4;
             cmdMappa(2)->click();
         },
         3,
         4,
         {3},
         8},
        {"a map box with odd values is placed as it stands",
         [&] {
             Dati_Mappa& m = Cliente().MappaCliente.Mappe[2];
             m.Left = -3000;
             m.Top = 1e30f;
             m.Width = -600;
             m.Height = 32767;
             Catena().cmdMappa_Click(1);
         },
         2,
         3,
         {2},
         9},
        {"NumMappaAttiva 0: Timer2 presses nothing",
         [&] {
             ClienteStato().NumMappaAttiva = 0;
             Servizi().AvviaTimer2();
         },
         0,
         3,
         {2},
         9},
        {"NumMappaAttiva out of the table: a button press shows nothing, the pass still runs",
         [&] {
             ClienteStato().NumMappaAttiva = 99;
             cmdMappa(0)->click();
         },
         99,
         3,
         {2},
         10},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.cosa);
        p.azione();
        TempoZub::Avanza(5);
        EXPECT_EQ(ClienteStato().NumMappaAttiva, p.attiva);
        EXPECT_EQ(Stato().NumMappaPrecedente, p.precedente);
        EXPECT_EQ(Visibili(), p.visibili);
        std::vector<int> rossi;
        for (int n : p.visibili) rossi.push_back(n - 1);
        EXPECT_EQ(PulsantiRossi(), rossi);
        EXPECT_TRUE(PulsantiAltri().empty());
        EXPECT_EQ(Passaggi(), p.passaggi);
        EXPECT_FALSE(Catena().Timer3->isEnabled());
    }
    EXPECT_EQ(Mappa(1)->geometry(), QRect(160, 110, 400, 300));
    EXPECT_EQ(Mappa(2)->x(), -200);
    EXPECT_EQ(Mappa(2)->height(), 2184);
    EXPECT_EQ(Mappa(2)->width(), 0);
}

TEST_F(Catena_Form1, TheButtonReturnsWithTheMapShownAndTimer3ArmedAtOneMillisecond) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(2)));
    TempoZub::Avanza(200);
    ASSERT_EQ(Passaggi(), 1);
    EXPECT_EQ(Catena().Timer2->interval(), 1) << "set by its own run";
    cmdMappa(1)->click();
    EXPECT_TRUE(Stato().MappaPronta);
    EXPECT_EQ(Stato().IndiceMappaRichiesta, 1);
    EXPECT_EQ(Visibili(), std::vector<int>{2});
    EXPECT_TRUE(Catena().Timer3->isEnabled());
    EXPECT_EQ(Catena().Timer3->interval(), 1);
    EXPECT_EQ(Passaggi(), 1) << "the pass comes from Timer3, after the handler";
    TempoZub::Avanza(1);
    EXPECT_EQ(Passaggi(), 2);
}

// With real time the button's wait is a nested event loop: a press inside it
// ends with the same single run of Timer4, and both arms of Timer3 give one pass.
TEST_F(Catena_Form1, WithRealTimeTheWaitsOfTwoPressesEndTogether) {
    TempoZub::UsaTempoManuale(false);
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(4)));
    auto eventi = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    QElapsedTimer t;
    t.start();
    while (Passaggi() == 0 && t.elapsed() < 5000) eventi(5);
    ASSERT_EQ(Passaggi(), 1);
    EXPECT_EQ(Visibili(), std::vector<int>{1});

    bool internoFinito = false;
    Poi([&] {
        cmdMappa(1)->click();
        internoFinito = true;
    });
    cmdMappa(3)->click();
    EXPECT_TRUE(internoFinito);
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 2);
    EXPECT_EQ(Visibili(), std::vector<int>{2});
    eventi(100);
    EXPECT_EQ(Passaggi(), 2);
}

// The trace lines of one chain, in the order the handlers run.
TEST_F(Catena_Form1, TheChainTracesEachHandlerOnEntryAndExit) {
    SitoCliente s = SitoMappe(2);
    s.MappaCliente.TempoSeqAuto = 1;
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
    Zub().DebugAttivo = true;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const int salvato = ::dup(2);
    ::dup2(file.handle(), 2);
    TempoZub::Avanza(200);
    Servizi().SequenzaAutomatica(1);
    TempoZub::Avanza(1000);
    TempoZub::Avanza(5);
    ::dup2(salvato, 2);
    ::close(salvato);
    Zub().DebugAttivo = false;
    file.seek(0);
    const QStringList righe = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    QStringList catena;
    for (const QString& r : righe)
        if (r.startsWith(QLatin1String(" >> T")) || r.startsWith(QLatin1String(" >> tmr"))) catena << r;
    const QStringList attese{
        " >> Timer2 : attivo",
        " >> Timer4 : attivo . NumMappaAttiva : 1",
        " >> Timer4 : USCITA timer ",
        " >> Timer2 : USCITA timer ",
        " >> Timer3 : attivo",
        " >> Timer3 : USCITA timer ",
        " >> tmrSequenzaAutomatica : START timer ",
        " >> Timer4 : attivo . NumMappaAttiva : 2",
        " >> Timer4 : USCITA timer ",
        " >> tmrSequenzaAutomatica : USCITA timer ",
        " >> Timer3 : attivo",
        " >> Timer3 : USCITA timer ",
    };
    EXPECT_EQ(catena, attese);
}

}  // namespace
