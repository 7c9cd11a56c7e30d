#pragma once
// A customer whose every setting of the settings window holds a value of its
// own, for the tests of the plain load and store and of the window.
#include "zub/frame/sito_cliente.h"

inline void RiempiImpostazioni(SitoCliente& s) {
    Dati_Cliente& m = s.MappaCliente;
    m.CodiciAccount[1] = QStringLiteral("123123");
    m.CodiceInstallatore = QStringLiteral("456456");
    m.CodiceConnessione = QStringLiteral("778899");
    m.AudioAttivo = 1;
    m.BloccoTastiera = 1;
    m.VisualizzaIcone = 0;
    m.VistaNuovoAllarme = 1;
    m.RST_STOP_ALLARMI = 0;
    m.VisualizzaLog = 1;
    m.SalvaLogEventi = 0;
    m.RotazioneMappeDopoAllarme = 1;
    m.LogonAutomatico = 0;
    m.RiconnessioneAutomatica = 1;
    m.Touchscreen = 0;
    m.TempoSeqAuto = 200;
    m.SettoriAssociati = 0b01010;  // sectors 1 and 3
    m.PortaCOM = 7;
    m.UsoSocket = 1;
    m.IndirizzoIP = {0, 10, 1, 2, 3};
    m.Port_IP_KOVRA = 40000;
    m.NomeDNS.clear();
    m.NumZone = 640;
    m.NumUscite = 17;
    m.NumTelecamere = 3;
    m.NumPuntiAccesso = 250;
    m.NumRele = 32;
    m.ComandiPannelloSettori = 1;
    m.AllarmeAudioDisconnessione = 0;
    m.EmailSistemaDisconnesso = 1;
    m.IndirizziEmail[1] = QStringLiteral("a@example.com");
    m.EmailSegnalazioneTecnica = 0;
    m.IndirizziEmail[2] = QStringLiteral("b@example.com; c@example.com");
    m.EmailStatoSettore = 1;
    m.EmailEventiTecnici = 0;
    m.EmailFileReport = 1;
    m.EmailFileAvi = 0;
    s.ImpostazioniEmail = {QStringLiteral("smtp.a.example.com"),
                           QStringLiteral("587"),
                           QStringLiteral("utente"),
                           QStringLiteral("segreta"),
                           QStringLiteral("zub@example.com"),
                           0};
    s.CodiciOperatore.NumCodici = 2;
    s.CodiciOperatore.Codici[1] = QStringLiteral("111222");
    s.CodiciOperatore.Nomi[1] = QStringLiteral("Anna");
    s.CodiciOperatore.Codici[2] = QStringLiteral("333444");
    s.CodiciOperatore.Nomi[2] = QStringLiteral("Bruno");
    s.CodiciOperatore.Codici[3] = QStringLiteral("999000");  // above the count: not shown, kept
}
