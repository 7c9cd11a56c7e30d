// The panels of the main window: each control in the container the window's
// design puts it in, and the panels on their own, through their slices.
#include <QLineEdit>
#include <QListWidget>
#include <map>

#include "form1_fixture.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/pannello_configurazione.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/ui/riga_messaggi.h"

namespace {

using Pannelli_Form1 = Form1Fixture;

TEST_F(Pannelli_Form1, EachControlSitsInItsContainerAndEachPanelIsItsOwnClass) {
    form = std::make_unique<Form1>(VersioneZub{1, 0, 0}, QString());
    struct Caso {
        const char* controllo;
        const char* contenitore;
    };
    for (const Caso& c : {Caso{"SSPanel1", "Form1"},
                          Caso{"SSPanel2", "Form1"},
                          Caso{"SSPanel3", "Form1"},
                          Caso{"Mappa_1", "Form1"},
                          Caso{"Mappa_64", "Form1"},
                          Caso{"FileEmailAvi", "Form1"},
                          Caso{"Timer2", "Form1"},
                          Caso{"SSCommand_0", "SSPanel1"},
                          Caso{"SSCommand_6", "SSPanel1"},
                          Caso{"CMDMappe", "SSPanel1"},
                          Caso{"CMDUscite", "SSPanel1"},
                          Caso{"SSPnMappe", "SSPanel1"},
                          Caso{"SSPnStatoSettori", "SSPanel1"},
                          Caso{"SSPnUscite", "SSPanel1"},
                          Caso{"SSPnInfo", "SSPanel1"},
                          Caso{"SSPnConfig", "SSPanel1"},
                          Caso{"cmdMappa_63", "SSPnMappe"},
                          Caso{"LblDesc_Mappa_15", "SSPnMappe"},
                          Caso{"SSPnGSM", "SSPnUscite"},
                          Caso{"SSPnUscita_ASS_6", "SSPnUscite"},
                          Caso{"SSCmdConfig_13", "SSPnConfig"},
                          Caso{"lblConnessione", "SSPnInfo"},
                          Caso{"Line1_4", "SSPnInfo"},
                          Caso{"lblVisualizzaMess", "SSPanel2"},
                          Caso{"ImgVisMess", "SSPanel2"},
                          Caso{"tmrVisMes", "SSPanel2"},
                          Caso{"AccPE", "SSPanel3"},
                          Caso{"txtAccount", "SSPanel3"}}) {
        QObject* o = W<QObject>(QString::fromLatin1(c.controllo));
        ASSERT_NE(o, nullptr) << c.controllo;
        ASSERT_NE(o->parent(), nullptr) << c.controllo;
        EXPECT_EQ(o->parent()->objectName(), c.contenitore) << c.controllo;
    }
    EXPECT_NE(qobject_cast<BarraComandi*>(W("SSPanel1")), nullptr);
    EXPECT_NE(qobject_cast<RigaMessaggi*>(W("SSPanel2")), nullptr);
    EXPECT_NE(qobject_cast<RigaConsole*>(W("SSPanel3")), nullptr);
    EXPECT_NE(qobject_cast<PaginaInfo*>(W("SSPnInfo")), nullptr);
    EXPECT_NE(qobject_cast<PannelloConfigurazione*>(W("SSPnConfig")), nullptr);
    EXPECT_NE(form->findChild<AreaMappe*>(), nullptr);
    // the map pictures lie above the three panels and below the hidden helpers
    const QObjectList figli = form->children();
    auto posto = [&](const char* nome) { return figli.indexOf(W<QObject>(QString::fromLatin1(nome))); };
    EXPECT_LT(posto("SSPanel1"), posto("SSPanel2"));
    EXPECT_LT(posto("SSPanel2"), posto("SSPanel3"));
    EXPECT_LT(posto("SSPanel3"), posto("Mappa_1"));
    EXPECT_LT(posto("Mappa_64"), posto("ssTastierino"));
}

// The message line as a recorder: which pictures were shown or hidden.
class RigaRegistro : public VistaRigaMessaggi {
public:
    std::map<QString, bool> immagini;
    QString TestoMessaggio() const override { return {}; }
    void ImpostaTestoMessaggio(const QString&) override {}
    void VisibileImgVisMess(bool v) override { immagini["ImgVisMess"] = v; }
    void VisibileImgAttesa(bool v) override { immagini["ImgAttesa"] = v; }
    void VisibileImgInfo(bool v) override { immagini["ImgInfo"] = v; }
    void AbilitaTmrVisMes(bool) override {}
};

TEST(Pannelli, ConsoleRowGoingOnLineHidesTheMessageLinePicturesThroughItsSlice) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        QWidget finestra;
        RigaRegistro riga;
        riga.immagini = {{"ImgVisMess", true}, {"ImgAttesa", true}, {"ImgInfo", true}};
        RigaConsole console(riga, &finestra);
        console.ConsoleOffLine();
        console.ConsoleOnLine(reset);
        EXPECT_EQ(riga.immagini,
                  (std::map<QString, bool>{{"ImgVisMess", false}, {"ImgAttesa", false}, {"ImgInfo", false}}));
        EXPECT_EQ(Controllo<QPushButton>(console, "ResetAllarmi")->isEnabled(), reset);
        EXPECT_FALSE(Controllo<QPushButton>(console, "cmdSblocco")->isEnabled());
        EXPECT_TRUE(Controllo<QPushButton>(console, "AccON")->isEnabled());
        EXPECT_EQ(Controllo<QLineEdit>(console, "NumOC")->text(), "1");
    }
}

TEST(Pannelli, CommandBarAndConfigurationPanelReportTheirPressesAndKeepToTheirButtons) {
    QWidget finestra;
    BarraComandi barra(&finestra);
    PannelloConfigurazione config(&barra);
    std::vector<int> comandi, configurazione;
    QObject::connect(&barra, &BarraComandi::SSCommand_Premuto, [&](int i) { comandi.push_back(i); });
    QObject::connect(&config, &PannelloConfigurazione::SSCmdConfig_Premuto,
                     [&](int i) { configurazione.push_back(i); });
    struct Caso {
        int indice;
        bool nellaBarra;
    };
    for (const Caso& c : {Caso{-1, false}, Caso{0, true}, Caso{6, true}, Caso{7, false}}) {
        SCOPED_TRACE(c.indice);
        barra.AbilitaSSCommand(c.indice, true);
        EXPECT_EQ(barra.SSCommandAbilitato(c.indice), c.nellaBarra);
        barra.AbilitaSSCommand(c.indice, false);
        EXPECT_FALSE(barra.SSCommandAbilitato(c.indice));
        barra.AbilitaSSCommand(c.indice, true);
        barra.VisibileSSCommand(c.indice, false);
        barra.PremiSSCommand(c.indice);
    }
    EXPECT_EQ(comandi, (std::vector<int>{0, 6}));
    EXPECT_TRUE(Controllo<QPushButton>(barra, "SSCommand_6")->isHidden());

    config.MostraComandiAperto();
    for (int i = 0; i < 14; ++i) {
        QPushButton* b = Controllo<QPushButton>(config, Nome("SSCmdConfig", i));
        EXPECT_EQ(b->isHidden(), !(i <= 3 || i == 13)) << i;
        b->click();
    }
    EXPECT_EQ(configurazione.size(), 14u);
    EXPECT_EQ(configurazione.back(), 13);
    EXPECT_FALSE(config.Aperto());
    config.ImpostaAperto(true);
    EXPECT_TRUE(config.Aperto());
}

}  // namespace
