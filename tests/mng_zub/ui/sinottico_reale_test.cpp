// The board over two real zub started by the start button, each logged in by
// itself to its own panel_peer program over TCP on 127.0.0.1.
#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include "../qstring_print.h"
#include "frm_sinottico_fixture.h"
#include "support/peer_programma.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"

namespace {

class SinotticoReale : public FormSinottico {
protected:
    SinotticoReale() { manuale = false; }
    void SetUp() override {
        FormSinottico::SetUp();
        QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_zub.txt"), cartella.file("Lingua/it_zub.txt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZUB_PROGRAM_DIR "/zub"), cartella.file("zub")));
        qputenv("ZUB_TEST_ANSWERS", "");
        // Every refresh is checked as it ends.
        QObject::connect(form->TimerSinotico, &ZubTimer::timeout, form.get(), [this] { ControllaRighe(); });
    }
    void TearDown() override {
        Chiudi();
        qunsetenv("ZUB_TEST_ANSWERS");
        FormSinottico::TearDown();
    }
    // A customer of its own peer, started through the record view and the start button.
    void Lancia(const char* account, PeerProgramma& peer) {
        if (!QFileInfo::exists(CartellaCliente(QLatin1String(account)))) {
            ASSERT_TRUE(CreaCartellaCliente(QLatin1String(account)).ok);
        }
        ASSERT_TRUE(
            ScriviFileCliente(FileCliente(QLatin1String(account)), SitoLogonAutomatico(peer.porta())).ok);
        const QList<QListWidgetItem*> voci =
            form->ListaClienti->findItems(QLatin1String(account), Qt::MatchStartsWith);
        ASSERT_EQ(voci.size(), 1);
        form->ListaClienti->setCurrentItem(voci[0]);
        form->ListaClienti_Click();
        form->Password->setText(QStringLiteral("111111"));
        form->btnZub_Click();
    }
    // Our zub are the processes that run the copy in this test's program folder.
    QList<pid_t> PidZub() const {
        QList<pid_t> pid;
        const QString programma = QFileInfo(cartella.file("zub")).canonicalFilePath();
        for (const QString& n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool numero = false;
            const int p = n.toInt(&numero);
            if (numero && QFileInfo(QStringLiteral("/proc/%1/exe").arg(p)).symLinkTarget() == programma)
                pid << p;
        }
        return pid;
    }
    // Both zub end; each deletes its status file as it does when it closes.
    void Chiudi() {
        for (pid_t p : PidZub()) ::kill(p, SIGKILL);
        Attendi(10000, [&] { return PidZub().isEmpty(); });
        for (const char* a : {"000101", "000103"})
            QFile::remove(cartella.file(QStringLiteral("Info_ZUB/C%1.mginf").arg(QLatin1String(a))));
    }
    bool Attendi(int ms, const std::function<bool()>& fatto) {
        const QDeadlineTimer scadenza(ms);
        while (!fatto()) {
            if (scadenza.hasExpired()) return false;
            Gira(50);
        }
        return true;
    }
    bool InLinea(const char* account) const {
        return cartella.read(QStringLiteral("Info_ZUB/C%1.mginf").arg(QLatin1String(account)))
            .startsWith("-L1 ");
    }
    QString Nome(const QString& account) const { return account == u"000101" ? "Rossi" : "Bianchi"; }
    // zub goes on line once and stays: a row that shows "on line" belongs to an account whose file says so.
    void ControllaRighe() {
        ++refresh;
        for (int r = 1; r < form->MSFlexGrid1->rowCount(); ++r) {
            const QString account = Testo(r, 1);
            EXPECT_EQ(Testo(r, 0), Nome(account)) << "refresh " << refresh;
            if (Testo(r, 2) == form->Testi[32]) {
                EXPECT_TRUE(InLinea(account.toLatin1().constData()))
                    << account.toStdString() << " refresh " << refresh;
            }
        }
    }
    bool RigaInLinea(int r, const char* account) const {
        return form->MSFlexGrid1->rowCount() > r && Testo(r, 1) == QLatin1String(account) &&
               Testo(r, 2) == form->Testi[32];
    }

    int refresh = 0;
};

TEST_F(SinotticoReale, TheBoardFollowsEachZubUnderItsOwnName) {
    PeerProgramma peer[4];
    for (PeerProgramma& p : peer) ASSERT_TRUE(p.Avvia());
    Lancia("000101", peer[0]);
    Lancia("000103", peer[1]);
    form->CmdSinotico->click();
    ASSERT_TRUE(Attendi(60000, [&] { return InLinea("000101") && InLinea("000103"); }));
    EXPECT_TRUE(Attendi(6000, [&] { return RigaInLinea(1, "000101") && RigaInLinea(2, "000103"); }));
    EXPECT_EQ(Sfondo(1, 2), QColor(255, 0, 0));

    // The request is taken and deleted by that zub at its next check.
    DoppioClic(1, 0);
    ASSERT_TRUE(QFile::exists(cartella.file("Info_ZUB/C000101.mg0")));
    EXPECT_TRUE(Attendi(15000, [&] { return !QFile::exists(cartella.file("Info_ZUB/C000101.mg0")); }));

    Chiudi();
    EXPECT_TRUE(Attendi(6000, [&] { return form->MSFlexGrid1->rowCount() == 1; }));
    // Started again in the other order: 000103 first takes row 1, then gives it back.
    Lancia("000103", peer[2]);
    ASSERT_TRUE(Attendi(60000, [&] { return RigaInLinea(1, "000103"); }));
    Lancia("000101", peer[3]);
    EXPECT_TRUE(Attendi(60000, [&] { return RigaInLinea(1, "000101") && RigaInLinea(2, "000103"); }));
    EXPECT_GT(refresh, 5);
}

}  // namespace
