#include "common/nomi_validi.h"

#include <gtest/gtest.h>

TEST(NomiValidi, CustomerNumber) {
    for (const char* buono : {"000001", "123456", "AB12cd", "000ABC"})
        EXPECT_TRUE(NumeroClienteValido(buono)) << buono;
    for (const char* cattivo :
         {"", "12345", "1234567", "../123", "12 456", "12/456", "12.456", "12\\456", "-12345", "12345\n"})
        EXPECT_FALSE(NumeroClienteValido(cattivo)) << cattivo;
    EXPECT_FALSE(NumeroClienteValido(QString::fromUtf8("12345à")));
}

TEST(NomiValidi, LanguageCode) {
    for (const char* buono : {"it", "en", "pt_BR", "zh-TW", "", "IT2"})
        EXPECT_TRUE(CodiceLinguaValido(buono)) << buono;
    for (const char* cattivo : {" it", "it ", "../it", "it/x", "i.t", "it\t", "a b"})
        EXPECT_FALSE(CodiceLinguaValido(cattivo)) << cattivo;
}
