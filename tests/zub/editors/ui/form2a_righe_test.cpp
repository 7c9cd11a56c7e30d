// The map manager's rows, pages, count, descriptions and close on the real main window.
#include <QTabBar>
#include <QTabWidget>

#include "common/ui/segnale_acustico.h"
#include "form2a_fixture.h"

namespace {

class Righe_Form2a : public Form2aFixture {
protected:
    static SitoCliente SitoConMappe(int tipoLink, int numMappe, std::initializer_list<int> conImmagine) {
        SitoCliente s = Sito("1024x768", tipoLink, numMappe);
        for (int i : conImmagine) s.MappaCliente.Mappe[i].NomeFile = QStringLiteral("m%1.bmp").arg(i);
        return s;
    }

    static void AspettaRighe(Form2a* f, int righe, int pagine) {
        auto* tab = C<QTabWidget>(f, "SSTabMappe");
        for (int p = 0; p < 13; ++p) EXPECT_EQ(tab->isTabVisible(p), p < pagine) << "page " << p;
        EXPECT_EQ(tab->currentIndex(), 0);
        for (int k = 0; k < 64; ++k) {
            EXPECT_EQ(NomeBox(f, k)->isVisibleTo(tab->widget(k / 5)), k < righe) << k;
            EXPECT_EQ(Descrizione(f, k)->isVisibleTo(tab->widget(k / 5)), k < righe) << k;
            EXPECT_EQ(Sfoglia(f, k)->isVisibleTo(tab->widget(k / 5)), k < righe) << k;
        }
    }
};

TEST_F(Righe_Form2a, SevenMapsShowTwoPagesAndThePlaceOfTheMapsWithAPicture) {
    Form2a* f = Apri(SitoConMappe(1, 7, {1, 3}));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->size(), QSize(663, 428));
    EXPECT_EQ(f->windowTitle(), Msg(48) + " - " + Msg(50));
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(C<QLineEdit>(f, "txtNumMappe")->text(), "7");
    EXPECT_EQ(C<QLineEdit>(f, "txtNumMappe")->toolTip(), "1..64");
    EXPECT_EQ(C<QLineEdit>(f, "TxtAreaMaxMappa")->text(), form->DimensioneMappaMax);
    EXPECT_TRUE(C(f, "pnPosizionaMappa")->isHidden());
    AspettaRighe(f, 7, 2);
    auto* tab = C<QTabWidget>(f, "SSTabMappe");
    EXPECT_EQ(tab->count(), 13);
    EXPECT_EQ(tab->tabText(0), "5");
    EXPECT_EQ(tab->tabText(11), "60");
    EXPECT_EQ(tab->tabText(12), "64");
    for (int k = 0; k < 7; ++k) {
        const bool immagine = k == 0 || k == 2;
        EXPECT_EQ(Posiziona(f, k)->isVisibleTo(tab->widget(0 + k / 5)), immagine) << k;
        EXPECT_FALSE(Posiziona(f, k)->isEnabled()) << k;
        EXPECT_FALSE(NomeBox(f, k)->isEnabled()) << "a name is typed only after a browse " << k;
    }
    EXPECT_EQ(NomeBox(f, 2)->text(), "m3.bmp");
    EXPECT_EQ(C<QLabel>(f, "lblStringaMappa", 6)->text(), "M 7 ");
    // Row 6 is the second row of page 1.
    EXPECT_EQ(NomeBox(f, 6)->parentWidget(), tab->widget(1));
    EXPECT_EQ(NomeBox(f, 6)->pos(), QPoint(60, (120 + 660) / 15));
    for (int k : {0, 15}) EXPECT_EQ(Posiziona(f, k)->text(), Msg(58)) << k;
    for (int k : {16, 63}) EXPECT_EQ(Posiziona(f, k)->text(), "Posiziona") << k;
    EXPECT_EQ(Chiudi(f)->text(), Msg(101));
}

