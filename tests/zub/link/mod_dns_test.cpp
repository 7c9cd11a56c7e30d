#include "zub/link/mod_dns.h"

#include <gtest/gtest.h>

#include <QHostInfo>

// None of these names leaves this machine: "localhost" is in the hosts file, the
// failing names are malformed and refused by the resolver before any query.
TEST(IP_Da_Nome_Host, ResolvesToTheFirstIPv4AddressOrNothing) {
    struct Case {
        QString nome;
        QString indirizzo;
    };
    const Case cases[] = {
        {"localhost", "127.0.0.1"},
        {"  localhost   ", "127.0.0.1"},
        {"127.0.0.1", "127.0.0.1"},
        {"kovra..invalid", ""},
        {QString(64, u'k') + ".invalid", ""},
        {"kovra module.invalid", ""},
        {"localhost" + QString(300, u'x'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome.toStdString());
        EXPECT_EQ(IP_Da_Nome_Host(c.nome), c.indirizzo);
    }
}

TEST(IP_Da_Nome_Host, EmptyNameIsThisComputer) {
    const QString proprio = IP_Da_Nome_Host(QHostInfo::localHostName());
    EXPECT_EQ(IP_Da_Nome_Host(QString()), proprio);
    EXPECT_EQ(IP_Da_Nome_Host(""), proprio);
    EXPECT_EQ(IP_Da_Nome_Host("   "), proprio);
}
