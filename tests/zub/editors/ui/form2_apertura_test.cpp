// Opening the points editor from the configuration panel, and its close.
#include <QPointer>

#include "form2_fixture.h"

namespace {

class Form2Apertura : public Form2Fixture {
protected:
    // Every element on map 1, so that opening gives no map-box beep.
    static SitoCliente SuMappa1(SitoCliente s) {
        for (auto& z : s.ElencoZone) z.NumMappa = 1;
        for (auto& u : s.ElencoUscite) u.NumMappa = 1;
        for (auto& t : s.ElencoTelecamere) t.NumMappa = 1;
        for (auto& p : s.ElencoPuntiAccesso) p.NumMappa = 1;
        return s;
    }
};

TEST_F(Form2Apertura, TheCountsEnableThePagesAndTheZonesPageIsShownAnyway) {
    struct Caso {
        int zone, uscite, telecamere, punti;
        long beep;  // a count of 0 refuses the "1" of its box with two beeps
    };
    for (const Caso& c : {Caso{10, 8, 4, 3, 0}, Caso{0, 8, 4, 0, 4}, Caso{5, 0, 0, 1, 4}}) {
        SCOPED_TRACE(c.zone * 1000 + c.punti);
        SitoCliente s = SuMappa1(SitoPunti());
        s.MappaCliente.NumZone = std::int16_t(c.zone);
        s.MappaCliente.NumUscite = std::int16_t(c.uscite);
        s.MappaCliente.NumTelecamere = std::int16_t(c.telecamere);
        s.MappaCliente.NumPuntiAccesso = std::int16_t(c.punti);
        Form2* f = Apri(s);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->parentWidget(), form.get()) << "owned by the main window";
        EXPECT_EQ(Beep(), c.beep);
        auto* tab = E<QTabWidget>(QStringLiteral("SSTab1"));
        EXPECT_EQ(tab->count(), 5);
        EXPECT_EQ(tab->currentIndex(), 0);
        EXPECT_EQ(tab->isTabEnabled(0), c.zone > 0);
        EXPECT_TRUE(tab->isTabEnabled(1));
        EXPECT_EQ(tab->isTabEnabled(2), c.uscite > 0);
        EXPECT_EQ(tab->isTabEnabled(3), c.telecamere > 0);
        EXPECT_EQ(tab->isTabEnabled(4), c.punti > 0);
        for (const char* numero : {"txtNumLinea", "txtNumOC", "txtNumCAM", "txtNumPA"})
            EXPECT_EQ(Box(numero)->text(), QStringLiteral("1")) << numero;
        EXPECT_EQ(f->windowTitle(), Msg(48) + QStringLiteral(" - ") + Msg(237));
        EXPECT_EQ(tab->tabText(4), Msg(210));
        EXPECT_TRUE(Posizionamento());
        ChiudiCon(QMessageBox::No);
        EXPECT_EQ(Editore(), nullptr);
        form.reset();
    }
}

TEST_F(Form2Apertura, TheShowIconsOptionChoosesPlaceButtonsOrIconPanelsAndZeroesIconFieldsWhenOff) {
    for (int icone : {0, 1}) {
        SCOPED_TRACE(icone);
        SitoCliente s = SuMappa1(SitoPunti(icone));
        s.MappaCliente.NumPuntiAccesso = 0;
        s.ElencoZone[1].TipoIcona = 3, s.ElencoZone[1].Rotazione = 90, s.ElencoZone[1].Zoom = 2;
        s.ElencoUscite[1].TipoIcona = 2, s.ElencoUscite[1].Rotazione = 45;
        s.ElencoTelecamere[1].TipoIcona = 1, s.ElencoTelecamere[1].Zoom = -1;
        s.ElencoPuntiAccesso[1].TipoIcona = 2, s.ElencoPuntiAccesso[1].Rotazione = 180;
        s.ElencoZone[2].TipoIcona = 4;
        Apri(s);
        for (const char* posiziona : {"cmdPosiziona", "cmdPosiziona1", "cmdPosizionaCAM", "cmdPosizionaPA"})
            EXPECT_EQ(Pulsante(posiziona)->isHidden(), icone != 0) << posiziona;
        for (const char* pannello : {"pnIconeZona", "pnIconeOC", "pnIconeCAM", "pnIconePA", "chkIconaDoppia"})
            EXPECT_EQ(E(QLatin1String(pannello))->isHidden(), icone == 0) << pannello;
        const SitoCliente& c = Cliente();
        if (icone == 0) {
            EXPECT_EQ(c.ElencoZone[1].TipoIcona + c.ElencoZone[1].Rotazione + c.ElencoZone[1].Zoom, 0);
            EXPECT_EQ(c.ElencoUscite[1].TipoIcona + c.ElencoUscite[1].Rotazione, 0);
            EXPECT_EQ(c.ElencoTelecamere[1].TipoIcona + c.ElencoTelecamere[1].Zoom, 0);
            EXPECT_EQ(c.ElencoPuntiAccesso[1].Rotazione, 180) << "no access points: nothing stored";
        } else {
            EXPECT_EQ(c.ElencoZone[1].TipoIcona, 3);
            EXPECT_TRUE(Opzione("SSOption1", 2)->isChecked());
            EXPECT_TRUE(Opzione("SSOptionZoom", 2)->isChecked());
        }
        EXPECT_EQ(c.ElencoZone[2].TipoIcona, 4) << "only element 1 is stored";
        ChiudiCon(QMessageBox::No);
        form.reset();
    }
}

