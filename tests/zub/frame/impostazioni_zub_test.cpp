#include "zub/frame/impostazioni_zub.h"

#include <gtest/gtest.h>

#include "support/temp_program_folder.h"

TEST(ImpostazioniZub, DefaultsWithoutAFile) {
    TempProgramFolder dir;
    EXPECT_EQ(ImpostazioniZub::CodiceUtenteIniziale(), ImpostazioniZub::kCodiceUtenteDefault);
    EXPECT_EQ(ImpostazioniZub::CodiceInstallatoreIniziale(), ImpostazioniZub::kCodiceInstallatoreDefault);
    EXPECT_EQ(ImpostazioniZub::ModelloCentrale(), 0);
    EXPECT_EQ(ImpostazioniZub::DispositivoSeriale(1), "/dev/ttyS0");
    EXPECT_EQ(ImpostazioniZub::ConnectTimeoutMs(), 20000);
}

TEST(ImpostazioniZub, ValuesFromTheFile) {
    TempProgramFolder dir;
    dir.write("zub.ini",
              "[cliente]\nCodiceUtenteIniziale=222222\nCodiceInstallatoreIniziale=12345x\n"
              "[centrale]\nModelloCentrale=9\n[serial]\nCOM3=/dev/pts/7\n[tcp]\nConnectTimeoutMs=500\n");
    EXPECT_EQ(ImpostazioniZub::CodiceUtenteIniziale(), "222222");
    EXPECT_EQ(ImpostazioniZub::CodiceInstallatoreIniziale(), "12345x");  // checked where it is used
    EXPECT_EQ(ImpostazioniZub::ModelloCentrale(), 0);
    EXPECT_EQ(ImpostazioniZub::DispositivoSeriale(3), "/dev/pts/7");
    EXPECT_EQ(ImpostazioniZub::DispositivoSeriale(2), "/dev/ttyS1");
    EXPECT_EQ(ImpostazioniZub::ConnectTimeoutMs(), 500);
    dir.write("zub.ini", "[centrale]\nModelloCentrale=5\n");
    EXPECT_EQ(ImpostazioniZub::ModelloCentrale(), 5);
}
