// The sectors tab's layout: one column with names up to 16 configured
// sectors, a grid with tooltips above; the classic rows by the sector bits.
#include "zub/frame/layout_settori.h"

#include <gtest/gtest.h>

namespace {

StatoCliente Configurati(std::initializer_list<int> settori) {
    StatoCliente st;
    for (int s : settori) st.ElencoSettoriAbilitati[++st.NumSettoriAbilitati] = static_cast<std::uint8_t>(s);
    return st;
}

Dati_Cliente Nomi() {
    Dati_Cliente m;
    for (int s = 0; s <= kMaxSettori; ++s) m.NomiSettori[std::size_t(s)] = QStringLiteral("N%1").arg(s);
    return m;
}

TEST(LayoutSettori, UnaColonnaFinoASediciPoiUnaGriglia) {
    const Dati_Cliente m = Nomi();
    StatoCliente sedici;
    for (int s = 1; s <= 16; ++s) sedici.ElencoSettoriAbilitati[++sedici.NumSettoriAbilitati] = uint8_t(s);
    const PannelloSettori colonna = CalcolaPannelloSettori(sedici, m);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(colonna.pannelli[std::size_t(i)].visibile);
        EXPECT_EQ(colonna.pannelli[std::size_t(i)].posto, QPoint(60, 60 + 480 * i));
        EXPECT_FALSE(colonna.pannelli[std::size_t(i)].tooltip.has_value());
        EXPECT_TRUE(colonna.etichette[std::size_t(i)].visibile);
        EXPECT_EQ(colonna.etichette[std::size_t(i)].posto, QPoint(480, 60 + 480 * i));
        EXPECT_EQ(colonna.etichette[std::size_t(i)].testo, QStringLiteral("N%1").arg(i + 1));
    }
    EXPECT_EQ(colonna.pannelli[15].posto.y(), 7260);
    EXPECT_FALSE(colonna.pannelli[16].visibile);

    StatoCliente diciassette = sedici;
    diciassette.ElencoSettoriAbilitati[++diciassette.NumSettoriAbilitati] = 17;
    const PannelloSettori griglia = CalcolaPannelloSettori(diciassette, m);
    const int lefts[] = {60, 480, 900, 1320};
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(griglia.pannelli[std::size_t(i)].posto, QPoint(lefts[i % 4], 60 + 480 * (i / 4)));
        EXPECT_EQ(griglia.pannelli[std::size_t(i)].tooltip,
                  std::optional<QString>(QStringLiteral("N%1").arg(i + 1)));
    }
    for (const auto& e : griglia.etichette) EXPECT_FALSE(e.visibile);
}

TEST(LayoutSettori, NellOrdineDellElencoESenzaSettoriInesistenti) {
    const PannelloSettori p = CalcolaPannelloSettori(Configurati({3, 7, 40}), Nomi());
    EXPECT_EQ(p.pannelli[2].posto, QPoint(60, 60));
    EXPECT_EQ(p.pannelli[6].posto, QPoint(60, 540));
    EXPECT_EQ(p.pannelli[39].posto, QPoint(60, 1020));
    EXPECT_EQ(p.etichette[0].testo, QStringLiteral("N3"));
    EXPECT_EQ(p.etichette[1].testo, QStringLiteral("N7"));
    EXPECT_EQ(p.etichette[2].testo, QStringLiteral("N40"));
    int visibili = 0;
    for (const auto& pannello : p.pannelli) visibili += pannello.visibile;
    EXPECT_EQ(visibili, 3);

    // A damaged list: entries 0 and 200 have no panel, and nothing else moves.
    const PannelloSettori d = CalcolaPannelloSettori(Configurati({0, 5, 200}), Nomi());
    EXPECT_TRUE(d.pannelli[4].visibile);
    EXPECT_EQ(d.pannelli[4].posto, QPoint(60, 540));
}

TEST(LayoutSettori, RigheClassichePerIBitDelByteZero) {
    struct Caso {
        uint8_t bit;
        const char* nome0;
        const char* visibili;  // rows 0..4
        bool stato0;           // row 0 gets " -- "
    };
    const Caso casi[] = {
        {0x06, "", "01100", false}, {0x06, "Casa", "11100", false}, {0x1F, "", "11111", true},
        {0x00, "", "00000", false}, {0xE0, "", "00000", false},  // bits above the five rows count for none
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.visibili);
        Dati_Cliente m = Nomi();
        m.NomiSettori[0] = QString::fromUtf8(c.nome0);
        m.SettoriAbilitati[0] = c.bit;
        const RigheSettoriClassici r = CalcolaRigheSettoriClassici(m);
        QString visibili;
        for (const auto& riga : r.righe) visibili += riga.visibile ? u'1' : u'0';
        EXPECT_EQ(visibili, QString::fromLatin1(c.visibili));
        EXPECT_EQ(r.righe[0].stato.has_value(), c.stato0);
        if (r.righe[1].visibile) {
            EXPECT_EQ(r.righe[1].stato, std::optional<QString>(QStringLiteral(" -- ")));
            EXPECT_EQ(r.righe[1].nome, QStringLiteral("N1"));
        }
        if (*c.nome0 && !(c.bit & 1)) {
            EXPECT_EQ(r.righe[0].nome, QString::fromUtf8(c.nome0));
        }
    }
}

}  // namespace
