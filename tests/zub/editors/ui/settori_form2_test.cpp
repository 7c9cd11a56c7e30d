// The sectors page in the points editor over the real main window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "posiziona_form2_fixture.h"

namespace {

using SettoriForm2 = PosizionaForm2;

class CaricaSettoriForm2 : public PosizionaForm2, public testing::WithParamInterface<uint8_t> {};

TEST_P(CaricaSettoriForm2, TheLoadShowsTheSitesLayoutAndTurnsTheDoubleIconOff) {
    const uint8_t tipo = GetParam();
    {
        SitoCliente s = SitoPunti(1);
        s.MappaCliente.TipoLink = tipo;
        s.MappaCliente.SettoriAbilitati = {0b0000'0110, 0, 0, 0, 0, 0, 0, 0x80};
        s.MappaCliente.NomiSettori[2] = QStringLiteral("Uffici");
        s.ElencoZone[88].Settore = 12;
        ASSERT_NO_FATAL_FAILURE(Apri(s));
        form2->chkIconaDoppia->setChecked(true);
        ASSERT_TRUE(Valori().SecondoPuntoZona);
        form2->Carica_Settori();
        EXPECT_FALSE(form2->chkIconaDoppia->isChecked());
        EXPECT_FALSE(Valori().SecondoPuntoZona);
        QTabWidget* schede = form2->SSTabSettori;
        EXPECT_EQ(schede->objectName(), "SSTabSettori");
        EXPECT_EQ(schede->isTabVisible(1), tipo == 1);
        EXPECT_EQ(schede->isTabVisible(2), tipo != 1);
        EXPECT_TRUE(E<QCheckBox>(QStringLiteral("SSChkSettore_2"))->isChecked());
        EXPECT_EQ(E<QCheckBox>(QStringLiteral("SSChkSettore_64"))->isChecked(), tipo == 1);
        EXPECT_EQ(E<QLineEdit>(QStringLiteral("StringaSet_2"))->text(), "Uffici");
        EXPECT_EQ(E<QLineEdit>(QStringLiteral("NumPart_87"))->text(), "12");
        EXPECT_EQ(ClienteStato().NumSettoriAbilitati, tipo == 1 ? 3 : 2);
        // The captions come with the editor's own.
        EXPECT_FALSE(Msg(53).isEmpty());
        EXPECT_EQ(schede->tabText(2), Msg(53));
        EXPECT_EQ(E<QLabel>(QStringLiteral("lblPartizione_3"))->text(), Msg(95));
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, CaricaSettoriForm2, testing::Values(uint8_t(0), uint8_t(1)));

TEST_F(SettoriForm2, YesStoresThePageAndNoMapButtonShowsUntilThePanelCloses) {
    ASSERT_NO_FATAL_FAILURE(Apri(SitoPunti(1)));
    ASSERT_FALSE(cmdMappa(0)->isHidden());
    for (int s : {3, 9, 64}) E<QCheckBox>(QStringLiteral("SSChkSettore_%1").arg(s))->setChecked(true);
    E<QCheckBox>(QStringLiteral("SSChkSettore_1"))->setChecked(false);
    E<QLineEdit>(QStringLiteral("NumPart_0"))->setText(QStringLiteral("7"));
    E<QLineEdit>(QStringLiteral("NumPart_1"))->setText(QStringLiteral("300"));
    const uint8_t settore2 = Cliente().ElencoZone[2].Settore;
    Chiudi(QMessageBox::Yes);
    for (int k = 0; k < kMaxMappe; ++k) EXPECT_TRUE(cmdMappa(k)->isHidden()) << k;
    const std::array<uint8_t, 8> atteso{0x04, 0x01, 0, 0, 0, 0, 0, 0x80};
    EXPECT_EQ(Cliente().MappaCliente.SettoriAbilitati, atteso);
    EXPECT_EQ(ClienteStato().NumSettoriAbilitati, 3);
    EXPECT_EQ(ClienteStato().ElencoSettoriAbilitati[3], 64);
    EXPECT_EQ(Cliente().ElencoZone[1].Settore, 7);
    EXPECT_EQ(Cliente().ElencoZone[2].Settore, settore2);
    SSCmdConfig(13)->click();
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(cmdMappa(k)->isHidden()) << k;
}

TEST_F(SettoriForm2, NoLeavesEverySectorFieldAsItWas) {
    SitoCliente s = SitoPunti(1);
    s.MappaCliente.SettoriAbilitati = {0x81, 0, 0, 0, 0, 0, 0, 0x01};
    s.MappaCliente.AudioSettori[4] = 2;
    ASSERT_NO_FATAL_FAILURE(Apri(s));
    const SitoCliente prima = Cliente();
    const StatoCliente statoPrima = ClienteStato();
    for (int k : {2, 10}) E<QCheckBox>(QStringLiteral("SSChkSettore_%1").arg(k))->setChecked(true);
    E<QCheckBox>(QStringLiteral("chkAbilAudioSett_5"))->setChecked(true);
    E<QLineEdit>(QStringLiteral("StringaSet_0"))->setText(QStringLiteral("altro"));
    E<QLineEdit>(QStringLiteral("NumPart_3"))->setText(QStringLiteral("9"));
    Chiudi(QMessageBox::No);
    EXPECT_EQ(Cliente().MappaCliente, prima.MappaCliente);
    EXPECT_EQ(Cliente().ElencoZone, prima.ElencoZone);
    EXPECT_EQ(ClienteStato().NumSettoriAbilitati, statoPrima.NumSettoriAbilitati);
    EXPECT_EQ(ClienteStato().ElencoSettoriAbilitati, statoPrima.ElencoSettoriAbilitati);
}

}  // namespace
