#include <QCloseEvent>
#include <QFocusEvent>

#include "../archivio_prova.h"
#include "../qstring_print.h"
#include "common/zub_timer.h"
#include "frm_archivio_fixture.h"
#include "zub/frame/controllo_manager.h"

namespace {

// The window with rotating customers in its archive; time moves only when the test says.
class FormRotazione : public FormArchivio {
protected:
    void SetUp() override {
        FormArchivio::SetUp();
        TempoZub::UsaTempoManuale(true);
        CreaArchivio();
    }
    void TearDown() override {
        FormArchivio::TearDown();
        form.reset();
        TempoZub::UsaTempoManuale(false);
    }
    void Clienti(const std::vector<std::pair<const char*, int>>& clienti) {
        ArchivioClienti archivio;
        ASSERT_TRUE(archivio.Apri(Archivio()).ok());
        for (const auto& [codice, rotazione] : clienti)
            ASSERT_TRUE(
                archivio.Aggiungi(Cliente(codice, QStringLiteral("Cliente ") + codice, rotazione)).ok());
    }
    QByteArray FileRotazione() const { return cartella.read("MG_ZUB_R.txt"); }
    void Fuoco(QEvent::Type tipo) {
        QFocusEvent evento(tipo);
        QApplication::sendEvent(form->txtTempoRotazione, &evento);
    }
    // The state zub's own check of the control files reads for the account, -1 for none.
    static int StatoPerZub(const QString& numCliente) {
        const RichiestaManager r = Controllo_Finestra_Manager(numCliente, kFinestraMassimizzata);
        return r.applica ? r.stato : -1;
    }
    bool InCorso() const {
        return form->Rotazione.RotazioneAttiva && form->tmrRotazione->isEnabled() &&
               !form->txtTempoRotazione->isEnabled() &&
               form->btnRotazione->palette().color(QPalette::Button) == QColor(255, 0, 0);
    }
};

TEST_F(FormRotazione, NoneOrOneRotatingCustomerWritesOnlyTheIni) {
    Clienti({{"000001", 0}, {"000002", 0}});
    for (const int rotanti : {0, 1}) {
        if (rotanti == 1) {
            ArchivioClienti archivio;
            ASSERT_TRUE(archivio.Apri(Archivio()).ok());
            ASSERT_TRUE(archivio.Modifica(Cliente("000001", "Cliente 000001", 1)).ok());
        }
        Avvia();
        const QColor prima = form->btnRotazione->palette().color(QPalette::Button);
        form->btnRotazione->click();
        EXPECT_EQ(cartella.read("MG_ZUB.ini"), QByteArray("000\r\n")) << rotanti;
        EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt"))) << rotanti;
        EXPECT_TRUE(RisposteTest::Mostrati().isEmpty()) << rotanti;
        EXPECT_FALSE(form->Rotazione.RotazioneAttiva) << rotanti;
        EXPECT_FALSE(form->tmrRotazione->isEnabled()) << rotanti;
        EXPECT_TRUE(form->txtTempoRotazione->isEnabled()) << rotanti;
        EXPECT_EQ(form->btnRotazione->palette().color(QPalette::Button), prima) << rotanti;
        ASSERT_TRUE(QFile::remove(cartella.file("MG_ZUB.ini")));
    }
}

TEST_F(FormRotazione, ThreeCustomersTakeTurnsAndZubReadsEachStateMeant) {
    Clienti({{"000103", 1}, {"000101", 1}, {"000104", 0}, {"000102", 1}});
    cartella.write("MG_ZUB.ini", "5\r\n");
    Avvia();
    form->btnRotazione->click();
    EXPECT_TRUE(InCorso());
    EXPECT_EQ(form->Rotazione.TempoRotazione, 5);
    const QByteArray primo("C000101 0\r\nC000102 1\r\nC000103 1\r\n");
    const QByteArray secondo("C000101 1\r\nC000102 0\r\nC000103 1\r\n");
    const QByteArray terzo("C000101 1\r\nC000102 1\r\nC000103 0\r\n");
    const struct {
        int tick;
        const QByteArray& file;
        int stati[3];
    } kPassi[] = {{0, primo, {0, 1, 1}}, {1, secondo, {1, 0, 1}}, {6, secondo, {1, 0, 1}},
                  {7, terzo, {1, 1, 0}}, {12, terzo, {1, 1, 0}},  {13, primo, {0, 1, 1}}};
    int tick = 0;
    for (const auto& p : kPassi) {
        TempoZub::Avanza(1000 * (p.tick - tick));
        tick = p.tick;
        EXPECT_EQ(FileRotazione(), p.file) << "tick " << tick;
        const char* clienti[] = {"000101", "000102", "000103"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(StatoPerZub(clienti[i]), p.stati[i]) << clienti[i] << " " << tick;
        EXPECT_EQ(StatoPerZub("000104"), -1);  // not in the rotation: its window is left alone
        EXPECT_FALSE(QFile::exists(cartella.file("tmp_MG_ZUB_R.txt")));
    }
    EXPECT_TRUE(InCorso());
    RisposteTest::Accoda(QMessageBox::Yes);
    QCloseEvent chiusura;
    QApplication::sendEvent(form.get(), &chiusura);
    EXPECT_TRUE(chiusura.isAccepted());
    EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt")));
}

TEST_F(FormRotazione, PeriodFromTheBoxUnclamped) {
    Clienti({{"000101", 1}, {"000102", 1}});
    const struct {
        const char* ini;  // nullptr: no MG_ZUB.ini
        const char* box;
        int tempo;
        const char* dopoFuoco;
    } kCasi[] = {{nullptr, "000", 0, "5"},
                 {"999\r\n", "999", 999, "300"},
                 {"99999\r\n", "99999", 32767, "300"},
                 {"\r\n", "", 0, "5"}};
    for (const auto& c : kCasi) {
        if (c.ini) cartella.write("MG_ZUB.ini", c.ini);
        Avvia();
        EXPECT_EQ(form->txtTempoRotazione->text(), c.box);
        form->btnRotazione->click();
        EXPECT_EQ(form->Rotazione.TempoRotazione, c.tempo) << c.box;
        EXPECT_EQ(cartella.read("MG_ZUB.ini"), QByteArray(c.box) + "\r\n");
        form->btnRotazione->click();  // stopped again, the box takes the focus
        const int prima = beep;
        Fuoco(QEvent::FocusIn);
        EXPECT_EQ(form->txtTempoRotazione->text(), c.dopoFuoco) << c.box;
        EXPECT_EQ(beep, prima + 1) << c.box;
        ASSERT_TRUE(QFile::remove(cartella.file("MG_ZUB.ini")));
    }
}

TEST_F(FormRotazione, PeriodZeroMovesAtEveryTick) {
    Clienti({{"000101", 1}, {"000102", 1}, {"000103", 1}});
    Avvia();
    form->btnRotazione->click();
    for (const char* mostrato : {"C000102 0", "C000103 0", "C000101 0"}) {
        TempoZub::Avanza(1000);
        EXPECT_TRUE(FileRotazione().contains(mostrato)) << mostrato;
    }
}

TEST_F(FormRotazione, StopKeepsListAndCounterAndARestartWaitsForIt) {
    Clienti({{"000101", 1}, {"000102", 1}, {"000103", 1}});
    cartella.write("MG_ZUB.ini", "5\r\n");
    Avvia();
    form->btnRotazione->click();
    TempoZub::Avanza(3000);  // the first move, then two of five ticks
    EXPECT_EQ(form->Rotazione.ContatoreRotazione, 3);
    form->btnRotazione->click();
    EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt")));
    EXPECT_FALSE(form->Rotazione.RotazioneAttiva);
    EXPECT_FALSE(form->tmrRotazione->isEnabled());
    EXPECT_TRUE(form->txtTempoRotazione->isEnabled());
    EXPECT_EQ(form->btnRotazione->palette().color(QPalette::Button), QColor(128, 128, 128));
    EXPECT_EQ(form->Rotazione.ContatoreRotazione, 3);
    EXPECT_EQ(form->Rotazione.ElencoRotazione[1].Stato, kRotazioneMostrata);
    TempoZub::Avanza(10000);
    EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt")));

    // A change of the flag counts from the next start, not from the next tick.
    form->ListaClienti->setCurrentRow(2);
    form->ListaClienti_Click();
    form->btnModifica->click();
    form->AttivaRotazione->setChecked(false);
    ASSERT_TRUE(form->btnsalva_Click());
    form->btnRotazione->click();
    EXPECT_TRUE(InCorso());
    EXPECT_EQ(FileRotazione(), QByteArray("C000101 0\r\nC000102 1\r\n"));
    TempoZub::Avanza(3000);
    EXPECT_EQ(FileRotazione(), QByteArray("C000101 0\r\nC000102 1\r\n"));
    TempoZub::Avanza(1000);
    EXPECT_EQ(FileRotazione(), QByteArray("C000101 1\r\nC000102 0\r\n"));
    ArchivioClienti archivio;
    ASSERT_TRUE(archivio.Apri(Archivio()).ok());
    ASSERT_TRUE(archivio.Modifica(Cliente("000103", "Cliente 000103", 1)).ok());
    TempoZub::Avanza(6000);
    EXPECT_EQ(FileRotazione(), QByteArray("C000101 0\r\nC000102 1\r\n"));
}

TEST_F(FormRotazione, PeriodBoxIsClampedOnEnteringAndLeavingOnly) {
    cartella.write("MG_ZUB.ini", "45\r\n");
    Clienti({{"000101", 0}});
    Avvia();
    Fuoco(QEvent::FocusIn);
    EXPECT_EQ(form->txtTempoRotazione->text(), "45");
    EXPECT_EQ(beep, 0);
    form->txtTempoRotazione->selectAll();
    Digita(form->txtTempoRotazione, "1a5");
    EXPECT_EQ(form->txtTempoRotazione->text(), "15");
    EXPECT_EQ(beep, 1);  // the letter
    form->txtTempoRotazione->selectAll();
    Digita(form->txtTempoRotazione, "4009");
    EXPECT_EQ(form->txtTempoRotazione->text(), "400");  // three digits at most
    Fuoco(QEvent::FocusOut);
    EXPECT_EQ(form->txtTempoRotazione->text(), "300");
    EXPECT_EQ(beep, 2);
    EXPECT_FALSE(form->TastieraAbilitata);
}

TEST_F(FormRotazione, FilesThatCannotBeWrittenTellOnlyOfTheMissingStagingFile) {
    Clienti({{"000101", 1}, {"000102", 1}});
    Avvia();
    // Neither can be written as a file: the ini fails silently, the staging file goes missing.
    ASSERT_TRUE(QDir().mkpath(cartella.file("MG_ZUB.ini")));
    ASSERT_TRUE(QDir().mkpath(cartella.file("tmp_MG_ZUB_R.txt")));
    form->btnRotazione->click();
    ASSERT_EQ(RisposteTest::Mostrati().size(), 1);
    EXPECT_EQ(RisposteTest::Mostrati().last(), Testo(36));
    EXPECT_TRUE(InCorso());
    EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt")));
    TempoZub::Avanza(2000);  // a tick that fails the same way says nothing
    EXPECT_EQ(RisposteTest::Mostrati().size(), 1);
    ASSERT_TRUE(QDir(cartella.file("tmp_MG_ZUB_R.txt")).removeRecursively());
    TempoZub::Avanza(1000);
    EXPECT_EQ(FileRotazione(), QByteArray("C000101 1\r\nC000102 0\r\n"));
}

}  // namespace
