#include <gtest/gtest.h>

#include <QBuffer>

#include "zub/editors/pagina_punto_accesso.h"
#include "zub/editors/pagina_telecamera.h"
#include "zub/editors/pagina_uscita.h"
#include "zub/editors/pagina_zona.h"
#include "zub/frame/cliente_codec.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

// Every byte the editor does not use holds something, so a store that
// touched one would show in the file.
SitoCliente SitoSegnato() {
    SitoCliente s;
    s.MappaCliente.VisualizzaIcone = 1;
    s.MappaCliente.VisualizzaLog = 1;
    s.MappaCliente.AudioAttivo = 1;
    s.MappaCliente.NumZone = 700;
    s.MappaCliente.NumUscite = 250;
    s.MappaCliente.NumTelecamere = 250;
    s.MappaCliente.NumPuntiAccesso = 250;
    for (int n : {1, 2, 250}) {
        for (Dati_Zona_Oc* e : {&s.ElencoZone[n], &s.ElencoUscite[n]}) {
            e->Attivo = true;
            e->Descrizione = QStringLiteral(" testo %1 ").arg(n);
            e->TestoCentrale = "centrale";
            e->Riservato_4 = "r4";
            e->NumMappa = static_cast<std::uint8_t>(n % 64 + 1);
            e->PosY = 1.5f * n;
            e->PosX = 2.5f * n;
            e->Rotazione = 315;
            e->Zoom = -2;
            e->PosY2 = 7;
            e->PosX2 = 8;
            e->Rotazione2 = 45;
            e->Zoom2 = 1;
            e->TipoIcona = 3;
            e->Settore = 5;
            e->NumeroAssociato = 2;
            e->Collegamento.Indirizzo = "x";
            e->Collegamento.Riservato_3.fill(0x5A);
            e->BypassBloccoTastiera = 1;
            e->VisualizzaNumero = 1;
            e->IconaDoppia = true;
            e->BoxMessaggi = true;
            e->Riservato_22.fill(0xA5);
            e->Note = "nota";
            e->Riservato_24 = "r24";
            e->AzioniAudio.Riservato_0.fill(1);
            e->AzioniAudio.Riservato_14.fill(2);
            e->AzioniAudio.Riservato_20.fill(3);
            e->AzioniAudio.SuAllarme = e->AzioniAudio.SuEsclusione = true;
            e->AzioniLog.Riservato_0.fill(4);
            e->AzioniLog.Riservato_14.fill(5);
            e->AzioniLog.Riservato_21.fill(6);
            e->AzioniLog.SuStato = true;
            e->AzioniLog.IncludiInEmail = 1;
            e->AzioniTelecamera.Riservato_0.fill(7);
            e->AzioniTelecamera.Riservato_18.fill(8);
            e->AzioniTelecamera.Riservato_24.fill(9);
            e->AzioniTelecamera.TempoRegistrazione = 90;
            e->AzioniTelecamera.TelecameraAssociata = 4;
            e->AzioniTelecamera.RegistraSuAllarme = e->AzioniTelecamera.RegistraSuAttivazione = true;
        }
        s.MessaggiZone[n].Byte = {1, 1, 0, 1, 0, 1, 0, 0xEE, 0xDD, 0xCC, 0xBB, 0xAA, 0x99, 0x88, 0x77, 0x66};
        Dati_Telecamera& c = s.ElencoTelecamere[n];
        c.Attivo = true;
        c.NumMappa = 9;
        c.Rotazione = 90;
        c.Zoom = 7;
        c.TipoIcona = 2;
        c.Riservato_8 = {0x11};
        c.Riservato_10 = {0x22};
        c.Riservato_12.fill(0x33);
        c.Collegamento = {"rtsp://cam", {"a", "b", "c"}, {}, "pw", "user", {"d", "e", "f"}};
        c.Collegamento.Riservato_3.fill(0x44);
        c.VisualizzaNumero = 1;
        c.Note = "n";
        c.Riservato_14 = "r14";
        s.ElencoTelecamereExtra[n].InviaClipEmail = 1;
        s.ElencoTelecamereExtra[n].Riservato_2.fill(0x55);
        s.ElencoTelecamereExtra[n].Riservato_3[4].testo = QString(30, u'q');
        Dati_Punto_Accesso& a = s.ElencoPuntiAccesso[n];
        a.Attivo = true;
        a.Riservato_2 = {"g", "h", "i"};
        a.NumMappa = 64;
        a.Rotazione = 270;
        a.Zoom = 1;
        a.TipoIcona = 1;
        a.Settore = 64;
        a.Riservato_10 = {0x66, 0x67};
        a.BypassBloccoTastiera = 1;
        a.VisualizzaNome = 1;
        a.Riservato_13 = {0x68, 0x69};
        a.Riservato_14 = {"j", "k"};
        a.Nome = "Portone";
        a.Riservato_16.fill(0x77);
        a.AbilitaON = a.AbilitaPE = true;
    }
    return s;
}

TEST(GiroFile, LoadAndStoreOfEveryKindLeaveTheFileByteForByte) {
    SitoCliente s = SitoSegnato();
    const QByteArray prima = ScriviSitoCliente(s);
    ValoriPosizionamento v;
    for (int n : {1, 2, 250}) {
        PaginaZona pz;
        Carica_Zona(n, s, pz, v);
        Salva_Zona(n, pz, v, s);
        PaginaUscita pu;
        Carica_Uscita(n, s, pu, v);
        Salva_Uscita(n, pu, v, s);
        PaginaTelecamera pc;
        Carica_Telecamera(n, s, pc, v);
        Salva_Telecamera(n, pc, v, s);
        PaginaPuntoAccesso pa;
        Carica_Punto_Accesso(n, s, pa, v);
        Salva_Punto_Accesso(n, pa, v, s);
    }
    const QByteArray dopo = ScriviSitoCliente(s);
    EXPECT_EQ(dopo, prima);

    QByteArray copia = dopo;
    QBuffer buffer(&copia);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    SitoCliente riletto;
    EXPECT_TRUE(LeggiSitoCliente(buffer, riletto));
    EXPECT_EQ(riletto, s);
}

}  // namespace
