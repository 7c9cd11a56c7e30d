// The operator codes' tab: the count box and its rows, the check of a code
// when its box is left, and the Yes close that refuses an enabled code that
// is not six digits.
#include "common/ui/segnale_acustico.h"
#include "form2b_fixture.h"

namespace {

class Form2bCodici : public Form2bFixture {
protected:
    static SitoCliente ConCodici(int numero) {
        SitoCliente s = SitoDiProva();
        s.CodiciOperatore.NumCodici = static_cast<std::int16_t>(numero);
        for (int n = 1; n <= kMaxCodiciOperatore; ++n) {
            s.CodiciOperatore.Codici[std::size_t(n)] = QString::number(100000 + n);
            s.CodiciOperatore.Nomi[std::size_t(n)] = QStringLiteral("op%1").arg(n);
        }
        return s;
    }
    QLineEdit* Codice(int riga) const { return E(Nome("CodiceOP", riga - 1)); }
    int RigheMostrate() const {
        int n = 0;
        for (int i = 0; i < kMaxCodiciOperatore; ++i) {
            const bool mostrata = !E(Nome("CodiceOP", i))->isHidden();
            EXPECT_EQ(!E(Nome("StrCodiceOP", i))->isHidden(), mostrata) << i;
            EXPECT_EQ(!C<QLabel>(Nome("lblNumOp", i))->isHidden(), mostrata) << i;
            if (mostrata) n = i + 1;
        }
        return n;
    }
    static QString Avviso(int motivo) { return Msg(223) + u' ' + Msg(motivo); }
};

TEST_F(Form2bCodici, TheCountBoxShowsItsRowsAndAStoredCountAbove20LoadsAs20) {
    Apri(ConCodici(25));
    QLineEdit* conteggio = E("NumCodOpAbil");
    EXPECT_EQ(conteggio->text(), QStringLiteral("20"));
    EXPECT_EQ(RigheMostrate(), 20);
    EXPECT_EQ(Codice(20)->text(), QStringLiteral("100020"));
    conteggio->setText(QStringLiteral("25"));
    EXPECT_EQ(RigheMostrate(), 20) << "above 20 nothing changes";
    conteggio->clear();
    EXPECT_EQ(conteggio->text(), QStringLiteral("0"));
    EXPECT_EQ(RigheMostrate(), 0);
    conteggio->setText(QStringLiteral("3"));
    EXPECT_EQ(RigheMostrate(), 3);
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(Cliente().CodiciOperatore.NumCodici, 3);
    EXPECT_EQ(Cliente().CodiciOperatore.Codici[20], QStringLiteral("100020"));
}

TEST_F(Form2bCodici, RowsShowWhatTheyHoldAndAYesStoresTheShownRows) {
    Apri(ConCodici(5));
    EXPECT_EQ(RigheMostrate(), 5);
    EXPECT_TRUE(Codice(6)->text().isEmpty()) << "codes above the count are not shown";
    E("NumCodOpAbil")->setText(QStringLiteral("3"));
    EXPECT_EQ(RigheMostrate(), 3);
    E("NumCodOpAbil")->setText(QStringLiteral("7"));
    EXPECT_EQ(Codice(5)->text(), QStringLiteral("100005")) << "the loaded code comes back";
    EXPECT_TRUE(Codice(6)->text().isEmpty());
    Codice(6)->setText(QStringLiteral("600600"));
    Codice(7)->setText(QStringLiteral("700700"));
    E(Nome("StrCodiceOP", 6))->setText(QStringLiteral("Sette"));
    E("NumCodOpAbil")->setText(QStringLiteral("x"));  // no number: the rows shown count
    Chiudi(QMessageBox::Yes);
    const Dati_Codici_Operatore& d = Cliente().CodiciOperatore;
    EXPECT_EQ(d.NumCodici, 0) << "'x' reads as 0 rows shown";
    EXPECT_EQ(d.Codici[6], QStringLiteral("100006"));

    RiApri();
    E("NumCodOpAbil")->setText(QStringLiteral("2"));
    EXPECT_TRUE(Codice(1)->text().isEmpty()) << "none was loaded";
    Codice(1)->setText(QStringLiteral("111000"));
    Codice(2)->setText(QStringLiteral("222000"));
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(d.NumCodici, 2);
    EXPECT_EQ(d.Codici[2], QStringLiteral("222000"));
    EXPECT_EQ(d.Codici[3], QStringLiteral("100003")) << "above the count the table keeps its codes";
}

TEST_F(Form2bCodici, ALeftCodeIsCheckedForSixDigitsAndAgainstTheShownRows) {
    Apri(ConCodici(3));
    RisposteTest::Azzera();
    RisposteTest::Attiva();
    QLineEdit* terzo = Codice(3);
    terzo->setText(QStringLiteral("12345"));
    Lascia(terzo);
    EXPECT_EQ(Messaggi(), QStringList{Avviso(224)});
    EXPECT_TRUE(terzo->text().isEmpty());

    terzo->setText(QStringLiteral("100001"));  // row 1's
    Lascia(terzo);
    EXPECT_EQ(Messaggi().value(1), Avviso(222));
    EXPECT_TRUE(terzo->text().isEmpty());

    terzo->setText(QStringLiteral("100010"));  // a hidden row's stored code
    Lascia(terzo);
    EXPECT_EQ(Messaggi().size(), 2);
    EXPECT_EQ(terzo->text(), QStringLiteral("100010"));

    // Keys: digits and Backspace pass, anything else is dropped with a beep.
    terzo->setFocus();
    terzo->end(false);
    Tasto(terzo, Qt::Key_Backspace);
    EXPECT_EQ(terzo->text(), QStringLiteral("10001"));
    const long beep = BeepEmessi();
    Tasto(terzo, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(terzo->text(), QStringLiteral("10001"));
    EXPECT_EQ(BeepEmessi(), beep + 1);
    Digita(terzo, QStringLiteral("9"));
    EXPECT_EQ(terzo->text(), QStringLiteral("100019"));
    Chiudi(QMessageBox::No);
}

TEST_F(Form2bCodici, YesIsStoppedByAnEnabledCodeThatIsNotSixDigits) {
    Apri(ConCodici(3));
    Codice(2)->clear();
    E("txtTempoSeqAuto")->setText(QStringLiteral("44"));
    RisposteTest::Azzera();
    RisposteTest::Attiva();
    Chiudi(QMessageBox::Yes);
    ASSERT_EQ(form->ContestoForm2b().Finestra(), f2b) << "the window stays open";
    EXPECT_EQ(Messaggi().value(1), Avviso(224));
    EXPECT_EQ(C<QTabWidget>("SSTab1")->currentIndex(), 3);
    EXPECT_NE(Cliente().MappaCliente.TempoSeqAuto, 44) << "nothing is stored";
    EXPECT_EQ(Cliente().CodiciOperatore.Codici[2], QStringLiteral("100002"));
    EXPECT_FALSE(form->ConfigurazioneModificata);

    Codice(2)->setText(QStringLiteral("202020"));
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(form->ContestoForm2b().Finestra(), nullptr);
    EXPECT_EQ(Cliente().CodiciOperatore.Codici[2], QStringLiteral("202020"));
    EXPECT_EQ(Cliente().MappaCliente.TempoSeqAuto, 44);
}

}  // namespace
