#include "zub/maps/immagine_mappa.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "support/immagini_prova.h"

namespace {

class ImmagineMappaTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Scrivi(const char* nome, const QByteArray& dati) const {
        const QString p = dir.filePath(QString::fromLatin1(nome));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return p;
    }
};

TEST_F(ImmagineMappaTest, BmpAndJpegAreReadWithTheirOwnSize) {
    for (const char* formato : {"BMP", "JPEG"}) {
        const ImmagineMappa m = LeggiImmagineMappa(Scrivi(formato, ImmagineProva(QSize(120, 80), formato)));
        ASSERT_TRUE(m.ok()) << formato << m.errore.toStdString();
        EXPECT_EQ(m.immagine.size(), QSize(120, 80)) << formato;
    }
}

TEST_F(ImmagineMappaTest, WhatIsNoPictureGivesNone) {
    const QByteArray bmp = ImmagineProva(QSize(60, 60), "BMP");
    for (const auto& [nome, dati] :
         {std::pair{"testo.jpg", QByteArray("non sono una foto\n")}, std::pair{"tronca.bmp", bmp.left(40)},
          std::pair{"vuota.bmp", QByteArray()}})
        EXPECT_FALSE(LeggiImmagineMappa(Scrivi(nome, dati)).ok()) << nome;
    EXPECT_FALSE(LeggiImmagineMappa(dir.filePath("assente.bmp")).ok());
    EXPECT_FALSE(LeggiImmagineMappa(dir.path()).ok()) << "a folder";
}

TEST_F(ImmagineMappaTest, APictureWiderThanSixteenBitsOfTwipsIsScaledDown) {
    const ImmagineMappa m = LeggiImmagineMappa(Scrivi("grande.bmp", ImmagineProva(QSize(3000, 1500), "BMP")));
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.immagine.size(), QSize(2184, 1092));
    EXPECT_LE(m.immagine.width() * 15, 32767);
    const ImmagineMappa striscia =
        LeggiImmagineMappa(Scrivi("striscia.bmp", ImmagineProva(QSize(5000, 1), "BMP")));
    ASSERT_TRUE(striscia.ok());
    EXPECT_EQ(striscia.immagine.size(), QSize(2184, 1));
}

TEST_F(ImmagineMappaTest, AMetafileIsConvertedByWmf2gd) {
    const QString wmf = Scrivi("pianta.wmf", MetafileProva());
    const ImmagineMappa m = LeggiImmagineMappa(wmf);
    ASSERT_TRUE(m.ok()) << m.errore.toStdString();
    EXPECT_EQ(m.immagine.size(), QSize(75, 37));
    EXPECT_EQ(QColor(m.immagine.pixel(40, 18)), QColor(Qt::red));
    // The mark decides too, whatever the name.
    EXPECT_TRUE(LeggiImmagineMappa(Scrivi("pianta.dat", MetafileProva())).ok());
    EXPECT_FALSE(LeggiImmagineMappa(Scrivi("falsa.wmf", "non un metafile")).ok());
}

TEST_F(ImmagineMappaTest, WithoutTheConverterAMetafileIsUnreadable) {
    const QString wmf = Scrivi("pianta.wmf", MetafileProva());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit());
    const ImmagineMappa m = LeggiImmagineMappa(wmf);
    qputenv("PATH", path);
    EXPECT_FALSE(m.ok());
    EXPECT_TRUE(m.errore.contains("wmf2gd"));
}

}  // namespace
