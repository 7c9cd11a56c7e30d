#include "zub/maps/icone_mappa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QImageWriter>

#include "support/temp_program_folder.h"
#include "zub/maps/icone/disegno_icone.h"

namespace {

// An icon of one colour, so a test sees which file was read.
void ScriviIcona(const QString& file, const QColor& colore, int lato = 32) {
    QImage i(lato, lato, QImage::Format_ARGB32);
    i.fill(colore);
    ASSERT_TRUE(QImageWriter(file, "ico").write(i)) << file.toStdString();
}

QColor Colore(const QImage* icona) { return icona ? icona->pixelColor(16, 16) : QColor(); }

}  // namespace

TEST(IconeMappa, FindsTheNameThenTheFallbackWithoutRegardToCase) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, QColor>> file;  // in Icon/
        const char* prefisso;
        int tipo, stato, angolo;
        QColor atteso;  // invalid: no icon
    };
    const Caso casi[] = {
        {"the name", {{"sens3-2-90.ico", Qt::red}, {"default-2-0.ico", Qt::blue}}, "sens", 3, 2, 90, Qt::red},
        {"the fallback of the same state",
         {{"default-2-0.ico", Qt::blue}, {"default-1-0.ico", Qt::green}},
         "sens",
         3,
         2,
         90,
         Qt::blue},
        {"another case", {{"SENS3-2-90.ICO", Qt::red}}, "sens", 3, 2, 90, Qt::red},
        {"a negative number keeps its sign", {{"out0-2--45.ico", Qt::red}}, "out", 0, 2, -45, Qt::red},
        {"both missing", {{"sens3-1-90.ico", Qt::red}}, "sens", 3, 2, 90, QColor()},
        {"a rotation of a damaged record",
         {{"sens3-2-90.ico", Qt::red}, {"default-2-0.ico", Qt::blue}},
         "sens",
         3,
         2,
         91,
         Qt::blue},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempProgramFolder dir;
        QDir().mkpath(dir.file("Icon"));
        for (const auto& [nome, colore] : c.file)
            ScriviIcona(dir.file(QStringLiteral("Icon/") + nome), colore);
        IconeMappa icone(dir.file("Icon"));
        const QImage* icona = icone.Icona(QLatin1String(c.prefisso), c.tipo, c.stato, c.angolo);
        EXPECT_EQ(icona != nullptr, c.atteso.isValid());
        if (icona) {
            EXPECT_EQ(Colore(icona), c.atteso);
        }
    }
}

// Decoded once and kept: a file changed or removed afterwards is not read again.
TEST(IconeMappa, ReadsEachFileOnce) {
    TempProgramFolder dir;
    QDir().mkpath(dir.file("Icon"));
    ScriviIcona(dir.file("Icon/sens1-0-0.ico"), Qt::red, 24);
    IconeMappa icone(dir.file("Icon"));
    const QImage* prima = icone.Icona(QStringLiteral("sens"), 1, 0, 0);
    ASSERT_NE(prima, nullptr);
    EXPECT_EQ(prima->size(), QSize(24, 24));
    ASSERT_TRUE(QFile::remove(dir.file("Icon/sens1-0-0.ico")));
    EXPECT_EQ(icone.Icona(QStringLiteral("sens"), 1, 0, 0), prima);
    // A name found missing stays missing.
    EXPECT_EQ(icone.Icona(QStringLiteral("cam"), 1, 0, 0), nullptr);
    ScriviIcona(dir.file("Icon/cam1-0-0.ico"), Qt::red);
    EXPECT_EQ(icone.Icona(QStringLiteral("cam"), 1, 0, 0), nullptr);
}

// The build draws every name the map can ask for.
TEST(IconeMappa, TheBuiltSetHoldsEveryName) {
    const QDir dir(QStringLiteral(ZUB_PROGRAM_DIR "/Icon"));
    int letti = 0;
    for (const FamigliaIcone& f : FamiglieIcone())
        for (int tipo = 1; tipo <= f.tipi; ++tipo)
            for (int stato = 0; stato < f.stati; ++stato)
                for (int angolo : AngoliIcone()) {
                    if (f.genere == GenereIcona::Predefinita && angolo != 0) continue;
                    const QString nome = NomeFileIcona(f, tipo, stato, angolo);
                    QImageReader lettore(dir.filePath(nome), "ico");
                    const QImage icona = lettore.read();
                    ASSERT_FALSE(icona.isNull()) << nome.toStdString();
                    EXPECT_EQ(icona.size(), QSize(32, 32)) << nome.toStdString();
                    EXPECT_TRUE(icona.hasAlphaChannel()) << nome.toStdString();
                    // Transparent at the corners, the shape in the middle.
                    EXPECT_EQ(icona.pixelColor(0, 0).alpha(), 0) << nome.toStdString();
                    ++letti;
                }
    EXPECT_EQ(letti, 11 * 5 * 8 + 9 * 3 * 8 + 6 * 8 + 4 * 5 * 8 + 5);
}

// The state colours of the zones, outputs and access points, and a turn that shows.
TEST(DisegnoIcone, StateColoursAndTurn) {
    struct Caso {
        GenereIcona genere;
        int stato;
        QColor colore;
    };
    const Caso casi[] = {
        {GenereIcona::Zona, 0, QColor(192, 192, 192)},
        {GenereIcona::Zona, 1, QColor(0, 255, 0)},
        {GenereIcona::Zona, 2, QColor(255, 0, 0)},
        {GenereIcona::Zona, 3, QColor(255, 255, 0)},
        {GenereIcona::Zona, 4, QColor(255, 0, 255)},
        {GenereIcona::Uscita, 2, QColor(255, 0, 0)},
        {GenereIcona::PuntoAccesso, 0, QColor(224, 224, 224)},
        {GenereIcona::PuntoAccesso, 3, QColor(56, 123, 248)},
    };
    for (const Caso& c : casi) {
        const QImage icona = DisegnaIcona(c.genere, 1, c.stato, 0);
        // Inside the shape, beside the type's mark.
        EXPECT_EQ(icona.pixelColor(16, 24), c.colore) << int(c.genere) << " " << c.stato;
    }
    EXPECT_NE(DisegnaIcona(GenereIcona::Zona, 1, 0, 0), DisegnaIcona(GenereIcona::Zona, 1, 0, 90));
    EXPECT_NE(DisegnaIcona(GenereIcona::Zona, 1, 0, 0), DisegnaIcona(GenereIcona::Zona, 2, 0, 0));
}
