#include "zub/editors/copia_immagine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/disco_pieno.h"

namespace {

class CopiaImmagineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Percorso(const char* nome) const { return dir.filePath(QString::fromLatin1(nome)); }
    void Scrivi(const char* nome, const QByteArray& dati) const {
        QDir().mkpath(QFileInfo(Percorso(nome)).path());
        QFile f(Percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    QByteArray Leggi(const char* nome) const {
        QFile f(Percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList Disegni() const { return QDir(Percorso("Disegni")).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(CopiaImmagineTest, TheChosenFileReplacesTheOldPictureWhole) {
    Scrivi("scelta.bmp", "nuova");
    Scrivi("Disegni/m.bmp", "vecchia");
    const EsitoCopiaImmagine e = CopiaImmagine(Percorso("scelta.bmp"), Percorso("Disegni/m.bmp"));
    EXPECT_TRUE(e.ok) << e.errore.toStdString();
    EXPECT_TRUE(e.copiata);
    EXPECT_EQ(Leggi("Disegni/m.bmp"), "nuova");
    EXPECT_EQ(Disegni(), QStringList{"m.bmp"}) << "no temporary file left";
}

TEST_F(CopiaImmagineTest, TheDestinationItselfKeepsItsBytes) {
    Scrivi("Disegni/m.bmp", "immagine");
    const EsitoCopiaImmagine e = CopiaImmagine(Percorso("Disegni/m.bmp"), Percorso("Disegni/m.bmp"));
    EXPECT_TRUE(e.ok);
    EXPECT_FALSE(e.copiata);
    EXPECT_EQ(Leggi("Disegni/m.bmp"), "immagine");
    // The same file reached by another path.
    EXPECT_FALSE(CopiaImmagine(Percorso("Disegni/../Disegni/m.bmp"), Percorso("Disegni/m.bmp")).copiata);
    EXPECT_EQ(Leggi("Disegni/m.bmp"), "immagine");
}

TEST_F(CopiaImmagineTest, AFailedCopySaysWhyAndLeavesTheOldPicture) {
    Scrivi("scelta.bmp", "nuova");
    EsitoCopiaImmagine e = CopiaImmagine(Percorso("scelta.bmp"), Percorso("Manca/m.bmp"));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.errore.contains("m.bmp")) << e.errore.toStdString();

    e = CopiaImmagine(Percorso("assente.bmp"), Percorso("Disegni/m.bmp"));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.errore.contains("assente.bmp"));

    Scrivi("Disegni/m.bmp", "vecchia");
    if (geteuid() != 0) {
        QFile::setPermissions(Percorso("Disegni"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        e = CopiaImmagine(Percorso("scelta.bmp"), Percorso("Disegni/m.bmp"));
        QFile::setPermissions(Percorso("Disegni"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(e.ok) << "a folder that is not writable";
        EXPECT_EQ(Leggi("Disegni/m.bmp"), "vecchia");
    }
}

TEST_F(CopiaImmagineTest, AFullDiskLeavesTheOldPicture) {
    Scrivi("scelta.bmp", QByteArray(64 * 1024, 'n'));
    Scrivi("Disegni/m.bmp", "vecchia");
    const std::string esito = ConFileLimitati(1024, [&] {
        const EsitoCopiaImmagine e = CopiaImmagine(Percorso("scelta.bmp"), Percorso("Disegni/m.bmp"));
        return std::string(e.ok ? "ok" : "failed");
    });
    EXPECT_EQ(esito, "failed");
    EXPECT_EQ(Leggi("Disegni/m.bmp"), "vecchia");
    EXPECT_EQ(Disegni(), QStringList{"m.bmp"});
}

}  // namespace
