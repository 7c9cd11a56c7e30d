#include "common/scrittura_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>

#include "support/disco_pieno.h"

namespace {

const QByteArray kGrande(300 * 1024, 'x');

std::string Leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(missing)");
}

// Both limits: a write that crosses the limit is short and says nothing; the
// helper must still come back with the system's reason.
struct Limite {
    const char* nome;
    int errore;
    const char* testo;
};

class ScritturaFile : public ::testing::TestWithParam<Limite> {
protected:
    // Runs the step under the limit of the case; false when the system refuses it.
    bool Sotto(const std::function<std::string()>& passo, std::string& esito) {
        if (GetParam().errore == EFBIG) {
            esito = ConFileLimitati(64 * 1024, passo);
            return true;
        }
        const auto suDisco = SuDiscoPiccolo(dir_.path(), 64 * 1024, passo);
        if (!suDisco) return false;
        esito = *suDisco;
        return true;
    }
    QString File(const char* nome) const { return dir_.filePath(QString::fromLatin1(nome)); }

    QTemporaryDir dir_;
};

TEST_P(ScritturaFile, AShortWriteTellsTheSystemsReason) {
    const QString percorso = File("dati.bin");
    std::string esito;
    const bool fatto = Sotto(
        [&] {
            const int fd = ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CREAT, 0644);
            const int errore = ScriviTutto(fd, kGrande);
            QFile file(percorso + ".qt");
            file.open(QIODevice::WriteOnly);
            return std::to_string(errore) + '|' + ScriviTuttoFile(file, kGrande).toStdString();
        },
        esito);
    if (!fatto) GTEST_SKIP() << "no small tmpfs here";
    EXPECT_EQ(esito, std::to_string(GetParam().errore) + '|' + (percorso + ".qt").toStdString() + ": " +
                         GetParam().testo);
}

TEST_P(ScritturaFile, AFailedAppendLeavesTheFileAsItWas) {
    const QString percorso = File("registro.log");
    std::string esito;
    const bool fatto = Sotto(
        [&] {
            QFile file(percorso);
            file.open(QIODevice::WriteOnly | QIODevice::Append);
            const QString prima = AccodaTuttoFile(file, "riga 1\r\n");
            const QString grande = AccodaTuttoFile(file, kGrande);
            const QString dopo = AccodaTuttoFile(file, "riga 2\r\n");
            file.close();
            return prima.toStdString() + '|' + grande.toStdString() + '|' + dopo.toStdString() + '|' +
                   Leggi(percorso);
        },
        esito);
    if (!fatto) GTEST_SKIP() << "no small tmpfs here";
    EXPECT_EQ(esito, "|" + percorso.toStdString() + ": " + GetParam().testo + "||riga 1\r\nriga 2\r\n");
}

TEST_P(ScritturaFile, ASaveFileThatDoesNotFitLeavesTheOldOne) {
    const QString percorso = File("cliente.zub");
    std::string esito;
    const bool fatto = Sotto(
        [&] {
            QFile vecchio(percorso);
            vecchio.open(QIODevice::WriteOnly);
            ScriviTuttoFile(vecchio, "vecchio");
            vecchio.close();
            QSaveFile nuovo(percorso);
            nuovo.open(QIODevice::WriteOnly);
            const QString errore = ScriviTuttoFile(nuovo, kGrande);
            nuovo.cancelWriting();
            nuovo.commit();
            return errore.toStdString() + '|' + Leggi(percorso) + '|' +
                   std::to_string(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size());
        },
        esito);
    if (!fatto) GTEST_SKIP() << "no small tmpfs here";
    EXPECT_EQ(esito, percorso.toStdString() + ": " + GetParam().testo + "|vecchio|1");
}

INSTANTIATE_TEST_SUITE_P(Limiti, ScritturaFile,
                         ::testing::Values(Limite{"FileLimit", EFBIG, "File too large"},
                                           Limite{"SmallTmpfs", ENOSPC, "No space left on device"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(ScritturaFile, EverythingWrittenIsSuccess) {
    QTemporaryDir dir;
    QFile file(dir.filePath("a.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // What Qt still buffers goes first, so the bytes stay in order.
    file.write("primo ");
    EXPECT_EQ(ScriviTuttoFile(file, "secondo"), QString());
    EXPECT_EQ(ScriviTuttoFile(file, QByteArrayView()), QString());
    file.close();
    EXPECT_EQ(Leggi(file.fileName()), "primo secondo");

    QFile chiuso(dir.filePath("b.bin"));
    EXPECT_EQ(ScriviTuttoFile(chiuso, "x"), chiuso.fileName() + QStringLiteral(": Bad file descriptor"));
}

}  // namespace
