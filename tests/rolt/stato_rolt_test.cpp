#include "rolt/stato_rolt.h"

#include <gtest/gtest.h>

#include "qstring_print.h"

namespace {

TEST(ParametriRigaComando, Switches) {
    const struct {
        const char* riga;
        const char* cliente;
        const char* lingua;
        bool debug;
    } kCasi[] = {
        {"", "", "it", false},
        {"-a123456 -len", "123456", "en", false},
        {"-a123456 -lit -xdbg", "123456", "it", true},
        {"-x dbg", "", "it", true},  // the debug value is trimmed
        {"-xdbg  ", "", "it", true},
        {"-xDBG", "", "it", false},  // switches and values are case-sensitive
        {"-xdbgx", "", "it", false},
        {"-xdbg -xaltro", "", "it", true},  // another value changes nothing
        {"-l it", "", " it", false},        // account and language keep their blanks
        {"-a 123456 -len ", " 123456", "en ", false},
        {"-a111111 -a222222", "222222", "it", false},  // the later one wins
        {"-A123456 -Lit -b", "", "it", false},
        {"-a123456 -l", "123456", "", false},
        {"-a12 34", "12 34", "it", false},  // only a blank before "-" ends an argument
    };
    for (const auto& c : kCasi) {
        const StatoRolt s = ParametriRigaComando(QString::fromUtf8(c.riga));
        EXPECT_EQ(s.NumCliente, QString::fromUtf8(c.cliente)) << c.riga;
        EXPECT_EQ(s.CodiceLingua, QString::fromUtf8(c.lingua)) << c.riga;
        EXPECT_EQ(s.DebugAttivo, c.debug) << c.riga;
    }
}

}  // namespace
