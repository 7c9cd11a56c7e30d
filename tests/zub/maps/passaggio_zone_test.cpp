// The zone marks as the refresh pass draws them, with the built icon set.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "banco_passaggio.h"

using passaggio::Banco;

namespace {

const QColor kArgento(192, 192, 192);

// The program's icons of zone type 1 and the fallbacks, in the test's program folder.
void CopiaIcone(Banco& b) {
    const QDir icone(QStringLiteral(ZUB_PROGRAM_DIR "/Icon"));
    QDir().mkpath(b.cartella.file("Icon"));
    for (const QString& nome :
         icone.entryList({QStringLiteral("sens1-*"), QStringLiteral("default*")}, QDir::Files))
        QFile::copy(icone.filePath(nome), b.cartella.file(QStringLiteral("Icon/") + nome));
}

// Twenty zones on map 1, four rows of five, 1500 twips apart.
QPointF Posto(int z) { return QPointF(1500.0 * (1 + (z - 1) % 5), 1500.0 * (1 + (z - 1) / 5)); }

QColor A(const QImage& i, QPointF twip) { return i.pixelColor(int(twip.x() / 15), int(twip.y() / 15)); }

}  // namespace

// Off line and in placement mode every zone is drawn in the neutral state:
// the silver icon of state 0, or the silver box of state 8.
TEST(ZoneSullaMappa, OffLineAndInPlacementModeEveryZoneIsNeutral) {
    struct Caso {
        const char* nome;
        bool icone, posizionamento;
        QPointF sonda;  // from the zone's centre, in twips: clear of the type mark and the number
    };
    const Caso casi[] = {
        {"icons off line", true, false, {0, 105}},
        {"symbols off line", false, false, {150, 75}},
        {"icons in placement mode", true, true, {0, 105}},
        {"symbols in placement mode", false, true, {150, 75}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        CopiaIcone(b);
        b.vista.DimensioniStrati(QSize(1024, 768));
        b.m().NumZone = 20;
        b.m().VisualizzaIcone = c.icone ? 1 : 0;
        for (int z = 1; z <= 20; ++z) {
            Banco::Posa(Cliente().ElencoZone[static_cast<std::size_t>(z)], float(Posto(z).x()),
                        float(Posto(z).y()));
            // Live states that a neutral mark must not show.
            b.t().stato_zone[z] = 1;
            b.t().stato_allarme_zone[z] = z % 2;
        }
        if (c.posizionamento) {
            b.Login();
            b.stato.ModalitaPosizionamento = true;
        }
        b.Passaggio();
        for (int z = 1; z <= 20; ++z)
            EXPECT_EQ(A(*b.Strato(1), Posto(z) + c.sonda), kArgento) << "zone " << z;
    }
}

// Placement mode while logged in: the bubbles show every condition, and no
// twin moves, neither a zone's own nor that of the zone its mark stands for.
TEST(ZoneSullaMappa, PlacementModeWritesNoTwin) {
    Banco b;
    CopiaIcone(b);
    b.vista.DimensioniStrati(QSize(1024, 768));
    StatoTabelle& t = b.t();
    for (int z = 1; z <= 10; ++z) {
        Dati_Zona_Oc& zona = Cliente().ElencoZone[static_cast<std::size_t>(z)];
        Banco::Posa(zona, float(Posto(z).x()), float(Posto(z).y()));
        zona.BoxMessaggi = true;
        Cliente().MessaggiZone[static_cast<std::size_t>(z)].Byte.fill(1);
    }
    Cliente().ElencoZone[2].NumeroAssociato = 9;
    b.Login();
    b.stato.ModalitaPosizionamento = true;
    // Conditions that start, then end, across three passes.
    for (const uint8_t v : {uint8_t(1), uint8_t(1), uint8_t(0)}) {
        for (int z = 1; z <= 10; ++z)
            for (auto tabella : {&StatoTabelle::stato_battb_zone, &StatoTabelle::stato_sopravv_zone,
                                 &StatoTabelle::stato_antimask_zone, &StatoTabelle::stato_anomalia_zone,
                                 &StatoTabelle::stato_disqualifica_zone,
                                 &StatoTabelle::stato_lentisporche_zone, &StatoTabelle::stato_attiva_zone})
                (t.*tabella)[z] = v;
        const StatoTabelle prima = t;
        b.Passaggio();
        EXPECT_EQ(std::memcmp(&prima, &t, sizeof t), 0);
    }
}

// A zone out of use shows no bubble, so its low-battery row is forgotten.
TEST(ZoneSullaMappa, AZoneOutOfUseForgetsItsLowBatteryRow) {
    Banco b;
    Banco::Posa(Cliente().ElencoZone[3], 3000, 3000);
    b.t().stato_battb_zone[3] = 1;
    b.stato.BatteriaBassaMostrata[3] = true;
    b.stato.BatteriaBassaMostrata[4] = true;
    b.stato.BatteriaBassaMostrata[11] = true;  // beyond NumZone
    b.Login();
    b.Passaggio();
    EXPECT_TRUE(b.stato.BatteriaBassaMostrata[3]);
    EXPECT_FALSE(b.stato.BatteriaBassaMostrata[4]);
    EXPECT_FALSE(b.stato.BatteriaBassaMostrata[11]);
}
