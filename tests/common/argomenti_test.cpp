#include "common/argomenti.h"

#include <gtest/gtest.h>

namespace {

struct CasoTokenizer {
    const char* riga;
    QStringList atteso;
};

class TokenizerTest : public ::testing::TestWithParam<CasoTokenizer> {};

TEST_P(TokenizerTest, SplitsAsTheSwitchRuleSays) {
    const auto& caso = GetParam();
    EXPECT_EQ(Separa_Argomenti(QString::fromUtf8(caso.riga)), caso.atteso) << caso.riga;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TokenizerTest,
    ::testing::Values(CasoTokenizer{"", {}}, CasoTokenizer{"   ", {}},
                      CasoTokenizer{"-a123456 -f000001", {"-a123456", "-f000001"}},
                      // blanks between switch and value stay in the argument
                      CasoTokenizer{"-f   000001 -lit", {"-f   000001", "-lit"}},
                      // two blanks before a switch: the first joins the argument
                      CasoTokenizer{"-fabc  -lit", {"-fabc ", "-lit"}},
                      // a Tab closes like a blank
                      CasoTokenizer{"-fabc\t-lit", {"-fabc", "-lit"}},
                      CasoTokenizer{"-fabc\tdef -lit", {"-fabc\tdef", "-lit"}},
                      // "-" without a separator before it belongs to the value
                      CasoTokenizer{"-fab-cd -l", {"-fab-cd", "-l"}},
                      // a value beginning with "-" after a blank is an argument of its own
                      CasoTokenizer{"-a -123", {"-a", "-123"}},
                      // trailing separators stay in the last argument
                      CasoTokenizer{"-xdbg  ", {"-xdbg  "}},
                      // leading separators are skipped, a first argument need not start with "-"
                      CasoTokenizer{"  abc -f1", {"abc", "-f1"}}, CasoTokenizer{" -f1", {"-f1"}},
                      CasoTokenizer{"x y z", {"x y z"}},
                      // ten arguments at most; the eleventh and all after it are dropped
                      CasoTokenizer{"-1 -2 -3 -4 -5 -6 -7 -8 -9 -0 -fX -a1",
                                    {"-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-0"}}));

TEST(SwitchRule, FirstTwoCharactersAndTheRest) {
    EXPECT_EQ(SwitchArgomento("-a123"), "-a");
    EXPECT_EQ(ValoreArgomento("-a123"), "123");
    EXPECT_EQ(SwitchArgomento("-"), "-");
    EXPECT_EQ(ValoreArgomento("-a"), "");
    EXPECT_EQ(ValoreArgomento("x"), "");
}

TEST(RigaComando, JoinsArgvWithSingleBlanks) {
    const char* argv[] = {"/opt/zub/zub", "-a123456", "-f", "000001", "-l it"};
    EXPECT_EQ(RigaComandoDaArgv(5, argv), "-a123456 -f 000001 -l it");
    const char* solo[] = {"zub"};
    EXPECT_EQ(RigaComandoDaArgv(1, solo), "");
}

}  // namespace
