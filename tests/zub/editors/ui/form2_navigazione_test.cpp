// Browsing the editor's pages: the number boxes, previous and next, the tab
// bar and the map boxes, through the real window and the main window's maps.
#include "form2_fixture.h"

namespace {

class Form2Navigazione : public Form2Fixture {
protected:
    Form2* ApriCon(int zone, int uscite) {
        SitoCliente s = SitoPunti();
        s.MappaCliente.NumZone = std::int16_t(zone);
        s.MappaCliente.NumUscite = std::int16_t(uscite);
        for (int i = 1; i <= 700; ++i)
            s.ElencoZone[std::size_t(i)].Descrizione = QStringLiteral("Z%1").arg(i);
        for (int i = 1; i <= 250; ++i)
            s.ElencoUscite[std::size_t(i)].Descrizione = QStringLiteral("U%1").arg(i);
        Form2* f = Apri(s);
        AzzeraBeep();
        return f;
    }
    static int Corrente(PaginaPunti p) { return Editore()->Navigazione().Corrente(p); }
};

TEST_F(Form2Navigazione, TypingIntoTheZoneNumberBrowsesAtEveryKey) {
    ApriCon(700, 8);
    QLineEdit* numero = Box("txtNumLinea");
    numero->clear();
    EXPECT_EQ(Corrente(PaginaPunti::Zone), 1) << "an empty box is not a number";
    Digita(numero, QStringLiteral("9"));
    EXPECT_EQ(Corrente(PaginaPunti::Zone), 9);
    EXPECT_EQ(Box("txtStringaZona")->text(), QStringLiteral("Z9"));
    Digita(numero, QStringLiteral("0"));
    EXPECT_EQ(Corrente(PaginaPunti::Zone), 90);
    Box("txtStringaZona")->setText(QStringLiteral("novanta"));
    EXPECT_EQ(Beep(), 0);
    Digita(numero, QStringLiteral("0"));
    EXPECT_EQ(Beep(), 2);
    EXPECT_EQ(numero->text(), QStringLiteral("1"));
    EXPECT_EQ(Corrente(PaginaPunti::Zone), 1);
    EXPECT_EQ(Box("txtStringaZona")->text(), QStringLiteral("Z1"));
    EXPECT_EQ(Cliente().ElencoZone[90].Descrizione, QStringLiteral("novanta")) << "stored before it left";
}

TEST_F(Form2Navigazione, PreviousAndNextCycleAlsoFromATextThatIsNotANumber) {
    ApriCon(3, 8);
    struct Passo {
        const char* testo;  // put in the box first, nullptr: as it stands
        const char* pulsante;
        int atteso;
    };
    for (const Passo& p : {Passo{nullptr, "cmdLineNext", 2},
                           {nullptr, "cmdLineNext", 3},
                           {nullptr, "cmdLineNext", 1},
                           {nullptr, "cmdLinePrev", 3},
                           {nullptr, "cmdLinePrev", 2},
                           {"x", "cmdLineNext", 1},
                           {"x", "cmdLinePrev", 3},
                           {"-4", "cmdLinePrev", 3}}) {
        SCOPED_TRACE(std::string(p.pulsante) + " " + std::to_string(p.atteso));
        if (p.testo) Box("txtNumLinea")->setText(QLatin1String(p.testo));
        Pulsante(p.pulsante)->click();
        EXPECT_EQ(Box("txtNumLinea")->text(), QString::number(p.atteso));
        EXPECT_EQ(Corrente(PaginaPunti::Zone), p.atteso);
    }
    Pulsante("cmdOCPrev")->click();
    EXPECT_EQ(Corrente(PaginaPunti::Uscite), 8);
}

TEST_F(Form2Navigazione, ALetterStaysInTheZoneBoxAndIsRefusedByTheOutputBox) {
    ApriCon(10, 8);
    Valori().ZonaPosizionata = true;
    Digita(Box("txtNumLinea"), QStringLiteral("a"));
    EXPECT_EQ(Box("txtNumLinea")->text(), QStringLiteral("1a"));
    EXPECT_EQ(Corrente(PaginaPunti::Zone), 1);
    EXPECT_FALSE(Valori().ZonaPosizionata);
    EXPECT_EQ(Beep(), 0);
    Digita(Box("txtNumOC"), QStringLiteral("a"));
    EXPECT_EQ(Box("txtNumOC")->text(), QStringLiteral("1"));
    EXPECT_EQ(Beep(), 1);
    // Nor does a paste bring a letter in.
    Box("txtNumOC")->selectAll();
    Box("txtNumOC")->insert(QStringLiteral("5x"));
    EXPECT_EQ(Box("txtNumOC")->text(), QStringLiteral("1"));
}

TEST_F(Form2Navigazione, AnInactiveZoneTakesTheMapOfTheZoneBefore) {
    SitoCliente s = SitoPunti();
    s.ElencoZone[5].Attivo = true;
    s.ElencoZone[5].NumMappa = 3;
    s.ElencoZone[6].Attivo = false;
    s.ElencoZone[6].NumMappa = 1;
    s.ElencoUscite[3].Attivo = false;
    s.ElencoUscite[3].NumMappa = 2;
    Apri(s);
    Box("txtNumLinea")->setText(QStringLiteral("5"));
    Pulsante("cmdLineNext")->click();
    EXPECT_EQ(Corrente(PaginaPunti::Zone), 6);
    EXPECT_EQ(Box("txtNumMappa")->text(), QStringLiteral("3"));
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 3);
    Box("txtNumOC")->setText(QStringLiteral("3"));
    EXPECT_EQ(Box("txtNumMappa1")->text(), QStringLiteral("2")) << "an output shows its own map";
    ChiudiCon(QMessageBox::Yes);
    EXPECT_EQ(Cliente().ElencoZone[6].NumMappa, 3);
}

