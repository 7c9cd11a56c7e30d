#pragma once
// What the points editor's benchmarks share: a program folder with the
// language files, the icon set and a customer of 700 zones and 250 outputs,
// cameras and access points placed on map 1, the main window started for the
// installer with its configuration panel open, and the thread's CPU clock.
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "common/prompt.h"
#include "zub/editors/ui/form2.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/form1.h"

inline double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double OrologioMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class BancoForm2 {
public:
    BancoForm2() {
        qputenv("ZUB_HOME", cartella_.path().toLocal8Bit());
        QDir().mkpath(cartella_.filePath(QStringLiteral("Lingua")));
        for (const char* lingua : {"it_zub.txt", "en_zub.txt"})
            QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/") + QLatin1String(lingua),
                        cartella_.filePath(QStringLiteral("Lingua/") + QLatin1String(lingua)));
        const QDir icone(QStringLiteral(ZUB_PROGRAM_DIR "/Icon"));
        QDir().mkpath(cartella_.filePath(QStringLiteral("Icon")));
        for (const QString& nome : icone.entryList(QDir::Files))
            QFile::copy(icone.filePath(nome), cartella_.filePath(QStringLiteral("Icon/") + nome));
        const QDir immagini(QStringLiteral(ZUB_SOURCE_DIR "/data/Immagini"));
        QDir().mkpath(cartella_.filePath(QStringLiteral("Immagini")));
        for (const QString& nome : immagini.entryList(QDir::Files))
            QFile::copy(immagini.filePath(nome), cartella_.filePath(QStringLiteral("Immagini/") + nome));
        ScriviSito();
        RisposteTest::Attiva();
        form_ = std::make_unique<Form1>(VersioneZub{5, 0, 6512}, QStringLiteral("-f123456 -a999999"));
        if (form_->Load() != EsitoAvvio::Avviato) std::fprintf(stderr, "the main window did not start\n");
        Pulsante(QStringLiteral("SSCommand_1"))->click();
    }

    Form1& Finestra() { return *form_; }
    QPushButton* Pulsante(const QString& nome) const { return form_->findChild<QPushButton*>(nome); }
    static Form2* Editore() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form2*>(w)) return f;
        return nullptr;
    }
    // Runs the window's events until the refresh passes started so far have run.
    void Assesta(int passaggiPrima) {
        const double fine = OrologioMs() + 2000;
        while (form_->ServiziMappe().Passaggio().Passaggi() <= passaggiPrima && OrologioMs() < fine)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
    }
    int Passaggi() { return form_->ServiziMappe().Passaggio().Passaggi(); }

private:
    void ScriviSito() {
        SitoCliente s;
        Imposta_Default_Cliente(s, QStringLiteral("111111"), QStringLiteral("999999"));
        Dati_Cliente& m = s.MappaCliente;
        m.Risoluzione = QStringLiteral("1024x768");
        m.NumMappe = 1;
        m.Mappe[1].NomeFile = QStringLiteral("mappa1.bmp");
        m.Mappe[1].Width = 1024 * 15;
        m.Mappe[1].Height = 768 * 15;
        m.VisualizzaIcone = 1;
        m.VisualizzaLog = 1;
        m.AudioAttivo = 1;
        m.NumZone = 700;
        m.NumUscite = 250;
        m.NumTelecamere = 250;
        m.NumPuntiAccesso = 250;
        const auto posto = [](auto& e, int i, int colonne) {
            e.Attivo = true;
            e.NumMappa = 1;
            e.PosX = float(300 + 430 * ((i - 1) % colonne));
            e.PosY = float(600 + 560 * ((i - 1) / colonne));
            e.TipoIcona = static_cast<std::int16_t>(i % 4);
        };
        for (int i = 1; i <= 700; ++i) {
            posto(s.ElencoZone[std::size_t(i)], i, 35);
            s.ElencoZone[std::size_t(i)].Descrizione = QStringLiteral("Zona %1").arg(i);
        }
        for (int i = 1; i <= 250; ++i) {
            posto(s.ElencoUscite[std::size_t(i)], i, 25);
            posto(s.ElencoTelecamere[std::size_t(i)], i, 25);
            posto(s.ElencoPuntiAccesso[std::size_t(i)], i, 25);
        }
        const QString numero = QStringLiteral("123456");
        CreaCartellaCliente(numero);
        QImage mappa(1024, 768, QImage::Format_RGB32);
        mappa.fill(Qt::white);
        mappa.save(CartellaCliente(numero) + QStringLiteral("/Disegni/mappa1.bmp"));
        if (!ScriviFileCliente(FileCliente(numero), s).ok)
            std::fprintf(stderr, "the customer was not written\n");
    }

    QTemporaryDir cartella_;
    std::unique_ptr<Form1> form_;
};