TEST_F(Form2Apertura, OpeningBringsZoneOnesMessageFlagsDownToOne) {
    SitoCliente s = SitoPunti();
    s.MessaggiZone[1].Byte = {2, 0, 7, 1, 255, 0, 3, 9};
    s.MessaggiZone[2].Byte[0] = 5;
    Apri(s);
    const auto& m = Cliente().MessaggiZone;
    EXPECT_EQ((std::vector<int>(m[1].Byte.begin(), m[1].Byte.begin() + 8)),
              (std::vector<int>{1, 0, 1, 1, 1, 0, 1, 9}))
        << "bytes 7 on are not the editor's";
    EXPECT_EQ(m[2].Byte[0], 5);
    EXPECT_TRUE(Spunta("chkvis_mess_zonaattiva")->isChecked());
    EXPECT_FALSE(Spunta("chkvis_mess_anomalia")->isChecked());
}

TEST_F(Form2Apertura, ASecondPressShowsTheLoadedEditorAgainAlsoWhenHidden) {
    Form2* f = Apri(SitoPunti());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(SSCmdConfig(2)->isEnabled());
    for (int i : {0, 1, 3, 13}) EXPECT_FALSE(SSCmdConfig(i)->isEnabled()) << i;
    Box("txtStringaZona")->setText(QStringLiteral("modificata"));
    f->NascondiForm2();  // a drag over the map
    EXPECT_FALSE(f->isVisible());
    SSCmdConfig(2)->click();
    EXPECT_EQ(Editore(), f) << "not loaded twice";
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Box("txtStringaZona")->text(), QStringLiteral("modificata"));
}

TEST_F(Form2Apertura, TheCloseQuestion) {
    SitoCliente s = SitoPunti();
    s.ElencoZone[1].AzioniTelecamera.TempoRegistrazione = 200;
    Form2* f = Apri(s);
    ClienteStato().NumMappaAttiva = 3;
    QPointer<Form2> aperto = f;

    Box("txtStringaZona")->setText(QStringLiteral("nuova"));
    ChiudiCon(QMessageBox::Cancel);
    ASSERT_TRUE(aperto);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Box("txtStringaZona")->text(), QStringLiteral("nuova"));
    EXPECT_NE(Cliente().ElencoZone[1].Descrizione, QStringLiteral("nuova")) << "Cancel stores nothing";
    EXPECT_TRUE(Messaggi().contains(Msg(102)));

    ChiudiCon(QMessageBox::Yes);
    EXPECT_FALSE(aperto);
    EXPECT_EQ(Cliente().ElencoZone[1].Descrizione, QStringLiteral("nuova"));
    EXPECT_EQ(Cliente().ElencoZone[1].AzioniTelecamera.TempoRegistrazione, 180)
        << "the store clamps once more";
    EXPECT_TRUE(form->ConfigurazioneModificata);
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 1) << "map 1 shown after the close";
    for (int i = 0; i <= 13; ++i) EXPECT_TRUE(SSCmdConfig(i)->isEnabled()) << i;
    EXPECT_TRUE(SSCommand(1)->isEnabled());
    EXPECT_FALSE(Posizionamento());

    // No after an earlier Yes leaves the changes to be saved.
    SSCmdConfig(2)->click();
    ASSERT_NE(Editore(), nullptr);
    Box("txtStringaZona")->setText(QStringLiteral("scartata"));
    ChiudiCon(QMessageBox::No);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_TRUE(form->ConfigurazioneModificata);
    EXPECT_EQ(Cliente().ElencoZone[1].Descrizione, QStringLiteral("nuova"));
    EXPECT_FALSE(Posizionamento());
    EXPECT_TRUE(SSCommand(1)->isEnabled());
}

TEST_F(Form2Apertura, AWindowManagerCloseAsksAsTheCloseButtonDoes) {
    Form2* f = Apri(SitoPunti());
    QPointer<Form2> aperto = f;
    RisposteTest::Accoda(QMessageBox::Cancel);
    f->close();
    EXPECT_TRUE(aperto);
    EXPECT_EQ(Messaggi(), QStringList{Msg(102)});
    RisposteTest::Accoda(QMessageBox::No);
    f->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(aperto);
    EXPECT_FALSE(form->ConfigurazioneModificata);
    for (int i = 0; i <= 13; ++i) EXPECT_TRUE(SSCmdConfig(i)->isEnabled()) << i;
}

}  // namespace
