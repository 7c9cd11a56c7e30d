#include "common/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    QByteArray tutti;
    for (int b = 0; b < 256; ++b) tutti.append(static_cast<char>(b));
    const QString testo = DaCp1252(tutti);
    ASSERT_EQ(testo.size(), 256);
    EXPECT_EQ(ACp1252(testo), tutti);
}

TEST(Cp1252, KnownCharacters) {
    struct Caso {
        unsigned char byte;
        char16_t carattere;
    };
    const Caso casi[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F},
                         {0x90, 0x0090}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0x96, 0x2013},
                         {0xE0, 0x00E0}, {0xE8, 0x00E8}, {0x41, 0x0041}, {0xA0, 0x00A0}};
    for (const auto& c : casi) {
        const QByteArray b(1, static_cast<char>(c.byte));
        EXPECT_EQ(DaCp1252(b), QString(QChar(c.carattere))) << int(c.byte);
        EXPECT_EQ(ACp1252(QString(QChar(c.carattere))), b) << int(c.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(ACp1252(QString::fromUtf8("a\u4E2Db\u0100")), QByteArray("a?b?"));
    EXPECT_EQ(ACp1252(QString::fromUtf8("€ città")), QByteArray("\x80 citt\xE0"));
}
