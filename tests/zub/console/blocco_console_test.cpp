// The console lock: the unlock codes, the controls each way leaves, the
// countdown and its operator lines.
#include "zub/console/blocco_console.h"

#include "console_banco.h"
#include "zub/console/comandi_operatore.h"
#include "zub/console/tastierino_console.h"
#include "zub/link/riga_attesa.h"

namespace {

using enum ControlloConsole;

class BloccoConsole : public ConsoleBanco {
protected:
    void Codici(std::initializer_list<std::pair<const char*, const char*>> codici) {
        Dati_Codici_Operatore& op = Cliente().CodiciOperatore;
        op.NumCodici = 0;
        for (auto [codice, nome] : codici) {
            ++op.NumCodici;
            op.Codici[std::size_t(op.NumCodici)] = QString::fromLatin1(codice);
            op.Nomi[std::size_t(op.NumCodici)] = QString::fromUtf8(nome);
        }
    }
    bool Sbloccata() const { return !comandi.Abilitato(cmdSblocco) && comandi.Abilitato(cmdblocco); }
    static QString Riga(const QString& testo) { return QStringLiteral("> 10:20:30 - ") + testo; }
};

TEST_F(BloccoConsole, OnlyAValidCodeUnlocks) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> codici;
        const char* digitato;
        bool sblocca;
        int messaggio;      // left on the line with ImgInfo, 0 for none
        const char* riga;   // the operator line, after "M225 ", empty for none
        const char* campo;  // txtAccount afterwards
    };
    const Caso casi[] = {
        {"access code, no operators", {}, "111111", true, 0, "", ""},
        {"access code in blanks", {}, " 111111 ", true, 0, "", ""},
        {"wrong code, no operators", {}, "222222", false, 28, "", "222222"},
        {"empty field", {}, "   ", false, 27, "", ""},
        {"access code refused with operators", {{"123456", ""}}, "111111", false, 227, "", "111111"},
        {"operator 1 without a name", {{"123456", ""}}, "123456", true, 0, "1", ""},
        {"operator 3 with a name",
         {{"1", "A"}, {"2", "B"}, {"333333", "Rossi"}},
         "333333",
         true,
         0,
         "3 - Rossi",
         ""},
        {"operator 3 without a name", {{"1", "A"}, {"2", "B"}, {"333333", ""}}, "333333", true, 0, "3", ""},
        {"the first equal code wins", {{"444444", ""}, {"444444", "Due"}}, "444444", true, 0, "1", ""},
        {"the access code as an operator's", {{"111111", "Capo"}}, "111111", true, 0, "1 - Capo", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Cliente().CodiciOperatore = Dati_Codici_Operatore();
        Dati_Codici_Operatore& op = Cliente().CodiciOperatore;
        for (auto [codice, nome] : k.codici) {
            ++op.NumCodici;
            op.Codici[std::size_t(op.NumCodici)] = QString::fromLatin1(codice);
            op.Nomi[std::size_t(op.NumCodici)] = QString::fromUtf8(nome);
        }
        ContestoConsole c = C();
        cmdBlocco_Click(c);
        mappa.righe.clear();
        vista = VistaProva();
        vista.imgInfo = true;
        comandi.testo[txtAccount] = QString::fromLatin1(k.digitato);
        cmdSblocco_Click(c);
        EXPECT_EQ(Sbloccata(), k.sblocca);
        EXPECT_EQ(S().TempoBloccoTastiera, k.sblocca ? 15 : 0);
        EXPECT_EQ(vista.riga, k.messaggio ? Msg(k.messaggio) : QString());
        EXPECT_EQ(vista.imgInfo, k.messaggio != 0);
        EXPECT_FALSE(vista.tmrVisMes) << "the refusal stays until another writer";
        EXPECT_EQ(comandi.Testo(txtAccount), QString::fromLatin1(k.campo));
        QStringList righe;
        if (*k.riga) righe << Riga(Msg(225) + u' ' + QString::fromUtf8(k.riga));
        EXPECT_EQ(mappa.righe, righe);
    }
}

