#include <gtest/gtest.h>

#include "support/temp_program_folder.h"
#include "zub/frame/run_state.h"

// The language code becomes part of a path: one that leads out of Lingua/ reads nothing.
TEST(LinguaZub, ACodeThatLeavesTheLanguageFolderCountsAsMissing) {
    TempProgramFolder cartella;
    cartella.write("Lingua/en_zub.txt", "1  Buongiorno\r\n");
    cartella.write("fuori/male_zub.txt", "1  MALE\r\n");
    cartella.write("Lingua/sotto/male_zub.txt", "1  MALE\r\n");
    struct Caso {
        const char* codice;
        bool letto;
        const char* testo;
    };
    for (const Caso& c :
         {Caso{"../fuori/male", false, ""}, Caso{"sotto/male", false, ""}, Caso{"en", true, "Buongiorno"}}) {
        TestiZub().Svuota();
        Zub().CodiceLingua = QString::fromLatin1(c.codice);
        EXPECT_EQ(Carica_Lingua_Zub(), c.letto) << c.codice;
        EXPECT_EQ(Msg(1), QString::fromUtf8(c.testo)) << c.codice;
    }
    Zub().CodiceLingua = QStringLiteral("it");
    TestiZub().Svuota();
}