TEST_F(Form2Navigazione, TheOutputBoxEmptiedWithDeleteAndLeftGoesToOutputOne) {
    ApriCon(10, 8);
    QLineEdit* oc = Box("txtNumOC");
    oc->setText(QStringLiteral("4"));
    Box("txtStringaOC")->setText(QStringLiteral("quattro"));
    oc->setCursorPosition(1);
    Tasto(oc, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(oc->text(), QStringLiteral("4")) << "Backspace is refused";
    EXPECT_EQ(Beep(), 1);
    oc->setCursorPosition(0);
    Tasto(oc, Qt::Key_Delete);
    EXPECT_TRUE(oc->text().isEmpty());
    EXPECT_EQ(Corrente(PaginaPunti::Uscite), 4);
    Lascia(oc);
    EXPECT_EQ(oc->text(), QStringLiteral("1"));
    EXPECT_EQ(Beep(), 2);
    EXPECT_EQ(Corrente(PaginaPunti::Uscite), 1);
    EXPECT_EQ(Cliente().ElencoUscite[4].Descrizione, QStringLiteral("quattro"));
}

TEST_F(Form2Navigazione, TheMapBoxShowsItsMapWithinOneToSixtyFour) {
    ApriCon(10, 8);
    struct Caso {
        const char* testo;
        const char* atteso;
        int mappaMostrata;
        long beep;
    };
    for (const Caso& c : {Caso{"0", "1", 1, 1},
                          {"03", "3", 3, 0},
                          {"65", "64", 3, 1},
                          {"2", "2", 2, 0},
                          {"5", "5", 2, 0},
                          {"99999999", "64", 2, 1}}) {
        SCOPED_TRACE(c.testo);
        AzzeraBeep();
        Box("txtNumMappa")->setText(QLatin1String(c.testo));
        EXPECT_EQ(Box("txtNumMappa")->text(), QLatin1String(c.atteso));
        EXPECT_EQ(ClienteStato().NumMappaAttiva, c.mappaMostrata) << "a map without a picture is not shown";
        EXPECT_EQ(Beep(), c.beep);
    }
}

// A tab click keeps what the installer changed on the element shown.
TEST_F(Form2Navigazione, ATabClickStoresTheOutputShownBeforeItLoadsOutputOne) {
    ApriCon(10, 8);
    E<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    Box("txtNumOC")->setText(QStringLiteral("7"));
    Box("txtStringaOC")->setText(QStringLiteral("sette"));
    ClicScheda(2);
    EXPECT_EQ(Box("txtNumOC")->text(), QStringLiteral("1"));
    EXPECT_EQ(Box("txtStringaOC")->text(), QStringLiteral("U1"));
    EXPECT_EQ(Cliente().ElencoUscite[7].Descrizione, QStringLiteral("sette"));
    ClicScheda(1);  // the sectors page has no element
    EXPECT_EQ(Corrente(PaginaPunti::Uscite), 1);
}

}  // namespace
