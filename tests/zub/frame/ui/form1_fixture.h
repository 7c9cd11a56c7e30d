#pragma once
// A fresh program folder with the real language files and customers written
// through the customer codec, and main windows started on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/ui/message_box.h"
#include "support/temp_program_folder.h"
#include "zub/frame/avvio_stato.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form3.h"
#include "zub/frame/ui/pannello_configurazione.h"
#include "zub/frame/zub_timer.h"

// A control of a window by its object name ("SSCommand_0", "Mappa_1"); the
// test fails when the window has none of that name and type.
template <class T>
T* Controllo(QWidget& w, const QString& nome) {
    T* c = w.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome.toStdString();
    return c;
}

inline constexpr const char* kCliente = "123456";
inline constexpr const char* kCodiceUtente = "111111";
inline constexpr const char* kCodiceInstallatore = "999999";

class Form1Fixture : public ::testing::Test {
protected:
    TempProgramFolder dir;
    std::unique_ptr<Form1> form;

    void SetUp() override {
        Azzera();
        TempoZub::UsaTempoManuale(true);
        RisposteTest::Attiva();
        QDir().mkpath(dir.file("Lingua"));
        for (const char* lingua : {"it_zub.txt", "en_zub.txt"})
            QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/") + QLatin1String(lingua),
                        dir.file(QStringLiteral("Lingua/") + QLatin1String(lingua)));
        // The pictures, as the build copies them into the program folder.
        const QDir immagini(QStringLiteral(ZUB_SOURCE_DIR "/data/Immagini"));
        QDir().mkpath(dir.file("Immagini"));
        for (const QString& nome : immagini.entryList(QDir::Files))
            QFile::copy(immagini.filePath(nome), dir.file(QStringLiteral("Immagini/") + nome));
    }
    void TearDown() override {
        form.reset();
        for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
        QApplication::processEvents();
        TempoZub::UsaTempoManuale(false);
        Azzera();
    }
    static void Azzera() {
        RisposteTest::Azzera();
        Zub() = StatoZub();
        Cliente() = SitoCliente();
        ClienteStato() = StatoCliente();
        Avvio() = StatoAvvio();
        TestiZub().Svuota();
    }

    static SitoCliente Sito(const char* risoluzione = "1024x768", int tipoLink = 1, int numMappe = 1) {
        SitoCliente s;
        Imposta_Default_Cliente(s, kCodiceUtente, kCodiceInstallatore);
        s.MappaCliente.Risoluzione = QString::fromLatin1(risoluzione);
        s.MappaCliente.TipoLink = static_cast<std::uint8_t>(tipoLink);
        s.MappaCliente.NumMappe = static_cast<std::uint8_t>(numMappe);
        return s;
    }
    void ScriviCliente(const SitoCliente& sito, const char* numero = kCliente) {
        ASSERT_TRUE(CreaCartellaCliente(QString::fromLatin1(numero)).ok);
        ASSERT_TRUE(ScriviFileCliente(FileCliente(QString::fromLatin1(numero)), sito).ok);
    }
    static QString Riga(const char* codice, const QString& altro = {}) {
        return QStringLiteral("-f%1 -a%2 %3")
            .arg(QLatin1String(kCliente), QLatin1String(codice), altro)
            .trimmed();
    }
    EsitoAvvio Avvia(const QString& riga, VersioneZub versione = {5, 0, 6512}) {
        form = std::make_unique<Form1>(versione, riga);
        return form->Load();
    }
    // Runs fn once the next modal loop (Form3) has started.
    static void Poi(std::function<void()> fn) { QTimer::singleShot(0, qApp, std::move(fn)); }
    static Form3* DialogoAperto() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Form3*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    // Fills Form3 for a new customer and confirms it.
    static void NuovoClienteInForm3(const char* numero = kCliente) {
        Form3* d = DialogoAperto();
        ASSERT_NE(d, nullptr);
        TempoZub::Avanza(3000);
        d->SSNuovo_Click();
        d->findChild<QLineEdit*>("txtFileCliente")->setText(QString::fromLatin1(numero));
        d->findChild<QLineEdit*>("txtAccount")->setText(kCodiceInstallatore);
        d->findChild<QLineEdit*>("txtAccountVerify")->setText(kCodiceInstallatore);
        d->cmdOK_Click();
    }

    // The whole window's size, its frame included, as the customer's sizes count it.
    QSize Esterne() const { return form->frameGeometry().size(); }
    // Resizes the window as a drag of its border would, to an outer size.
    void RidimensionaEsterne(int larghezza, int altezza) {
        form->resize(QSize(larghezza, altezza) - (Esterne() - form->size()));
        QApplication::processEvents();
    }

    template <class T = QWidget>
    T* W(const QString& nome) const {
        return Controllo<T>(*form, nome);
    }
    // The control arrays of the main window, by index.
    template <class T>
    T* W(const char* nome, int indice) const {
        return W<T>(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(indice));
    }
    QPushButton* SSCommand(int i) const { return W<QPushButton>("SSCommand", i); }
    QPushButton* SSCmdConfig(int i) const { return W<QPushButton>("SSCmdConfig", i); }
    QPushButton* cmdMappa(int k) const { return W<QPushButton>("cmdMappa", k); }
    QLabel* LblDesc_Mappa(int k) const { return W<QLabel>("LblDesc_Mappa", k); }
    QLabel* Mappa(int i) const { return W<QLabel>("Mappa", i); }
    static QStringList Messaggi() { return RisposteTest::Mostrati(); }
};
