// The operator's commands: what each click leaves in the link's request.
#include "zub/console/comandi_operatore.h"

#include "console_banco.h"
#include "zub/link/casella_richieste.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/timer_link.h"
#include "zub/maps/catena_mappe.h"

namespace {

using enum ControlloConsole;

class ComandiOperatore : public ConsoleBanco {};

TEST_F(ComandiOperatore, EachClickLeavesItsRequestOrItsRefusal) {
    enum Comando { Mem, Zona, Uscita, On, Ho, Ar, Pe, Off };
    struct Caso {
        const char* nome;
        int tipoLink;
        Comando comando;
        const char* numero;  // the command's box
        int richiesta;       // comandoTP, 0 for none
        int parametro;
        int settore;
        int attesa;
        int rifiuto;  // the message of a refusal
    };
    const Caso casi[] = {
        {"X sector 0 AR", 1, Ar, "0", TP_CMD_ACCEN, MODO_AR, 0, 30000, 0},
        {"X empty box AR", 1, Ar, "", TP_CMD_ACCEN, MODO_AR, 0, 30000, 0},
        {"X sector 3 ON", 1, On, "3", TP_CMD_ACCEN, MODO_ON, 3, 30000, 0},
        {"X sector 4 PE", 1, Pe, "4", TP_CMD_ACCEN, MODO_PE, 4, 30000, 0},
        {"X sector 7 not enabled", 1, Off, "7", 0, 0, 0, 0, 146},
        {"X negative sector", 1, On, "-1", 0, 0, 0, 0, 146},
        {"X fraction", 1, On, "2.5", 0, 0, 0, 0, 146},
        {"classic sector 2 HO", 0, Ho, "2", TP_CMD_ACCEN, 22, 2, 30000, 0},
        {"classic sector 4 OFF", 0, Off, "4", TP_CMD_ACCEN, 45, 4, 30000, 0},
        {"classic sector 5", 0, On, "5", 0, 0, 0, 0, 146},
        {"classic sector 0", 0, On, "0", 0, 0, 0, 0, 146},
        {"classic PE", 0, Pe, "1", 0, 0, 0, 0, 146},
        {"classic negative", 0, Ar, "-1", 0, 0, 0, 0, 146},
        {"classic fraction", 0, Ar, "2.5", 0, 0, 0, 0, 146},
        {"active zone 12", 1, Zona, "12", TP_CMD_ESCLS, 11, 0, 10000, 0},
        {"inactive zone 13", 1, Zona, "13", 0, 0, 0, 0, 148},
        {"zone beyond NumZone", 1, Zona, "21", 0, 0, 0, 0, 148},
        {"zone 0", 1, Zona, "0", 0, 0, 0, 0, 148},
        {"active output 3", 1, Uscita, "3", TP_CMD_USCOC, 2, 0, 10000, 0},
        {"output beyond NumUscite", 1, Uscita, "11", 0, 0, 0, 0, 147},
        {"memory from event 1", 1, Mem, "1", TP_CMD_MEM, 1, 0, 15000, 0},
        {"memory from event 200", 1, Mem, "200", TP_CMD_MEM, 200, 0, 15000, 0},
    };
    Cliente().ElencoZone[12].Attivo = true;
    Cliente().ElencoZone[21].Attivo = true;
    Cliente().ElencoUscite[3].Attivo = true;
    Cliente().ElencoUscite[11].Attivo = true;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        m().TipoLink = uint8_t(k.tipoLink);
        ClienteStato().ElencoSettoriAbilitati[5] = 7;  // listed past the count: not enabled
        TimerLink& t = link->Timer();
        t.TmrScheduleX->setEnabled(true);
        t.tmrCMD->setEnabled(false);
        t.TmrNONEseguitoComandoManuale->setEnabled(false);
        CasellaRichieste& r = link->Casella();
        // What an earlier bypass of zone 12 left behind.
        r.comandoTP = r.comandoTPX = TP_CMD_NOACTION;
        r.ParametroComando = 11;
        link->Stato().EseguitoComandoManuale = false;
        vista = VistaProva();
        S().TempoBloccoTastiera = 3;
        const ControlloConsole campo = k.comando == Mem      ? NumMem
                                       : k.comando == Zona   ? NumZona
                                       : k.comando == Uscita ? NumOC
                                                             : NumSett;
        comandi.testo[campo] = QString::fromLatin1(k.numero);
        ContestoConsole c = C();
        switch (k.comando) {
            case Mem:
                cmdMEM_Click(c);
                break;
            case Zona:
                EscRecZona_Click(c);
                break;
            case Uscita:
                AttDisOC_Click(c);
                break;
            default:
                Acc_Click(c, k.comando - On);
                break;
        }
        EXPECT_EQ(S().TempoBloccoTastiera, 15);
        if (k.rifiuto != 0) {
            EXPECT_EQ(r.comandoTP, TP_CMD_NOACTION);
            EXPECT_EQ(r.ParametroComando, 11);
            EXPECT_FALSE(link->Stato().EseguitoComandoManuale);
            EXPECT_TRUE(t.TmrScheduleX->isEnabled()) << "the poll goes on";
            EXPECT_FALSE(t.tmrCMD->isEnabled());
            EXPECT_EQ(vista.riga, Msg(k.rifiuto));
            EXPECT_TRUE(vista.imgVisMess);
            EXPECT_TRUE(vista.tmrVisMes);
            continue;
        }
        EXPECT_EQ(r.comandoTP, k.richiesta);
        EXPECT_EQ(r.comandoTPX, k.richiesta);
        EXPECT_EQ(r.ParametroComando, k.parametro);
        if (k.richiesta == TP_CMD_ACCEN) {
            EXPECT_EQ(r.SettoreComando, k.settore);
            EXPECT_EQ(vista.riga, u' ' + Msg(123));
            EXPECT_TRUE(vista.imgAttesa);
        }
        EXPECT_FALSE(vista.imgVisMess);
        EXPECT_TRUE(link->Stato().EseguitoComandoManuale);
        EXPECT_EQ(link->Stato().AttesaRispostaComandoManuale, 0);
        EXPECT_FALSE(link->Stato().RichiestaStatoInviata);
        EXPECT_EQ(t.TmrNONEseguitoComandoManuale->interval(), k.attesa);
        EXPECT_TRUE(t.TmrNONEseguitoComandoManuale->isEnabled());
        EXPECT_FALSE(t.TmrScheduleX->isEnabled());
        EXPECT_TRUE(t.tmrCMD->isEnabled()) << "armed, to run after the handler";
        if (k.comando == Mem) {
            EXPECT_FALSE(comandi.Abilitato(cmdMEM));
            EXPECT_EQ(S().ContatoreRipristinoTastoMEM, 150);
            comandi.Abilita(cmdMEM, true);
        }
    }
}

