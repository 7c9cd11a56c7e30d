// The manager's control files read by one check, without a window.
#include "zub/frame/controllo_manager.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/temp_program_folder.h"

namespace {

TEST(ControlloManager, RotationLinesOfAnyContentApplyAtMostOneState) {
    struct Caso {
        const char* nome;
        QByteArray contenuto;
        int attuale;
        bool applica;
        int stato;
    };
    QByteArray binario;
    for (int i = 0; i < 4096; ++i) binario += char(i * 37);
    const Caso casi[] = {
        {"empty", "", 0, false, 0},
        {"binary", binario, 0, false, 0},
        {"binary around the line", binario + "\nC123456 1\n" + binario, 0, true, 1},
        {"a very long line", "C123456 1" + QByteArray(1 << 20, 'x'), 0, true, 1},
        {"a very long other line first", QByteArray(1 << 20, 'y') + "\r\nC123456 1\r\n", 0, true, 1},
        {"lone CR ends a line", "C111111 0\rC123456 1\r", 0, true, 1},
        {"no line end", "C123456 1", 0, true, 1},
        {"maximised", "C123456 2\r\n", 0, true, 2},
        {"already maximised", "C123456 2\r\n", 2, false, 0},
        {"lower case c is another text", "c123456 1\r\n", 0, false, 0},
        // another customer's line that holds this account: its 9th character is read
        {"another customer's line holding it", "C12345678 0\r\n", 0, true, 1},
        {"its 9th character a blank", "C1234567 1\r\n", 1, true, 0},
        // held further in: the 9th character is the account's 6, a failure even when minimised
        {"held further in", "xxC123456 0\r\n", 1, true, 1},
        {"cp1252 bytes", "C123456 \xe9\r\n", 1, true, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const RichiestaManager r = StatoDaRotazione(c.contenuto, QStringLiteral("123456"), c.attuale);
        EXPECT_EQ(r.applica, c.applica);
        if (c.applica) {
            EXPECT_EQ(r.stato, c.stato);
        }
        EXPECT_FALSE(r.primoPiano);
    }
}

TEST(ControlloManager, AFrontRequestThatCannotBeDeletedMinimises) {
    TempProgramFolder dir;
    dir.write("Info_ZUB/C123456.mg0/dentro", "x");
    dir.write("MG_ZUB_R.txt", "C123456 0\r\n");
    const RichiestaManager r = Controllo_Finestra_Manager(QStringLiteral("123456"), 0);
    EXPECT_TRUE(r.applica);
    EXPECT_EQ(r.stato, kFinestraMinimizzata);
    EXPECT_FALSE(r.primoPiano);
    // an unusable number reads nothing
    EXPECT_FALSE(Controllo_Finestra_Manager(QStringLiteral("12345/"), 1).applica);
}

}  // namespace
