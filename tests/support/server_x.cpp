#include "server_x.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <csignal>
#include <iostream>

namespace {
void FermaProcesso(std::unique_ptr<QProcess>& p) {
    if (!p) return;
    if (p->state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        if (!p->waitForFinished(5000)) {
            ::kill(static_cast<pid_t>(p->processId()), SIGKILL);
            p->waitForFinished(5000);
        }
    }
    p.reset();
}
}  // namespace

ServerX::~ServerX() { Ferma(); }

bool ServerX::Avvia(int larghezza, int altezza, bool conManager) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (xvfb.isEmpty() || (conManager && (openbox.isEmpty() || xprop.isEmpty()))) {
        errore_ = QStringLiteral("Xvfb, openbox or xprop is not installed (tools/deps.sh installs them)");
        mancante_ = true;
        return false;
    }
    // The server picks a free display itself and writes its number once it listens.
    server_ = std::make_unique<QProcess>();
    server_->setStandardErrorFile(QProcess::nullDevice());
    server_->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(larghezza).arg(altezza),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (server_->waitForStarted(5000)) {
        QByteArray numero;
        QElapsedTimer t;
        t.start();
        while (!numero.contains('\n') && t.elapsed() < 20000 && server_->state() == QProcess::Running) {
            server_->waitForReadyRead(100);
            numero += server_->readAllStandardOutput();
        }
        bool ok = false;
        const int n = numero.trimmed().toInt(&ok);
        if (ok && numero.contains('\n')) display_ = QStringLiteral(":%1").arg(n);
    }
    if (display_.isEmpty()) {
        errore_ = QStringLiteral("Xvfb did not start");
        FermaProcesso(server_);
        return false;
    }
    if (!conManager) return true;
    manager_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    manager_->setProcessEnvironment(env);
    manager_->setStandardOutputFile(QProcess::nullDevice());
    manager_->setStandardErrorFile(QProcess::nullDevice());
    manager_->start(openbox, {});
    if (!manager_->waitForStarted(5000) || !AttendiManager()) {
        errore_ = QStringLiteral("openbox did not start");
        Ferma();
        return false;
    }
    return true;
}

// The manager is up once it names its check window on the root window.
bool ServerX::AttendiManager() {
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000 && manager_->state() == QProcess::Running) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        p.setProcessEnvironment(env);
        p.start(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        p.waitForFinished(5000);
        if (p.readAllStandardOutput().contains("window id #")) return true;
        QThread::msleep(50);
    }
    return false;
}

void ServerX::Ferma() {
    FermaProcesso(manager_);
    FermaProcesso(server_);
    display_.clear();
}

void Assesta(QWidget& w) {
    QElapsedTimer t;
    t.start();
    QRect prima;
    qint64 ferma = 0;
    while (t.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        const QRect ora = w.frameGeometry();
        const bool incorniciata = ora != w.geometry() || (w.windowFlags() & Qt::FramelessWindowHint);
        if (ora != prima || !incorniciata) {
            prima = ora;
            ferma = t.elapsed();
        } else if (t.elapsed() - ferma > 300) {
            return;
        }
    }
}

void SalvaSchermo(const char* nome) {
    const QString file = QDir::temp().filePath(QLatin1String(nome));
    if (QGuiApplication::primaryScreen()->grabWindow(0).save(file))
        std::cout << "screenshot: " << file.toStdString() << "\n";
}
