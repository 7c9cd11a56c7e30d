// The operator codes' rows as plain values.
#include "zub/editors/codici_operatore.h"

#include <gtest/gtest.h>

namespace {

TEST(CodiciOperatore, TheCountTextGivesTheRowsShown) {
    struct Caso {
        const char* testo;
        std::optional<int> righe;
    };
    for (const Caso& k :
         {Caso{"3", 3}, Caso{"0", 0}, Caso{"20", 20}, Caso{"21", std::nullopt}, Caso{"25", std::nullopt},
          Caso{"2", 2}, Caso{"x", 0}, Caso{"-4", 0}, Caso{"7a", 7}}) {
        EXPECT_EQ(RigheDelConteggio(QString::fromLatin1(k.testo)), k.righe) << k.testo;
    }
}

TEST(CodiciOperatore, LoadAndStoreKeepTheCodesAboveTheCount) {
    Dati_Codici_Operatore d;
    d.NumCodici = 25;
    for (int n = 1; n <= 20; ++n) {
        d.Codici[std::size_t(n)] = QStringLiteral("%1").arg(100000 + n);
        d.Nomi[std::size_t(n)] = QStringLiteral("op%1").arg(n);
    }
    ControlliImpostazioni c;
    EXPECT_EQ(Carica_Codici_Operatore(d, c), 20) << "a stored count above 20 loads as 20";
    EXPECT_EQ(c.NumCodOpAbil, QStringLiteral("20"));
    d.NumCodici = -3;
    ControlliImpostazioni vuoti;
    EXPECT_EQ(Carica_Codici_Operatore(d, vuoti), 0);
    EXPECT_EQ(vuoti.CodiceOP[0], QString()) << "rows above the count keep empty boxes";

    d.NumCodici = 5;
    ControlliImpostazioni r;
    ASSERT_EQ(Carica_Codici_Operatore(d, r), 5);
    r.NumCodOpAbil = QStringLiteral("3");
    r.CodiceOP[0] = QStringLiteral("654321");
    Salva_Codici_Operatore(r, 3, d);
    EXPECT_EQ(d.NumCodici, 3);
    EXPECT_EQ(d.Codici[1], QStringLiteral("654321"));
    EXPECT_EQ(d.Codici[4], QStringLiteral("100004")) << "codes above the count stay in the table";

    // A count box that is no whole number 0..20 stores the rows shown.
    for (const char* testo : {"25", "", "3x", "2.5x"}) {
        r.NumCodOpAbil = QString::fromLatin1(testo);
        Salva_Codici_Operatore(r, 2, d);
        EXPECT_EQ(d.NumCodici, 2) << testo;
    }
}

TEST(CodiciOperatore, TheCheckOfARowAndOfTheYesClose) {
    ControlliImpostazioni c;
    c.CodiceOP[0] = QStringLiteral("111111");
    c.CodiceOP[1] = QStringLiteral("22222");
    c.CodiceOP[2] = QStringLiteral("111111");
    c.CodiceOP[3] = QStringLiteral("333333");
    c.CodiceOP[4] = QStringLiteral("333333");  // hidden when 4 rows are shown
    EXPECT_EQ(ControllaCodiceOperatore(c, 4, 0), EsitoCodice::Duplicato);
    EXPECT_EQ(ControllaCodiceOperatore(c, 4, 1), EsitoCodice::NonSeiCifre);
    EXPECT_EQ(ControllaCodiceOperatore(c, 4, 3), EsitoCodice::Valido) << "a hidden row does not count";
    EXPECT_EQ(ControllaCodiceOperatore(c, 5, 3), EsitoCodice::Duplicato);
    c.CodiceOP[5] = QStringLiteral("12a456");
    EXPECT_EQ(ControllaCodiceOperatore(c, 6, 5), EsitoCodice::NonSeiCifre);

    EXPECT_EQ(PrimaRigaNonValida(c, 1), std::nullopt);
    EXPECT_EQ(PrimaRigaNonValida(c, 4), 1);
    c.CodiceOP[1] = QStringLiteral("222222");
    c.CodiceOP[4].clear();
    EXPECT_EQ(PrimaRigaNonValida(c, 4), std::nullopt);
    EXPECT_EQ(PrimaRigaNonValida(c, 5), 4) << "an enabled empty code";
    EXPECT_EQ(PrimaRigaNonValida(c, 0), std::nullopt);
}

}  // namespace
