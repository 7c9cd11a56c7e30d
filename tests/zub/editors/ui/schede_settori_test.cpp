#include "zub/editors/ui/schede_settori.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <iostream>

#include "common/lingua.h"
#include "zub/frame/run_state.h"

namespace {

class Schede : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        TestiZub().Svuota();
        ASSERT_TRUE(
            Carica_Lingua(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/") + QLatin1String(GetParam()), TestiZub()));
        schede.Imposta_Testi();
    }
    void TearDown() override { TestiZub().Svuota(); }

    static PaginaSettoriPunti Pagina() {
        PaginaSettoriPunti p;
        for (int s = 0; s <= kMaxSettori; ++s) {
            p.SSChkSettore[s] = s % 3 == 1;
            p.chkAbilAudioSett[s] = s > 0 && s % 2 == 0;
            p.StringaSet[s] = QStringLiteral("Nome %1").arg(s);
        }
        for (int i = 0; i < kZoneSettore; ++i) p.NumPart[i] = QString::number(i % 9);
        p.NumPart[5] = QStringLiteral("abc");
        return p;
    }

    SchedeSettori schede{nullptr};
};

TEST_P(Schede, EveryRowAndZoneBoxCarriesItsNameAndTheCaptionsAreTheMessages) {
    for (int s = 0; s <= kMaxSettori; ++s) {
        EXPECT_EQ(schede.findChild<QCheckBox*>(QStringLiteral("SSChkSettore_%1").arg(s))->text(),
                  QString::number(s));
        EXPECT_TRUE(schede.findChild<QLineEdit*>(QStringLiteral("StringaSet_%1").arg(s)));
        EXPECT_EQ(schede.findChild<QCheckBox*>(QStringLiteral("chkAbilAudioSett_%1").arg(s)) != nullptr,
                  s > 0);
    }
    for (int i = 0; i < kZoneSettore; ++i)
        EXPECT_TRUE(schede.findChild<QLineEdit*>(QStringLiteral("NumPart_%1").arg(i))) << i;
    EXPECT_EQ(schede.tabText(0), Msg(95) + " 0-32");
    EXPECT_EQ(schede.tabText(1), Msg(95) + " 33-64");
    EXPECT_EQ(schede.tabText(2), Msg(53));
    EXPECT_EQ(schede.findChild<QGroupBox*>("frPartAttive2")->title(), Msg(131));
    EXPECT_EQ(schede.findChild<QLabel*>("lblLinee_5")->text(), Msg(94));
    EXPECT_EQ(schede.findChild<QLabel*>("lblPartizione_0")->text(), Msg(95));
    for (int n : {53, 94, 95, 131}) EXPECT_FALSE(Msg(n).isEmpty()) << n;
}

TEST_P(Schede, EachLayoutShowsItsTabsAndRowsAndEveryRowTakesItsValues) {
    const PaginaSettoriPunti p = Pagina();
    for (bool x : {true, false, true}) {
        SCOPED_TRACE(x);
        schede.setCurrentIndex(1);
        schede.Mostra(p, x);
        EXPECT_EQ(schede.currentIndex(), 0);
        EXPECT_TRUE(schede.isTabVisible(0));
        EXPECT_EQ(schede.isTabVisible(1), x);
        EXPECT_EQ(schede.isTabVisible(2), !x);
        for (int s = 0; s <= kMaxSettori; ++s) {
            const bool mostrata = x || s < kRigheSettoriClassici;
            EXPECT_EQ(schede.SSChkSettore[s]->isHidden(), !mostrata) << s;
            EXPECT_EQ(schede.StringaSet[s]->isHidden(), !mostrata) << s;
            if (s > 0) {
                EXPECT_EQ(schede.chkAbilAudioSett[s]->isHidden(), !mostrata) << s;
            }
        }
        // Hidden rows hold their values too, and give them back.
        EXPECT_EQ(schede.Leggi(), p);
    }
}

TEST_P(Schede, ControlsOfATabDoNotOverlapAndTheirCaptionsFit) {
    schede.show();
    for (auto [x, tab] : {std::pair{true, 0}, {true, 1}, {false, 2}}) {
        SCOPED_TRACE(tab);
        schede.Mostra(Pagina(), x);
        schede.setCurrentIndex(tab);
        QApplication::processEvents();
        QWidget* pagina = schede.widget(tab);
        const QString schermata = QDir::temp().filePath(
            QStringLiteral("zub_settori_%1_%2.png").arg(tab).arg(QLatin1String(GetParam())));
        if (schede.grab().save(schermata)) std::cout << "screenshot: " << schermata.toStdString() << "\n";
        std::vector<QWidget*> controlli;
        for (QWidget* w : pagina->findChildren<QWidget*>())
            if (w->isVisible() && !qobject_cast<QGroupBox*>(w)) controlli.push_back(w);
        ASSERT_FALSE(controlli.empty());
        for (std::size_t a = 0; a < controlli.size(); ++a) {
            const QRect ra(controlli[a]->mapTo(pagina, QPoint()), controlli[a]->size());
            EXPECT_TRUE(pagina->rect().contains(ra)) << controlli[a]->objectName().toStdString();
            if (auto* l = qobject_cast<QLabel*>(controlli[a])) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
            }
            if (auto* c = qobject_cast<QCheckBox*>(controlli[a])) {
                EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
            }
            for (std::size_t b = a + 1; b < controlli.size(); ++b) {
                const QRect rb(controlli[b]->mapTo(pagina, QPoint()), controlli[b]->size());
                EXPECT_FALSE(ra.intersects(rb)) << controlli[a]->objectName().toStdString() << " and "
                                                << controlli[b]->objectName().toStdString();
            }
        }
    }
    const QSize dimensione = schede.sizeHint();
    EXPECT_LE(dimensione.width(), 1000);
    EXPECT_LE(dimensione.height(), 700);
}

INSTANTIATE_TEST_SUITE_P(Lingue, Schede, testing::Values("it_zub.txt", "en_zub.txt"));

}  // namespace