// What each of the three leaves, from a console with every control on and with every one off.
TEST_F(BloccoConsole, TheLocksAndTheUnlockSetTheirColumns) {
    enum E { On, Off, Same };
    struct Riga {
        ControlloConsole controllo;
        E manuale, automatico, sblocco;
    };
    const Riga righe[] = {
        {cmdSblocco, On, On, Off},
        {txtAccount, On, On, Off},
        {cmdblocco, Off, Off, On},
        {EscRecZona, Off, Off, On},
        {NumZona, Off, Off, On},
        {AttDisOC, Off, Off, On},
        {NumOC, Off, Off, On},
        {AccON, Off, Off, On},
        {AccHO, Off, Off, On},
        {AccAR, Off, Off, On},
        {AccPE, Off, Off, On},
        {AccOFF, Off, Off, On},
        {NumSett, Off, Off, On},
        {cmdMEM, Off, Off, On},
        {NumMem, Off, Off, On},
        {SSCommand_4, Off, Off, On},
        {ResetAllarmi, Off, Off, Off},
        {Cmdrefresh, Off, Same, On},
        {Cmdtmrsequenza, Off, Same, Same},
        {SSCommand_5, Off, Same, On},
        {SSCommand_6, Off, Same, On},
        {CMDMappe, Off, Same, On},
        {CMDSettori, Off, Same, On},
        {CMDUscite, Off, Same, On},
        {SSCommand_0, Off, Same, Same},
    };
    m().RST_STOP_ALLARMI = 0;
    for (const bool prima : {true, false}) {
        for (const PassaggioBlocco p :
             {PassaggioBlocco::Manuale, PassaggioBlocco::Automatico, PassaggioBlocco::Sblocco}) {
            SCOPED_TRACE(testing::Message() << "before " << prima << ", way " << int(p));
            for (const Riga& r : righe) comandi.Abilita(r.controllo, prima);
            ContestoConsole c = C();
            ImpostaControlliBlocco(c, p);
            for (const Riga& r : righe) {
                const E e = p == PassaggioBlocco::Manuale      ? r.manuale
                            : p == PassaggioBlocco::Automatico ? r.automatico
                                                               : r.sblocco;
                EXPECT_EQ(comandi.Abilitato(r.controllo), e == Same ? prima : e == On)
                    << NomeControllo(r.controllo);
            }
        }
    }
    m().RST_STOP_ALLARMI = 1;
    ContestoConsole c = C();
    ImpostaControlliBlocco(c, PassaggioBlocco::Sblocco);
    EXPECT_TRUE(comandi.Abilitato(ResetAllarmi));
}

TEST_F(BloccoConsole, TheSequenceRestartStaysOffAfterAManualLockAndAnUnlock) {
    m().TempoSeqAuto = 10;
    comandi.visibile[Cmdtmrsequenza] = false;
    ContestoConsole c = C();
    cmdBlocco_Click(c);
    comandi.testo[txtAccount] = QStringLiteral("111111");
    cmdSblocco_Click(c);
    EXPECT_TRUE(comandi.visibile[Cmdtmrsequenza]);
    EXPECT_FALSE(comandi.Abilitato(Cmdtmrsequenza));
}

TEST_F(BloccoConsole, TheConsoleLocksItself15SecondsAfterTheLastUnlockOnlyWithTheOption) {
    Codici({{"123456", "Anna"}});
    for (const int opzione : {1, 0}) {
        SCOPED_TRACE(opzione);
        m().BloccoTastiera = uint8_t(opzione);
        ContestoConsole c = C();
        cmdBlocco_Click(c);
        comandi.testo[txtAccount] = QStringLiteral("123456");
        cmdSblocco_Click(c);
        mappa.righe.clear();
        EXPECT_EQ(console->TmrBloccoTastiera().isEnabled(), opzione == 1);
        TempoZub::Avanza(14000);
        EXPECT_TRUE(Sbloccata());
        EXPECT_EQ(S().TempoBloccoTastiera, opzione == 1 ? 1 : 15);
        TempoZub::Avanza(1000);
        EXPECT_EQ(Sbloccata(), opzione == 0);
        EXPECT_FALSE(console->TmrBloccoTastiera().isEnabled());
        if (opzione == 1) {
            EXPECT_EQ(mappa.righe, QStringList{QStringLiteral("> 10:20:45 - ") + Msg(226)});
            EXPECT_EQ(comandi.popupChiusi, 2) << "the manual lock and the automatic one";
            EXPECT_TRUE(comandi.Abilitato(CMDMappe)) << "the automatic lock leaves the tabs";
        }
    }
}

TEST_F(BloccoConsole, ACommandRestartsTheCountdown) {
    m().BloccoTastiera = 1;
    ContestoConsole c = C();
    cmdBlocco_Click(c);
    comandi.testo[txtAccount] = QStringLiteral("111111");
    cmdSblocco_Click(c);
    TempoZub::Avanza(10000);
    comandi.testo[NumSett] = QStringLiteral("1");
    Acc_Click(c, MODO_ON);
    TempoZub::Avanza(14000);
    EXPECT_TRUE(Sbloccata());
    TempoZub::Avanza(1000);
    EXPECT_FALSE(Sbloccata());
}

