#include <gtest/gtest.h>

#include "zub/frame/run_state.h"

namespace {

struct CasoRiga {
    const char* riga;
    const char* cliente;
    const char* codice;
    const char* lingua;
    bool manager;
    bool debug;
};

class ParametriTest : public ::testing::TestWithParam<CasoRiga> {};

TEST_P(ParametriTest, SetsTheRunState) {
    const auto& c = GetParam();
    StatoZub s;
    s.NumCliente = "old";
    s.CodiceAccesso = "old";
    s.DebugAttivo = true;
    ParametriRigaComando(QString::fromUtf8(c.riga), s);
    EXPECT_EQ(s.NumCliente, c.cliente) << c.riga;
    EXPECT_EQ(s.CodiceAccesso, c.codice) << c.riga;
    EXPECT_EQ(s.CodiceLingua, c.lingua) << c.riga;
    EXPECT_EQ(s.ModoManager, c.manager) << c.riga;
    EXPECT_EQ(s.DebugAttivo, c.debug) << c.riga;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParametriTest,
    ::testing::Values(
        CasoRiga{"", "", "", "it", false, false},
        CasoRiga{"-a123456 -f000001 -len -h11 -xdbg", "000001", "123456", "en", true, true},
        CasoRiga{"-f   000001 -a  777777   -l  en", "000001", "777777", "en", false, false},
        CasoRiga{"-h 11", "", "", "it", true, false}, CasoRiga{"-h  1 1", "", "", "it", true, false},
        CasoRiga{"-h12", "", "", "it", false, false}, CasoRiga{"-hx", "", "", "it", false, false},
        CasoRiga{"-h11 -h12", "", "", "it", true, false},
        CasoRiga{"-f000001 -f000002", "000002", "", "it", false, false},
        CasoRiga{"-l", "", "", "", false, false}, CasoRiga{"-f", "", "", "it", false, false},
        CasoRiga{"-F000001 -L en -XDBG", "", "", "it", false, false},
        CasoRiga{"-xDBG", "", "", "it", false, false}, CasoRiga{"-xdbg   ", "", "", "it", false, true},
        CasoRiga{"-x\tdbg", "", "", "it", false, false}, CasoRiga{"-xdbg -xno", "", "", "it", false, true},
        CasoRiga{"-c -a1", "", "1", "it", false, false}, CasoRiga{"-a -123", "", "", "it", false, false},
        CasoRiga{"-fab-cd", "ab-cd", "", "it", false, false},
        CasoRiga{"xx -f000001", "000001", "", "it", false, false},
        CasoRiga{"-f1 -f2 -f3 -f4 -f5 -f6 -f7 -f8 -f9 -f10 -f11 -xdbg", "10", "", "it", false, false},
        CasoRiga{"-l\tit", "", "", "\tit", false, false}));

TEST(Parametri, ManagerModeIsNeverSwitchedOff) {
    StatoZub s;
    s.ModoManager = true;
    ParametriRigaComando("", s);
    EXPECT_TRUE(s.ModoManager);
}

}  // namespace