// Nothing to refuse with: an empty range is no element, and the box is not clamped.
TEST_F(ComandiOperatore, ASiteWithoutOutputsOrZonesRefusesThem) {
    m().NumUscite = 0;
    m().NumZone = 0;
    Cliente().ElencoUscite[1].Attivo = true;
    Cliente().ElencoZone[1].Attivo = true;
    ContestoConsole c = C();
    AttDisOC_Click(c);
    EXPECT_EQ(vista.riga, Msg(147));
    EscRecZona_Click(c);
    EXPECT_EQ(vista.riga, Msg(148));
    EXPECT_FALSE(link->Timer().tmrCMD->isEnabled());
}

TEST_F(ComandiOperatore, ArmingFromAnAccessPointLeavesTheLockCountdownAlone) {
    S().ChiamataDaMappaPA = true;
    S().TempoBloccoTastiera = 0;
    comandi.testo[NumSett] = QStringLiteral("2");
    ContestoConsole c = C();
    Acc_Click(c, MODO_ON);
    EXPECT_EQ(S().TempoBloccoTastiera, 0);
    EXPECT_EQ(link->Casella().comandoTP, TP_CMD_ACCEN);
}

TEST_F(ComandiOperatore, TheMemoryReadStopsTheMapSequenceAndOffersItsRestart) {
    struct Sequenza : VistaCatenaMappe, VistaCatenaSequenza {
        void VisibileMappa(int, bool) override {}
        void PosizionaMappa(int, double, double, int, int) override {}
        void ColoreTestoCmdMappa(int, const QColor&) override {}
        void VisibileCmdtmrsequenza(bool v) override { visibile = v; }
        bool visibile = false;
    } vistaCatena;
    CatenaMappe catena(mappe, VistaCatena{vistaCatena, vistaCatena}, [] {});
    catena.tmrSequenzaAutomatica->setEnabled(true);
    ContestoConsole c = C();
    c.catena = &catena;
    cmdMEM_Click(c);
    EXPECT_FALSE(catena.tmrSequenzaAutomatica->isEnabled());
    EXPECT_TRUE(vistaCatena.visibile);
}

TEST_F(ComandiOperatore, TheAlarmResetTakesOnlyTheShownMapsAlarms) {
    StatoTabelle& t = link->Tabelle();
    Cliente().ElencoZone[3].NumMappa = 1;
    Cliente().ElencoZone[4].NumMappa = 1;
    Cliente().ElencoZone[5].NumMappa = 2;
    t.stato_allarme_zone[3] = 1;
    t.stato_allarme_zone[5] = 1;
    vista.imgVisMess = true;
    S().TempoBloccoTastiera = 2;
    ContestoConsole c = C();
    ResetAllarmi_Click(c);
    EXPECT_EQ(t.stato_allarme_zone[3], 0);
    EXPECT_EQ(t.stato_allarme_zone_prec[3], 1);
    EXPECT_EQ(t.reset_allarme_zone[3], 1);
    for (int z : {4, 5}) {
        EXPECT_EQ(t.stato_allarme_zone_prec[z], 0) << z;
        EXPECT_EQ(t.reset_allarme_zone[z], 0) << z;
    }
    EXPECT_EQ(t.stato_allarme_zone[5], 1);
    EXPECT_EQ(comandi.pulite, std::vector<int>{1});
    EXPECT_EQ(mappa.passaggi, 1) << "the map is redrawn at once";
    EXPECT_FALSE(vista.imgVisMess);
    EXPECT_EQ(S().TempoBloccoTastiera, 15);
    EXPECT_FALSE(link->Timer().tmrCMD->isEnabled()) << "nothing goes to the panel";
}

}  // namespace