TEST_F(BloccoConsole, AManualLockDuringTheCountdownLeavesTheTimerRunningAtZero) {
    m().BloccoTastiera = 1;
    ContestoConsole c = C();
    comandi.testo[txtAccount] = QStringLiteral("111111");
    cmdSblocco_Click(c);
    TempoZub::Avanza(5000);
    cmdBlocco_Click(c);
    const int righe = mappa.passaggi;
    TempoZub::Avanza(30000);
    EXPECT_TRUE(console->TmrBloccoTastiera().isEnabled());
    EXPECT_EQ(S().TempoBloccoTastiera, 0);
    EXPECT_EQ(mappa.passaggi, righe) << "no further lock";
    EXPECT_FALSE(Sbloccata());
}

// Without operator codes the login's first tick locks, and writes no line.
TEST_F(BloccoConsole, TheLoginLocksAtOnceWithOperatorsAndAtTheFirstTickWithout) {
    for (const bool operatori : {true, false}) {
        SCOPED_TRACE(operatori);
        Cliente().CodiciOperatore = Dati_Codici_Operatore();
        if (operatori) Codici({{"123456", ""}});
        comandi = ComandiProva();
        comandi.Abilita(cmdSblocco, false);  // on line: unlocked
        mappa.righe.clear();
        ServiziConsoleLink& login = *console;
        login.TempoBloccoTastiera() = 1;
        if (operatori)
            login.cmdBlocco_Click();
        else
            login.TmrBloccoTastiera().setEnabled(true);
        EXPECT_EQ(Sbloccata(), !operatori);
        TempoZub::Avanza(1000);
        EXPECT_FALSE(Sbloccata());
        EXPECT_EQ(mappa.righe.size(), operatori ? 1 : 0);
    }
}

// The ruling: off line the countdown stops and leaves the console as it was.
TEST_F(BloccoConsole, ATickOffLineStopsTheCountdownAndChangesNothing) {
    m().BloccoTastiera = 1;
    ContestoConsole c = C();
    comandi.testo[txtAccount] = QStringLiteral("111111");
    cmdSblocco_Click(c);
    link->Stato().Dlogin = OKTAR_RST;
    comandi = ComandiProva();
    for (ControlloConsole k : {cmdSblocco, txtAccount, cmdblocco, EscRecZona}) comandi.Abilita(k, false);
    TempoZub::Avanza(20000);
    EXPECT_FALSE(console->TmrBloccoTastiera().isEnabled());
    for (ControlloConsole k : {cmdSblocco, txtAccount, cmdblocco, EscRecZona})
        EXPECT_FALSE(comandi.Abilitato(k));
    EXPECT_EQ(S().TempoBloccoTastiera, 15);
}

TEST_F(BloccoConsole, TheMemoryButtonComesBackAfterItsCountdownOnAnUnlockedConsole) {
    ContestoConsole c = C();
    cmdMEM_Click(c);
    ASSERT_FALSE(comandi.Abilitato(cmdMEM));
    for (int i = 0; i < 149; ++i) console->Timer1sec_Timer();
    EXPECT_FALSE(comandi.Abilitato(cmdMEM));
    comandi.Abilita(cmdSblocco, true);  // locked
    console->Timer1sec_Timer();
    EXPECT_FALSE(comandi.Abilitato(cmdMEM));
    comandi.Abilita(cmdSblocco, false);
    console->Timer1sec_Timer();
    EXPECT_TRUE(comandi.Abilitato(cmdMEM));
    EXPECT_EQ(S().ContatoreRipristinoTastoMEM, 0);
}

TEST_F(BloccoConsole, TheWaitingLineGrowsToFiftySixThenStartsAgainFromMessage123) {
    vista.riga = QString(20, u'x');
    link->Stato().EseguitoComandoManuale = true;
    for (int n = 21; n <= 56; ++n) {
        console->Timer1sec_Timer();
        ASSERT_EQ(vista.riga.size(), n);
    }
    console->Timer1sec_Timer();
    EXPECT_EQ(vista.riga, Msg(123));
    console->Timer1sec_Timer();
    EXPECT_EQ(vista.riga, Msg(123) + u'>');
    link->Stato().ArrivataRispostaComandoManuale = true;
    console->Timer1sec_Timer();
    EXPECT_EQ(vista.riga, Msg(123) + u'>') << "the confirmation came";
    EXPECT_EQ(RigaAttesa(QString(55, u'x')), QString(55, u'x') + u'>');
}

}  // namespace
