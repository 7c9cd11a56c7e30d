#include "zub/editors/numeri_pagina.h"

#include <gtest/gtest.h>

#include "zub/frame/sito_cliente.h"

TEST(NumeroBox, ReadsTheLeadingNumberRoundedAndKeptInRange) {
    struct Caso {
        const char* testo;
        int minimo, massimo, atteso;
    };
    const Caso casi[] = {
        {"7", 1, 64, 7},
        {"07", 1, 64, 7},
        {"", 1, 64, 1},
        {"", 0, 180, 0},
        {"abc", 0, 180, 0},
        {"999", 0, 180, 180},
        {"12x", 0, 180, 12},
        {"2.5", 0, 180, 2},
        {"3.5", 0, 180, 4},
        {"-5", 0, 64, 0},
        {"99999999999999999999", 0, 64, 64},
        {"0", 1, 64, 1},
        {" 4 ", 0, 10, 4},
        {"5", 0, 0, 0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(NumeroBox(QString::fromUtf8(c.testo), c.minimo, c.massimo), c.atteso) << c.testo;
    }
}

TEST(Conteggi, ACountBeyondItsTableIsTheTableSize) {
    SitoCliente sito;
    sito.MappaCliente.NumZone = 900;
    sito.MappaCliente.NumUscite = -3;
    sito.MappaCliente.NumTelecamere = 4;
    sito.MappaCliente.NumPuntiAccesso = 251;
    const ConteggiPunti c = Conteggi(sito);
    EXPECT_EQ(c.NumZone, kMaxZone);
    EXPECT_EQ(c.NumUscite, 0);
    EXPECT_EQ(c.NumTelecamere, 4);
    EXPECT_EQ(c.NumPuntiAccesso, kMaxPuntiAccesso);
}

TEST(Opzioni, RotationAndZoomOptions) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(OpzioneRotazione(45 * k), k);
    for (int gradi : {-45, 30, 360, 1000}) EXPECT_FALSE(OpzioneRotazione(gradi).has_value()) << gradi;
    const int passi[] = {0, 1, 2, -1, -2};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(OpzioneZoom(passi[k]), k);
    for (int passo : {3, -3, 7}) EXPECT_FALSE(OpzioneZoom(passo).has_value()) << passo;
}

TEST(Opzioni, AnOptionIsOnOnlyWhenOne) {
    SitoCliente sito;
    for (std::int16_t valore : {0, 1, -1, 2}) {
        sito.MappaCliente.VisualizzaIcone = valore;
        sito.MappaCliente.VisualizzaLog = valore;
        sito.MappaCliente.AudioAttivo = valore;
        EXPECT_EQ(OpzioneIcone(sito), valore == 1);
        EXPECT_EQ(OpzioneLog(sito), valore == 1);
        EXPECT_EQ(OpzioneAudio(sito), valore == 1);
    }
}