TEST_F(Righe_Form2a, TheCountIsClampedWithABeepInBothProtocols) {
    for (int tipoLink : {1, 0}) {
        SCOPED_TRACE(tipoLink);
        Form2a* f = Apri(SitoConMappe(tipoLink, 7, {}));
        ASSERT_NE(f, nullptr);
        auto* numero = C<QLineEdit>(f, "txtNumMappe");
        numero->setCursorPosition(1);
        long beep = BeepEmessi();
        Digita(numero, Qt::Key_0, "0");
        EXPECT_EQ(numero->text(), "64");
        EXPECT_EQ(BeepEmessi(), beep + 1);
        AspettaRighe(f, 64, 13);
        EXPECT_FALSE(cmdMappa(63)->isHidden()) << "the main window's panel follows";

        numero->selectAll();
        beep = BeepEmessi();
        Digita(numero, Qt::Key_0, "0");
        EXPECT_EQ(numero->text(), "1");
        EXPECT_EQ(BeepEmessi(), beep + 1);
        AspettaRighe(f, 1, 1);

        numero->selectAll();
        Digita(numero, Qt::Key_7, "7");
        EXPECT_EQ(numero->text(), "7");
        AspettaRighe(f, 7, 2);

        beep = BeepEmessi();
        Digita(numero, Qt::Key_Backspace, QStringLiteral("\b"));
        Digita(numero, Qt::Key_A, "a");
        EXPECT_EQ(numero->text(), "7") << "Backspace and letters are dropped";
        EXPECT_EQ(BeepEmessi(), beep + 2);
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

TEST_F(Righe_Form2a, OddCountsAndPlacesFromTheFileOpenTheWindow) {
    for (int n : {0, 200}) {
        SCOPED_TRACE(n);
        SitoCliente s = SitoConMappe(1, 2, {});
        s.MappaCliente.Mappe[1].Left = -1e30f;
        s.MappaCliente.Mappe[1].Width = -5;
        s.MappaCliente.Mappe[2].Top = 3e38f;
        ScriviCliente(s);
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
        Cliente().MappaCliente.NumMappe = static_cast<std::uint8_t>(n);
        SSCommand(1)->click();
        Form2a* f = ApriForm2a();
        ASSERT_NE(f, nullptr);
        AspettaRighe(f, n == 0 ? 0 : 64, n == 0 ? 1 : 13);
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

TEST_F(Righe_Form2a, ADescriptionShowsAtOnceOnTheLabelOfItsMap) {
    Form2a* f = Apri(SitoConMappe(0, 20, {}));
    ASSERT_NE(f, nullptr);
    Descrizione(f, 2)->setText("Magazzino");
    EXPECT_EQ(LblDesc_Mappa(2)->text(), "Magazzino");
    EXPECT_FALSE(LblDesc_Mappa(2)->isHidden());
    QStringList prima;
    for (int k = 0; k < 16; ++k)
        prima << LblDesc_Mappa(k)->text() + (LblDesc_Mappa(k)->isHidden() ? "-" : "+");
    Descrizione(f, 19)->setText("Cantina");
    QStringList dopo;
    for (int k = 0; k < 16; ++k)
        dopo << LblDesc_Mappa(k)->text() + (LblDesc_Mappa(k)->isHidden() ? "-" : "+");
    EXPECT_EQ(dopo, prima) << "map 20 has no label";
}

TEST_F(Righe_Form2a, TheCloseAsksAndYesStoresTheCountNamesAndDescriptions) {
    SitoCliente s = SitoConMappe(1, 3, {1});
    s.MappaCliente.Mappe[5].Descrizione = "oltre";
    QPointer<Form2a> f = Apri(s);
    ASSERT_TRUE(f);
    for (int i : {1, 2, 3, 4, 5, 13}) EXPECT_FALSE(SSCmdConfig(i)->isEnabled()) << i;
    auto* numero = C<QLineEdit>(f, "txtNumMappe");
    numero->selectAll();
    Digita(numero, Qt::Key_4, "4");
    Descrizione(f, 3)->setText("Quarta");
    NomeBox(f, 1)->setText("  seconda.bmp ");

    RisposteTest::Accoda(QMessageBox::Cancel);
    f->close();  // the window manager's close asks as cmdChiudi does
    QApplication::processEvents();
    ASSERT_TRUE(f);
    EXPECT_EQ(Messaggi(), QStringList{Msg(102)});
    EXPECT_EQ(Cliente().MappaCliente.NumMappe, 3);

    RisposteTest::Accoda(QMessageBox::Yes);
    Chiudi(f)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    const Dati_Cliente& m = Cliente().MappaCliente;
    EXPECT_EQ(m.NumMappe, 4);
    EXPECT_EQ(m.Mappe[4].Descrizione, "Quarta");
    EXPECT_EQ(m.Mappe[2].NomeFile, "seconda.bmp") << "stored trimmed";
    EXPECT_EQ(m.Mappe[1].NomeFile, "m1.bmp");
    EXPECT_EQ(m.Mappe[5].Descrizione, "oltre") << "rows past the count keep their entries";
    EXPECT_TRUE(form->ConfigurazioneModificata);
    for (int i : {0, 1, 2, 13}) EXPECT_TRUE(SSCmdConfig(i)->isEnabled()) << i;
    EXPECT_TRUE(form->ServiziMappe().Stato().ModalitaPosizionamento) << "until the panel closes";
}

TEST_F(Righe_Form2a, NoStoresNothingAndLeavesTheModifiedFlag) {
    for (bool modificata : {false, true}) {
        SCOPED_TRACE(modificata);
        QPointer<Form2a> f = Apri(SitoConMappe(1, 3, {}));
        ASSERT_TRUE(f);
        form->ConfigurazioneModificata = modificata;
        Descrizione(f, 0)->setText("Nuova");
        RisposteTest::Accoda(QMessageBox::No);
        Chiudi(f)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(f);
        EXPECT_EQ(form->ConfigurazioneModificata, modificata);
        EXPECT_TRUE(Cliente().MappaCliente.Mappe[1].Descrizione.isEmpty());
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

// The captions fit their controls in both languages, and no control lies on another.
TEST_F(Righe_Form2a, CaptionsFitAndNothingOverlaps) {
    for (const char* lingua : {"it", "en"}) {
        SCOPED_TRACE(lingua);
        ScriviCliente(SitoConMappe(1, 20, {}));
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, QStringLiteral("-l") + QLatin1String(lingua))),
                  EsitoAvvio::Avviato);
        SSCommand(1)->click();
        Form2a* f = ApriForm2a();
        ASSERT_NE(f, nullptr);
        for (auto* l : f->findChildren<QLabel*>())
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                << l->objectName().toStdString();
        for (auto* b : f->findChildren<QPushButton*>())
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width())
                << b->objectName().toStdString();
        auto* numero = C<QLineEdit>(f, "txtNumMappe");
        numero->selectAll();
        Digita(numero, Qt::Key_6, "6");
        Digita(numero, Qt::Key_4, "4");
        auto* tab = C<QTabWidget>(f, "SSTabMappe");
        EXPECT_LE(tab->tabBar()->sizeHint().width(), tab->width()) << "all 13 tabs without scrolling";
        EXPECT_LE(f->frameGeometry().width(), 800);
        C(f, "pnPosizionaMappa")->show();
        std::vector<QWidget*> contenitori{f, C(f, "pnPosizionaMappa")};
        for (int p = 0; p < 13; ++p) contenitori.push_back(tab->widget(p));
        for (QWidget* c : contenitori) {
            const auto figli = c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* a : figli)
                for (QWidget* b : figli)
                    if (a < b && a->isVisibleTo(c) && b->isVisibleTo(c)) {
                        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                            << a->objectName().toStdString() << " " << b->objectName().toStdString();
                    }
        }
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

}  // namespace
