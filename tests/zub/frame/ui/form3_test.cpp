#include "zub/frame/ui/form3.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/ui/message_box.h"
#include "support/temp_program_folder.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/istanza_unica.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"

namespace {

class Form3Test : public ::testing::Test {
protected:
    TempProgramFolder dir;
    std::unique_ptr<Form3> f;

    void SetUp() override {
        Zub() = StatoZub();
        ClienteStato() = StatoCliente();
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        TestiZub().Svuota();
        for (int n : {21, 22, 28, 29, 108, 109, 122, 281, 282, 283, 287})
            TestiZub().Imposta(n, QStringLiteral("#%1").arg(n));
        TempoZub::UsaTempoManuale(true);
        f = std::make_unique<Form3>();
        f->show();
    }
    void TearDown() override {
        f.reset();
        TempoZub::UsaTempoManuale(false);
        RisposteTest::Azzera();
        TestiZub().Svuota();
        Zub() = StatoZub();
        ClienteStato() = StatoCliente();
    }
    template <class T = QWidget>
    T* W(const char* nome) const {
        T* w = f->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QLineEdit* Campo(const char* nome) const { return W<QLineEdit>(nome); }
    void Entra(bool nuovo) {
        TempoZub::Avanza(3000);
        W<QPushButton>(nuovo ? "SSNuovo" : "SSApri")->click();
    }
    void Compila(const QString& numero, const QString& codice, const QString& verifica) {
        Campo("txtFileCliente")->setText(numero);
        Campo("txtAccount")->setText(codice);
        Campo("txtAccountVerify")->setText(verifica);
    }
    void Ini(const QString& installatore) const {
        QSettings ini(dir.file("zub.ini"), QSettings::IniFormat);
        ini.setValue("cliente/CodiceInstallatoreIniziale", installatore);
    }
};

TEST_F(Form3Test, LogoPhaseThenOpenAndNew) {
    EXPECT_EQ(f->objectName(), "Form3");
    EXPECT_EQ(f->windowTitle(), "Zub ");
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(W("SSApri")->isVisible());
    EXPECT_FALSE(W("SSNuovo")->isVisible());
    EXPECT_FALSE(W("SSPanel1")->isVisible());
    EXPECT_TRUE(W("Image1")->isVisible());
    EXPECT_EQ(f->size(), QSize(247, 229));
    TempoZub::Avanza(2999);
    EXPECT_FALSE(W("SSApri")->isVisible());
    TempoZub::Avanza(1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(W("SSApri")->isVisible());
    EXPECT_TRUE(W("SSNuovo")->isVisible());
    EXPECT_FALSE(W("Image1")->isVisible());

    W<QPushButton>("SSApri")->click();
    W<QPushButton>("SSApri")->click();
    EXPECT_EQ(f->windowTitle(), "Zub  - #21 - #21");
    EXPECT_TRUE(W("SSPanel1")->isVisible());
    EXPECT_FALSE(W("SSFrmRis_Video")->isVisible());
    EXPECT_FALSE(ClienteStato().ClienteNuovo);

    W<QPushButton>("SSNuovo")->click();
    EXPECT_EQ(f->windowTitle(), "Zub  - #21 - #21#22");
    EXPECT_TRUE(ClienteStato().ClienteNuovo);
    EXPECT_TRUE(W("SSFrmRis_Video")->isVisible());
    EXPECT_EQ(ClienteStato().RisoluzioneVideo, "1024x768");
    auto* ris = W<QComboBox>("Ris_Video");
    EXPECT_EQ(ris->count(), 6);
    ris->setCurrentIndex(5);
    f->Ris_Video_Click();
    EXPECT_EQ(ClienteStato().RisoluzioneVideo, "1920x1200");
}

// Once chosen, the entry panel lies above the Open and New buttons: a click on
// any field or on the resolution list reaches it.
TEST_F(Form3Test, TheEntryPanelIsNotCoveredByTheChoiceButtons) {
    TempoZub::Avanza(3000);
    for (const char* scelta : {"SSApri", "SSNuovo"}) {
        SCOPED_TRACE(scelta);
        W<QPushButton>(scelta)->click();
        for (const char* nome : {"txtFileCliente", "txtAccount", "txtAccountVerify", "Ris_Video", "cmdOK",
                                 "SScmdTastierino", "cmdAnulla"}) {
            QWidget* w = W(nome);
            if (!w->isVisible()) continue;
            for (const QPoint& p : {w->rect().center(), w->rect().topLeft(), w->rect().bottomRight()}) {
                QWidget* trovato = f->childAt(w->mapTo(f.get(), p));
                EXPECT_TRUE(trovato == w || w->isAncestorOf(trovato)) << nome;
            }
        }
    }
}

// The panel paints its own face: what lies behind it does not show through.
TEST_F(Form3Test, TheEntryPanelHidesTheChoiceButtonsBehindIt) {
    TempoZub::Avanza(3000);
    for (const char* scelta : {"SSApri", "SSNuovo"}) {
        SCOPED_TRACE(scelta);
        W<QPushButton>(scelta)->click();
        QApplication::processEvents();
        const QImage conPulsanti = f->grab().toImage();
        W("SSApri")->hide();
        W("SSNuovo")->hide();
        const QImage senzaPulsanti = f->grab().toImage();
        W("SSApri")->show();
        W("SSNuovo")->show();
        ASSERT_FALSE(conPulsanti.isNull());
        for (const char* nome : {"SSApri", "SSNuovo"}) {
            const QRect r = W(nome)->geometry();
            EXPECT_TRUE(conPulsanti.copy(r) == senzaPulsanti.copy(r)) << nome;
        }
    }
}

// Each refusal of OK: its message, which fields are emptied, and the dialog stays.
TEST_F(Form3Test, EveryOkCheckWithItsMessage) {
    struct Caso {
        const char* nome;
        bool nuovo;
        const char* numero;
        const char* codice;
        const char* verifica;
        std::function<void(TempProgramFolder&)> prepara;
        const char* messaggio;
        const char* restano;  // N number, C code, V retype: the fields left filled
    };
    auto esistente = [](TempProgramFolder& d) { d.write("CLIENTE/C123456/123456.zub", "old"); };
    auto iniCorto = [](TempProgramFolder& d) {
        QSettings(d.file("zub.ini"), QSettings::IniFormat)
            .setValue("cliente/CodiceInstallatoreIniziale", "12345");
    };
    auto iniVuoto = [](TempProgramFolder& d) {
        QSettings(d.file("zub.ini"), QSettings::IniFormat).setValue("cliente/CodiceUtenteIniziale", "");
    };
    auto niente = [](TempProgramFolder&) {};
    const Caso casi[] = {
        {"empty number", false, "", "111111", "111111", niente, "#108", "CV"},
        {"short number", false, "12345", "111111", "111111", esistente, "#109", "CV"},
        {"short code", false, "123456", "11111", "111111", esistente, "#28", "NV"},
        {"short retype", false, "123456", "111111", "1111", esistente, "#28", "NC"},
        {"open, no file", false, "123456", "111111", "111111", niente, "#109", "NCV"},
        {"open, codes differ", false, "123456", "111111", "222222", esistente, "#29", "NCV"},
        {"new, codes differ", true, "123456", "999999", "999998", esistente, "#29", "NCV"},
        {"new, not the creation code", true, "123456", "111111", "111111", esistente, "#28", "NCV"},
        {"new, short code in zub.ini", true, "123456", "12345", "12345", niente, "#28", "NV"},
        {"new, zub.ini code too short", true, "123456", "999999", "999999", iniCorto, "#281", "NCV"},
        {"new, zub.ini code empty", true, "123456", "999999", "999999", iniVuoto, "#281", "NCV"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempProgramFolder d;
        c.prepara(d);
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        f = std::make_unique<Form3>();
        f->show();
        Entra(c.nuovo);
        Compila(c.numero, c.codice, c.verifica);
        W<QPushButton>("cmdOK")->click();
        ASSERT_EQ(RisposteTest::Mostrati().size(), 1);
        EXPECT_TRUE(RisposteTest::Mostrati()[0].startsWith(c.messaggio))
            << RisposteTest::Mostrati()[0].toStdString();
        EXPECT_TRUE(f->isVisible());
        EXPECT_NE(f->result(), QDialog::Accepted);
        const QString restano = QString::fromLatin1(c.restano);
        EXPECT_EQ(Campo("txtFileCliente")->text().isEmpty(), !restano.contains('N') || !*c.numero);
        EXPECT_EQ(Campo("txtAccount")->text().isEmpty(), !restano.contains('C'));
        EXPECT_EQ(Campo("txtAccountVerify")->text().isEmpty(), !restano.contains('V'));
        // A refused New neither creates nor deletes anything.
        EXPECT_EQ(d.read("CLIENTE/C123456/123456.zub").isEmpty(),
                  !QFileInfo::exists(d.file("CLIENTE/C123456")));
        EXPECT_TRUE(Zub().NumCliente.isEmpty());
    }
}

TEST_F(Form3Test, OpenAnExistingCustomer) {
    dir.write("CLIENTE/C123456/123456.zub", "x");
    Entra(false);
    Compila("123456", "111111", "111111");
    W<QPushButton>("cmdOK")->click();
    EXPECT_TRUE(RisposteTest::Mostrati().isEmpty());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(Zub().NumCliente, "123456");
    EXPECT_EQ(Zub().CodiceAccesso, "111111");
    EXPECT_FALSE(ClienteStato().ClienteNuovo);
}

TEST_F(Form3Test, NewCreatesTheCustomerTree) {
    Entra(true);
    Compila("123456", "999999", "999999");
    W<QPushButton>("cmdOK")->click();
    EXPECT_TRUE(RisposteTest::Mostrati().isEmpty());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    for (const char* sotto : {"Disegni", "Report", "SnapShot", "Avi"})
        EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("CLIENTE/C123456/") + sotto)).isDir());
    EXPECT_EQ(Zub().NumCliente, "123456");
    EXPECT_EQ(Zub().CodiceAccesso, "999999");
    EXPECT_TRUE(ClienteStato().ClienteNuovo);
}

TEST_F(Form3Test, NewOverAnExistingFolder) {
    dir.write("CLIENTE/C123456/123456.zub", "old");
    dir.write("CLIENTE/C123456/Disegni/piano.png", "pic");
    Entra(true);
    Compila("123456", "999999", "999999");

    RisposteTest::Accoda(QMessageBox::Cancel);
    W<QPushButton>("cmdOK")->click();
    EXPECT_EQ(RisposteTest::Mostrati(), QStringList{"#122"});
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(dir.read("CLIENTE/C123456/123456.zub"), "old");
    EXPECT_EQ(dir.read("CLIENTE/C123456/Disegni/piano.png"), "pic");

    // A read-only file: nothing deleted, nothing created, the dialog stays.
    QFile::setPermissions(dir.file("CLIENTE/C123456/123456.zub"), QFileDevice::ReadOwner);
    RisposteTest::Accoda(QMessageBox::Ok);
    W<QPushButton>("cmdOK")->click();
    ASSERT_EQ(RisposteTest::Mostrati().size(), 3);
    EXPECT_TRUE(RisposteTest::Mostrati()[2].startsWith("#282\n"))
        << RisposteTest::Mostrati()[2].toStdString();
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(dir.read("CLIENTE/C123456/Disegni/piano.png"), "pic");
    EXPECT_FALSE(QFileInfo::exists(dir.file("CLIENTE/C123456/Report")));

    QFile::setPermissions(dir.file("CLIENTE/C123456/123456.zub"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    RisposteTest::Accoda(QMessageBox::Ok);
    W<QPushButton>("cmdOK")->click();
    EXPECT_EQ(RisposteTest::Mostrati().size(), 4);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(QFileInfo::exists(dir.file("CLIENTE/C123456/123456.zub")));
    EXPECT_FALSE(QFileInfo::exists(dir.file("CLIENTE/C123456/Disegni/piano.png")));
    EXPECT_TRUE(QFileInfo(dir.file("CLIENTE/C123456/SnapShot")).isDir());
}

// A customer that another running zub holds is not offered for deletion.
TEST_F(Form3Test, NewOverACustomerHeldByAnotherCopy) {
    QDir().mkpath(dir.file("Lingua"));
    QFile::copy(ZUB_SOURCE_DIR "/Lingua/it_zub.txt", dir.file("Lingua/it_zub.txt"));
    SitoCliente sito;
    Imposta_Default_Cliente(sito, "111111", "999999");
    sito.MappaCliente.Risoluzione = "1024x768";
    ASSERT_TRUE(CreaCartellaCliente("123456").ok);
    ASSERT_TRUE(ScriviFileCliente(FileCliente("123456"), sito).ok);
    const QByteArray prima = dir.read("CLIENTE/C123456/123456.zub");

    QProcess altro;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUB_HOME", dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZUB_TEST_ANSWERS", "");
    altro.setProcessEnvironment(env);
    altro.start(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), {"-f123456", "-a999999", "-h11"});
    ASSERT_TRUE(altro.waitForStarted(10000));
    QElapsedTimer t;
    t.start();
    while (!IstanzaUnica::ClienteInUso("123456") && t.elapsed() < 60000) QThread::msleep(20);
    ASSERT_TRUE(IstanzaUnica::ClienteInUso("123456"));

    Entra(true);
    Compila("123456", "999999", "999999");
    RisposteTest::Accoda(QMessageBox::Ok);
    W<QPushButton>("cmdOK")->click();
    EXPECT_EQ(RisposteTest::Mostrati(), QStringList{"#287"});
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(dir.read("CLIENTE/C123456/123456.zub"), prima);

    // once the other copy is gone, the usual question comes back
    altro.kill();
    ASSERT_TRUE(altro.waitForFinished(10000));
    RisposteTest::Accoda(QMessageBox::Cancel);
    W<QPushButton>("cmdOK")->click();
    EXPECT_EQ(RisposteTest::Mostrati(), (QStringList{"#287", "#122"}));
    EXPECT_EQ(dir.read("CLIENTE/C123456/123456.zub"), prima);
}

TEST_F(Form3Test, AFolderThatCannotBeCreatedIsReported) {
    dir.write("CLIENTE", "a file where the customers' folder should be");
    Entra(true);
    Compila("123456", "999999", "999999");
    W<QPushButton>("cmdOK")->click();
    ASSERT_EQ(RisposteTest::Mostrati().size(), 1);
    EXPECT_TRUE(RisposteTest::Mostrati()[0].startsWith("#283\n"))
        << RisposteTest::Mostrati()[0].toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
}

TEST_F(Form3Test, CancelRejects) {
    Entra(false);
    W<QPushButton>("cmdAnulla")->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Form3Test, FieldsTakeSixDigitsOnlyTypedOrPasted) {
    Entra(false);
    QLineEdit* numero = Campo("txtFileCliente");
    for (const QString& t :
         {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("/"), QStringLiteral("2")}) {
        QKeyEvent premuto(QEvent::KeyPress, 0, Qt::NoModifier, t);
        QApplication::sendEvent(numero, &premuto);
    }
    EXPECT_EQ(numero->text(), "12");
    numero->insert("34../");
    EXPECT_EQ(numero->text(), "12");
    numero->insert("3456789");  // cut at six
    EXPECT_EQ(numero->text(), "123456");
    // The codes show one "*" per digit.
    for (const char* nome : {"txtAccount", "txtAccountVerify"}) {
        Campo(nome)->setText("123456");
        EXPECT_EQ(Campo(nome)->displayText().toStdString(), "******") << nome;
    }
    EXPECT_EQ(numero->displayText(), "123456");
}

TEST_F(Form3Test, Keypad) {
    Entra(false);
    EXPECT_EQ(f->DestinazioneTastierino(), Campo("txtFileCliente"));
    for (int k : {1, 2, 3, 4, 5, 6, 7}) W<QPushButton>(("Tasti_" + std::to_string(k)).c_str())->click();
    EXPECT_EQ(Campo("txtFileCliente")->text(), "123456");

    QFocusEvent fuoco(QEvent::FocusIn);
    QApplication::sendEvent(Campo("txtAccount"), &fuoco);
    EXPECT_EQ(f->DestinazioneTastierino(), Campo("txtAccount"));
    W<QPushButton>("Tasti_0")->click();
    W<QPushButton>("Tasti_9")->click();
    EXPECT_EQ(Campo("txtAccount")->text(), "09");
    W<QPushButton>("Tasti_10")->click();
    EXPECT_EQ(Campo("txtAccount")->text(), "");
    EXPECT_EQ(Campo("txtFileCliente")->text(), "123456");

    EXPECT_EQ(f->frameGeometry().width(), 247);
    W<QPushButton>("SScmdTastierino")->click();
    EXPECT_TRUE(f->TastierinoVisibile());
    EXPECT_EQ(f->frameGeometry().width(), 503);
    W<QPushButton>("SScmdTastierino")->click();
    EXPECT_EQ(f->frameGeometry().width(), 247);

    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(W("Tasti_5"), &entra);
    for (int k = 0; k <= 10; ++k) {
        const QColor atteso = k == 5 ? QColor(0, 0, 255) : QColor(0x80, 0x80, 0x80);
        EXPECT_EQ(W(("Picturet_" + std::to_string(k)).c_str())->palette().color(QPalette::Window), atteso)
            << k;
    }
}

// The dialog as the main window runs it: modal, through the change of border.
TEST_F(Form3Test, RunModallyUntilOk) {
    f.reset();
    dir.write("CLIENTE/C654321/654321.zub", "x");
    bool guidato = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<Form3*>(w);
            if (!d || !d->isVisible()) continue;
            guidato = true;
            TempoZub::Avanza(3000);
            d->findChild<QPushButton*>("SSApri")->click();
            d->findChild<QLineEdit*>("txtFileCliente")->setText("654321");
            d->findChild<QLineEdit*>("txtAccount")->setText("111111");
            d->findChild<QLineEdit*>("txtAccountVerify")->setText("111111");
            d->findChild<QPushButton*>("cmdOK")->click();
        }
    });
    EXPECT_TRUE(EseguiForm3(nullptr));
    EXPECT_TRUE(guidato);
    EXPECT_EQ(Zub().NumCliente, "654321");
}

}  // namespace
