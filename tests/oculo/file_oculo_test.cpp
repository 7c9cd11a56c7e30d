#include "oculo/file_oculo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/temp_program_folder.h"

namespace {

StatoOculo Stato(const QString& account, const QString& camera, int email = 0) {
    StatoOculo s;
    s.NumCliente = account;
    s.NumTelecamera = camera;
    s.RegistraPerEmail = static_cast<uint8_t>(email);
    return s;
}

const QDateTime kQuando(QDate(2024, 3, 7), QTime(9, 5, 4));

TEST(FileOculo, NomiDelleClip) {
    EXPECT_EQ(NomeFileAvi(u"3 "_qs, kQuando), u"C3 _24-03-07_09-05-04.avi");
    EXPECT_EQ(PercorsoCattura(u"/p"_qs, Stato(u"000123"_qs, u"3"_qs, 1), u"a.avi"_qs),
              u"/p/CLIENTE/C000123/Avi/AviTmp/a.avi");
    EXPECT_EQ(PercorsoCattura(u"/p"_qs, Stato(u"000123"_qs, u"3"_qs, 2), u"a.avi"_qs),
              u"/p/CLIENTE/C000123/Avi/a.avi");
}

TEST(FileOculo, AccountECameraInsicuriNonFannoPercorsi) {
    const char* const cattivi[][2] = {{"000123/../x", "3"}, {"", "3"},        {"00012", "3"},
                                      {"000123", "../x"},   {"000123", ".."}, {"000123", "."},
                                      {"000123", "a\\b"}};
    for (const auto& c : cattivi) {
        const StatoOculo s = Stato(QString::fromUtf8(c[0]), QString::fromUtf8(c[1]));
        EXPECT_FALSE(PercorsiOculoValidi(s)) << c[0] << " " << c[1];
        EXPECT_TRUE(PercorsoCattura(u"/p"_qs, s, u"a.avi"_qs).isEmpty());
        EXPECT_TRUE(PercorsoSnapshot(u"/p"_qs, s, kQuando).isEmpty());
    }
    StatoOculo nul = Stato(u"000123"_qs, QString(QChar(0)));
    EXPECT_FALSE(PercorsiOculoValidi(nul));
    EXPECT_TRUE(PercorsiOculoValidi(Stato(u"000123"_qs, u"3 "_qs)));
}

TEST(FileOculo, CartelleAviSoloSeAviEsiste) {
    TempProgramFolder dir;
    const StatoOculo s = Stato(u"000123"_qs, u"3"_qs);
    CreaCartelleAvi(dir.path(), s);
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"CLIENTE"_qs)));
    QDir().mkpath(dir.file(u"CLIENTE/C000123/Avi"_qs));
    CreaCartelleAvi(dir.path(), s);
    EXPECT_TRUE(QFileInfo(dir.file(u"CLIENTE/C000123/Avi/AviTmp"_qs)).isDir());
    EXPECT_TRUE(QFileInfo(dir.file(u"CLIENTE/C000123/Avi/AviMail"_qs)).isDir());
}

TEST(FileOculo, DueSnapshotNelloStessoSecondo) {
    TempProgramFolder dir;
    const StatoOculo s = Stato(u"000123"_qs, u"3"_qs);
    const QString primo = PercorsoSnapshot(dir.path(), s, kQuando);
    EXPECT_EQ(primo, dir.file(u"CLIENTE/C000123/SnapShot/C3_24-03-07_09-05-04.jpg"_qs));
    dir.write(u"CLIENTE/C000123/SnapShot/C3_24-03-07_09-05-04.jpg"_qs, "x");
    EXPECT_EQ(PercorsoSnapshot(dir.path(), s, kQuando),
              dir.file(u"CLIENTE/C000123/SnapShot/C3_24-03-07_09-05-04_2.jpg"_qs));
    dir.write(u"CLIENTE/C000123/SnapShot/C3_24-03-07_09-05-04_2.jpg"_qs, "x");
    EXPECT_TRUE(PercorsoSnapshot(dir.path(), s, kQuando).endsWith(u"_3.jpg"));
}

TEST(FileOculo, LaClipPassaInAviMailIntera) {
    TempProgramFolder dir;
    const StatoOculo s = Stato(u"000123"_qs, u"3"_qs, 1);
    dir.write(u"CLIENTE/C000123/Avi/AviTmp/c.avi"_qs, "clip");
    dir.write(u"CLIENTE/C000123/Avi/AviMail/c.avi"_qs, "old");
    EXPECT_TRUE(SpostaInAviMail(dir.path(), s, u"c.avi"_qs));
    EXPECT_EQ(dir.read(u"CLIENTE/C000123/Avi/AviMail/c.avi"_qs), "clip");
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"CLIENTE/C000123/Avi/AviTmp/c.avi"_qs)));
    EXPECT_EQ(QDir(dir.file(u"CLIENTE/C000123/Avi/AviMail"_qs)).entryList(QDir::Files | QDir::Hidden).size(),
              1);
    EXPECT_FALSE(SpostaInAviMail(dir.path(), s, u"c.avi"_qs));  // nothing left to move
}

}  // namespace
