// The keypad's keys and the number fields' clamps, without the window.
#include "zub/console/tastierino_console.h"

#include "console_banco.h"
#include "zub/console/blocco_console.h"
#include "zub/console/comandi_operatore.h"

namespace {

using enum ControlloConsole;

class TastierinoConsole : public ConsoleBanco {
protected:
    void Digita(ContestoConsole& c, const char* cifre) {
        for (const char* p = cifre; *p; ++p) Tasti_Click(c, *p - '0');
    }
};

TEST_F(TastierinoConsole, EnterClampsTheFieldAndGivesItsCommandsBack) {
    struct Caso {
        const char* nome;
        int tipoLink;
        int destinazione;
        const char* cifre;
        const char* risultato;
        ControlloConsole comando;
        bool beep;
    };
    const Caso casi[] = {
        {"memory above 200", 1, kTastierinoMemoria, "250", "200", cmdMEM, true},
        {"memory 150", 1, kTastierinoMemoria, "150", "150", cmdMEM, false},
        {"sector X above 64", 1, kTastierinoSettore, "70", "64", AccPE, true},
        {"sector classic above 4", 0, kTastierinoSettore, "7", "4", AccON, true},
        {"sector empty", 1, kTastierinoSettore, "", "1", AccOFF, true},
        {"output above NumUscite", 1, kTastierinoUscita, "12", "10", AttDisOC, true},
        {"zone 0", 1, kTastierinoZona, "0", "1", EscRecZona, true},
        {"zone too long is cut", 1, kTastierinoZona, "0127", "12", EscRecZona, false},
    };
    m().Touchscreen = 1;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        m().TipoLink = uint8_t(k.tipoLink);
        comandi.beep = 0;
        ContestoConsole c = C();
        S().TastierinoInUso = false;
        const ControlloConsole campo = CampoTastierino(k.destinazione);
        comandi.testo[campo] = QStringLiteral("9");
        CampoAttivato(c, k.destinazione);
        EXPECT_TRUE(comandi.tastierino);
        EXPECT_EQ(comandi.Testo(campo), QString()) << "the field starts empty";
        EXPECT_FALSE(comandi.Abilitato(k.comando)) << "its command waits for ENTER";
        Digita(c, k.cifre);
        Tasti_Click(c, kTastoEnter);
        EXPECT_EQ(comandi.Testo(campo), QString::fromLatin1(k.risultato));
        EXPECT_TRUE(comandi.Abilitato(k.comando));
        EXPECT_EQ(comandi.beep > 0, k.beep);
        EXPECT_TRUE(S().TastierinoInUso);
        EXPECT_FALSE(comandi.tastierino);
    }
}

TEST_F(TastierinoConsole, AfterEnterOnANumberFieldTheNextUnlockLeavesTheKeypadClosed) {
    m().Touchscreen = 1;
    ContestoConsole c = C();
    CampoAttivato(c, kTastierinoZona);
    Digita(c, "5");
    Tasti_Click(c, kTastoEnter);
    comandi.testo[txtAccount] = QStringLiteral("9");
    cmdSblocco_Click(c);
    EXPECT_FALSE(comandi.tastierino);
    cmdSblocco_Click(c);
    EXPECT_TRUE(comandi.tastierino) << "the press after it opens it";
}

// A touch-screen unlock: the empty field opens the keypad; the code keyed and ENTER unlock.
TEST_F(TastierinoConsole, ATouchScreenUnlockWithAnEmptyField) {
    m().Touchscreen = 1;
    ContestoConsole c = C();
    c.console.TempoBloccoTastiera = 0;
    comandi.Abilita(cmdblocco, false);
    cmdSblocco_Click(c);
    EXPECT_TRUE(comandi.tastierino);
    EXPECT_EQ(vista.riga, Msg(27));
    EXPECT_EQ(S().DestinazioneTastierino, kTastierinoAccount);
    Digita(c, "1111119");
    EXPECT_EQ(comandi.Testo(txtAccount), QStringLiteral("111111")) << "six characters at most";
    Tasti_Click(c, kTastoEnter);
    EXPECT_FALSE(comandi.tastierino);
    EXPECT_EQ(S().TempoBloccoTastiera, 15);
    EXPECT_TRUE(comandi.Abilitato(cmdblocco));
}

TEST_F(TastierinoConsole, TheKeyboardClampsOnlyWithoutTouchScreen) {
    ContestoConsole c = C();
    comandi.testo[NumMem] = QStringLiteral("999");
    CampoCambiato(c, NumMem);
    EXPECT_EQ(comandi.Testo(NumMem), QStringLiteral("999"));
    comandi.testo[NumZona] = QStringLiteral("70");
    CampoCambiato(c, NumZona);
    EXPECT_EQ(comandi.Testo(NumZona), QStringLiteral("20"));
    m().Touchscreen = 1;
    comandi.testo[NumOC] = QStringLiteral("70");
    CampoCambiato(c, NumOC);
    EXPECT_EQ(comandi.Testo(NumOC), QStringLiteral("70"));
}

// An empty range would clamp forever; it is left alone and the command refuses it.
TEST_F(TastierinoConsole, NoOutputsAndNoZonesNeitherClampNorRequest) {
    m().NumUscite = 0;
    m().NumZone = 0;
    ContestoConsole c = C();
    for (ControlloConsole campo : {NumOC, NumZona}) {
        comandi.testo[campo] = QStringLiteral("5");
        const int scritture = comandi.scritture;
        CampoCambiato(c, campo);
        EXPECT_EQ(comandi.scritture, scritture);
        EXPECT_EQ(comandi.beep, 0);
    }
    m().Touchscreen = 1;
    CampoAttivato(c, kTastierinoUscita);
    Digita(c, "3");
    Tasti_Click(c, kTastoEnter);
    EXPECT_EQ(comandi.Testo(NumOC), QStringLiteral("3"));
    AttDisOC_Click(c);
    EXPECT_EQ(vista.riga, Msg(147));
    EXPECT_FALSE(link->Timer().tmrCMD->isEnabled());
}

}  // namespace
