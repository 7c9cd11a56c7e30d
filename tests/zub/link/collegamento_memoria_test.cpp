// The event-memory read over the link: the dump for rolt byte for byte, rolt
// started with its command line, and the failures that end the command.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

#include "banco_collegamento.h"

using namespace banco;

namespace {

const QString kDump = QStringLiteral("CLIENTE/C123456/Report/tmp_mem.bin");

bool InstallaRolt(const TempProgramFolder& dir) {
    return QFile::copy(QStringLiteral(ROLT_STAND_IN), dir.file("rolt")) &&
           QFile::setPermissions(dir.file("rolt"),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray ArgomentiRolt(const TempProgramFolder& dir) {
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(dir.file("rolt_args.txt")) && !deadline.hasExpired()) QThread::msleep(10);
    return dir.read("rolt_args.txt");
}

// The dump as the burst's frames make it: the end frame's L - 2, 0x36 and byte 2,
// the first frame's code and bytes 4 to 6, then every frame's data in order.
QByteArray DumpAtteso(const std::vector<LogEntry>& log) {
    std::vector<Bytes> frame;
    for (const LogEntry& e : log)
        if (e.direction == Direction::ToPc && (e.code == 0x89 || (!frame.empty() && e.code == 0x54))) {
            frame.push_back(e.bytes);
            if (e.code == 0x54) break;
        }
    if (frame.size() < 2) return {};
    const Bytes& fine = frame.back();
    QByteArray atteso;
    atteso.append(char(fine[0] - 2)).append(char(0x36)).append(char(fine[2]));
    for (int i = 3; i <= 6; ++i) atteso.append(char(frame[0][i]));
    for (std::size_t f = 0; f + 1 < frame.size(); ++f)
        atteso.append(reinterpret_cast<const char*>(frame[f].data()) + 7, qsizetype(frame[f].size()) - 9);
    return atteso;
}

}  // namespace

TEST(CollegamentoMemoria, TheDumpIsTheBurstByteForByteAndRoltStartsWithItsCommandLine) {
    Banco b;
    ASSERT_TRUE(InstallaRolt(b.cartella));
    b.cartella.write(kDump, "an older dump that is longer than the new one will be, to show it is replaced");
    b.impostazioni.CodiceLingua = QStringLiteral("en");
    ASSERT_TRUE(b.AvviaTcp());
    ASSERT_TRUE(b.OnLine());
    const std::size_t da = b.peer.logSize();
    const std::size_t attese = b.attese.size();
    b.link->RichiediComando(TP_CMD_MEM, 3, 0, Collegamento::kAttesaMemoria);
    ASSERT_TRUE(b.Procedi([&] { return !b.stato().EseguitoComandoManuale; }, 15000, 100));

    // The request from event 3, 1.5 s after the poll stopped.
    const std::vector<Bytes> inviati = b.Inviati(da);
    const auto richiesta =
        std::find_if(inviati.begin(), inviati.end(), [](const Bytes& f) { return f[3] == 0x89; });
    ASSERT_NE(richiesta, inviati.end());
    EXPECT_EQ(Bytes(richiesta->begin() + 3, richiesta->end() - 2), (Bytes{0x89, 7, 0, 0, 0x00, 0x03}));
    EXPECT_NE(std::find(b.attese.begin() + std::ptrdiff_t(attese), b.attese.end(), 1500), b.attese.end());

    const QByteArray atteso = DumpAtteso(b.peer.log(da));
    ASSERT_EQ(atteso.size(), 7 + 20 * 18);  // the peer sends 20 records, in two frames
    EXPECT_EQ(b.cartella.read(kDump), atteso);
    EXPECT_EQ(ArgomentiRolt(b.cartella), QByteArray("-a123456\n-len\n"));
    EXPECT_EQ(b.vista.memorieLette, 1);
    EXPECT_TRUE(b.vista.cmdMEM);
    EXPECT_EQ(b.strumenti.AperturaForm6, 1);
    EXPECT_FALSE(b.timer().TmrNONEseguitoComandoManuale->isEnabled());
    // The poll goes on after the read.
    ASSERT_TRUE(b.Cicli(1));
}

TEST(CollegamentoMemoria, ADumpThatCannotBeWrittenOrARoltThatCannotStartEndsTheCommandWithAMessage) {
    struct Caso {
        const char* nome;
        bool rolt;
        bool reportBloccato;
        int messaggio;
    };
    const Caso casi[] = {
        {"no rolt in the program folder", false, false, 286},
        {"the dump's place is taken by a folder", true, true, 285},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        if (c.rolt) {
            ASSERT_TRUE(InstallaRolt(b.cartella));
        }
        if (c.reportBloccato) {
            ASSERT_TRUE(QDir().mkpath(b.cartella.file(kDump + QStringLiteral("/dentro"))));
        }
        ASSERT_TRUE(b.AvviaTcp());
        ASSERT_TRUE(b.OnLine());
        b.link->RichiediComando(TP_CMD_MEM, 1, 0, Collegamento::kAttesaMemoria);
        ASSERT_TRUE(b.Procedi([&] { return !b.stato().EseguitoComandoManuale; }, 15000, 100));
        EXPECT_TRUE(b.vista.riga.startsWith(ConSpazi(c.messaggio))) << b.vista.riga.toStdString();
        EXPECT_GT(b.vista.riga.size(), ConSpazi(c.messaggio).size()) << "the system's reason follows";
        EXPECT_TRUE(b.vista.imgVisMess);
        EXPECT_TRUE(b.vista.cmdMEM);
        EXPECT_EQ(b.vista.memorieLette, 0);
        EXPECT_EQ(b.strumenti.AperturaForm6, 0);
        EXPECT_FALSE(b.timer().TmrNONEseguitoComandoManuale->isEnabled());
        EXPECT_FALSE(QFileInfo::exists(b.cartella.file("rolt_args.txt")));
        ASSERT_TRUE(b.Cicli(1)) << "the poll goes on at once";
    }
}
