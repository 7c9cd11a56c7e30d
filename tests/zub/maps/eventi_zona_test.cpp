// The zone events of a logged-in pass as the operator meets them: the daily
// log, the Report list, the mail text, the speech text, the manager's tokens
// and the camera viewer's starts.
#include <gtest/gtest.h>

#include <functional>

#include "banco_passaggio.h"
#include "common/cp1252.h"

using namespace passaggio;

namespace {

const QString kOra = QStringLiteral("10:20:30");

// A classic customer (no poll timer), logged in, at 10:20:30, with the daily
// log on, the Report window open and every zone's flags on.
struct BancoEventi : Banco {
    BancoEventi() {
        m().TipoLink = Protocollo_Classico;
        m().NumZone = 10;
        m().SalvaLogEventi = 1;
        m().VisualizzaLog = 1;
        m().AudioAttivo = 1;  // the phrases of a pass are handed over as AudioStringa
        stato.Report_Aperto = true;
        TempoZub::ImpostaDataOra(QDateTime(QDate(2024, 3, 9), QTime(10, 20, 30)));
        for (int i = 1; i <= 10; ++i) Zona(i, QStringLiteral("Z%1").arg(i));
        Login();
    }
    static Dati_Zona_Oc& Z(int i) { return Cliente().ElencoZone[static_cast<std::size_t>(i)]; }
    static Dati_Messaggi_Zona& MZ(int i) { return Cliente().MessaggiZone[static_cast<std::size_t>(i)]; }
    static void Zona(int i, const QString& descrizione) {
        Dati_Zona_Oc& z = Z(i);
        Posa(z, 300.0f * float(i), 600);
        z.Descrizione = descrizione;
        z.AzioniLog = {};
        z.AzioniLog.SuAllarme = z.AzioniLog.SuStato = z.AzioniLog.SuEsclusione = true;
        z.AzioniLog.IncludiInEmail = 1;
        z.AzioniAudio.SuAllarme = z.AzioniAudio.SuStato = z.AzioniAudio.SuEsclusione = true;
        MZ(i).Byte.fill(1);
    }
    // The lines the daily log holds, one a line.
    QStringList Log() const {
        QString testo = DaCp1252(cartella.read(kReport + QStringLiteral("r240309.log")));
        QStringList righe = testo.split(QStringLiteral("\r\n"));
        if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
        return righe;
    }
    // TestoEmail as the lines it collected, each after its line feed.
    QStringList Mail() const {
        QStringList r = stato.TestoEmail.split(u'\n');
        if (!r.isEmpty() && r.first().isEmpty()) r.removeFirst();
        return r;
    }
};

// The line of an event: two blanks between its text and the digits.
QString Riga(const QString& evento, int n, const QString& d) {
    return QStringLiteral("> ") + kOra + QStringLiteral(" - ") + evento + QStringLiteral("  %1 -> ").arg(n) +
           d + u' ';
}
QString Z(int n) { return QStringLiteral("Z%1").arg(n); }
QString M(int n) { return QStringLiteral("M%1").arg(n); }

}  // namespace

// A description reaches the line, the phrase and the mail as it stands, whatever it holds.
TEST(EventiZona, TheJournalLineAndThePhraseCarryTheDescriptionAsItStands) {
    const QString lunga = QString(3000, u'x');
    for (const QString& d :
         {QStringLiteral("Ingresso"), QString(), QStringLiteral("  -p; $(rm x) \"€\"  "), lunga}) {
        SCOPED_TRACE(d.left(20).toStdString());
        BancoEventi b;
        b.m().NumZone = 12;
        BancoEventi::Zona(12, d);
        b.t().stato_zone[12] = 1;
        b.Passaggio();
        const QString riga = QStringLiteral("> 10:20:30 - M153  12 -> ") + d + u' ';
        EXPECT_EQ(b.Log(), QStringList{riga});
        EXPECT_EQ(b.vista.List1, QStringList{riga});
        EXPECT_EQ(b.stato.TestoEmail, u'\n' + riga);
        EXPECT_EQ(b.stato.AudioStringa, QStringLiteral(" . M153  12 .. ") + d);
    }
    // The empty description: the line ends " -> " and one more blank, the phrase " .. ".
    BancoEventi b;
    BancoEventi::Zona(3, QString());
    b.t().stato_zone[3] = 1;
    b.Passaggio();
    EXPECT_TRUE(b.Log().value(0).endsWith(QStringLiteral(" ->  ")));
    EXPECT_TRUE(b.stato.AudioStringa.endsWith(QStringLiteral(" .. ")));
}

// Each sink opens on its own option; the mail only on a flag of exactly 1.
TEST(EventiZona, EachSinkTakesTheLineUnderItsOwnGate) {
    struct Caso {
        const char* nome;
        int16_t visualizzaLog, salvaLog;
        bool reportAperto;
        uint8_t email;
        bool lista, log, mail;
    };
    const Caso casi[] = {
        {"all on", 1, 1, true, 1, true, true, true},
        {"Report window closed", 1, 1, false, 1, false, true, true},
        {"Report option off", 0, 1, true, 1, false, true, true},
        {"daily log off", 1, 0, true, 1, true, false, true},
        {"mail flag 2", 1, 1, true, 2, true, true, false},
        {"mail flag 0", 1, 1, true, 0, true, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoEventi b;
        b.m().VisualizzaLog = c.visualizzaLog;
        b.m().SalvaLogEventi = c.salvaLog;
        b.stato.Report_Aperto = c.reportAperto;
        BancoEventi::Z(4).AzioniLog.IncludiInEmail = c.email;
        b.t().stato_tamper_zone[4] = 1;
        b.Passaggio();
        const QString riga = Riga(M(158), 4, Z(4));
        EXPECT_EQ(b.vista.List1, c.lista ? QStringList{riga} : QStringList{});
        EXPECT_EQ(b.Log(), c.log ? QStringList{riga} : QStringList{});
        // The first mailed line makes the text begin with a line feed.
        EXPECT_EQ(b.stato.TestoEmail, c.mail ? u'\n' + riga : QString());
    }
}

// The six signalling conditions in the order of their lines: the start with
// one blank before the digits, the end with two; the mail flag alone mails none.
TEST(EventiZona, SignallingStartsAndEndsHaveTheirOwnLinesInTableOrder) {
    struct Cond {
        StatoTabelle::TabellaZone StatoTabelle::*tabella;
        int messaggio, byte;
    };
    const Cond cond[] = {
        {&StatoTabelle::stato_anomalia_zone, 239, 1},     {&StatoTabelle::stato_battb_zone, 197, 5},
        {&StatoTabelle::stato_antimask_zone, 127, 6},     {&StatoTabelle::stato_sopravv_zone, 126, 3},
        {&StatoTabelle::stato_disqualifica_zone, 240, 2}, {&StatoTabelle::stato_lentisporche_zone, 241, 4}};
    BancoEventi b;
    // Zone 6 mails and logs; zone 7 has every condition byte clear.
    BancoEventi::MZ(7).Byte.fill(0);
    for (const Cond& c : cond) (b.t().*c.tabella)[6] = (b.t().*c.tabella)[7] = 1;
    b.Passaggio();
    QStringList attese;
    for (const Cond& c : cond) attese << QStringLiteral("> 10:20:30 - M%1 M179 6 -> Z6 ").arg(c.messaggio);
    EXPECT_EQ(b.Log(), attese);
    EXPECT_EQ(b.vista.List1, attese);
    EXPECT_EQ(b.Mail(), attese);
    EXPECT_TRUE(b.stato.AudioStringa.isEmpty());

    for (const Cond& c : cond) (b.t().*c.tabella)[6] = (b.t().*c.tabella)[7] = 0;
    b.stato.TestoEmail.clear();
    b.Passaggio();
    QStringList fine;
    for (const Cond& c : cond)
        fine << QStringLiteral("> 10:20:30 - M247 M%1 M179  6 -> Z6 ").arg(c.messaggio);
    EXPECT_EQ(b.Log(), attese + fine);
    EXPECT_EQ(b.Mail(), fine);
    for (const Cond& c : cond) {
        EXPECT_EQ((b.t().*c.tabella)[7], 0);
        EXPECT_EQ(b.t().stato_anomalia_zone_prec[7], 0);
    }
}

// The tamper, alarm, open, bypass and armed events, pass by pass.
TEST(EventiZona, TheZoneEventsAsOneTable) {
    struct Caso {
        const char* nome;
        std::function<void(BancoEventi&)> prima;
        int passaggi;
        std::function<void(BancoEventi&)> verifica;
    };
    const Caso casi[] = {
        {"tamper and alarm together report the tamper once",
         [](BancoEventi& b) { b.t().stato_tamper_zone[2] = b.t().stato_allarme_zone[2] = 1; }, 3,
         [](BancoEventi& b) {
             EXPECT_EQ(b.Log(), QStringList{Riga(M(158), 2, Z(2))});
             EXPECT_EQ(b.stato.AudioStringa, QStringLiteral(" . M158  2 .. Z2"));
             EXPECT_EQ(b.stato.StatoZoneManager, QStringLiteral("-Z3"));
         }},
        {"an alarm repeats until it is acknowledged", [](BancoEventi& b) { b.t().stato_allarme_zone[5] = 1; },
         3,
         [](BancoEventi& b) {
             const QString r = Riga(M(157), 5, Z(5));
             EXPECT_EQ(b.Log(), (QStringList{r, r, r}));
             b.t().stato_allarme_zone_prec[5] = 1;
             b.Passaggio();
             EXPECT_EQ(b.Log().size(), 3);
             EXPECT_EQ(b.stato.StatoAllarmeManager, QStringLiteral("-A2"));
         }},
        {"log off with audio on gives a phrase and no line",
         [](BancoEventi& b) {
             BancoEventi::Z(5).AzioniLog.SuAllarme = false;
             b.t().stato_allarme_zone[5] = 1;
         },
         1,
         [](BancoEventi& b) {
             EXPECT_TRUE(b.Log().isEmpty());
             EXPECT_TRUE(b.vista.List1.isEmpty());
             EXPECT_TRUE(b.stato.TestoEmail.isEmpty());
             EXPECT_EQ(b.stato.AudioStringa, QStringLiteral(" . M157  5 .. Z5"));
         }},
        {"open, bypassed and armed in an armed sector: the open line, then the bypass line alone",
         [](BancoEventi& b) {
             b.m().NumZone = 3;
             b.m().EmailSegnalazioneTecnica = 1;
             b.m().IndirizziEmail[2] = QStringLiteral("a@b");
             b.stato.SettoreAcceso = true;
             b.t().stato_zone[3] = b.t().stato_esclus_zone[3] = b.t().stato_attiva_zone[3] = 1;
         },
         1,
         [](BancoEventi& b) {
             const QStringList r{Riga(M(153), 3, Z(3)), Riga(M(155), 3, Z(3)), Riga(M(243), 3, Z(3))};
             EXPECT_EQ(b.Log(), r);
             EXPECT_EQ(b.vista.List1, r);
             // The mail body begins with what the last zone left in tmpStringa: nothing.
             ASSERT_EQ(b.console.email.size(), 1u);
             EXPECT_EQ(b.console.email[0].corpo, QStringLiteral(" \n") + r.join(u'\n'));
             EXPECT_EQ(b.stato.StatoZoneManager, QStringLiteral("-Z2"));
             EXPECT_TRUE(b.stato.ZonaApertaConSettoreAcceso);
             EXPECT_FALSE(b.stato.SettoriClassiciAZero);
         }},
        {"open and bypassed with no sector armed: no bypass line, no -Z2",
         [](BancoEventi& b) {
             b.stato.SettoriClassiciAZero = true;
             b.t().stato_zone[3] = b.t().stato_esclus_zone[3] = b.t().stato_attiva_zone[3] = 1;
             BancoEventi::MZ(3).Byte[0] = 0;
         },
         2,
         [](BancoEventi& b) {
             EXPECT_EQ(b.Log(), QStringList{Riga(M(153), 3, Z(3))});
             EXPECT_TRUE(b.stato.StatoZoneManager.isEmpty());
             EXPECT_EQ(b.t().stato_esclus_zone_prec[3], 0);
             EXPECT_FALSE(b.stato.ZonaApertaConSettoreAcceso);
             EXPECT_TRUE(b.stato.SettoriClassiciAZero);
         }},
        {"an unchanged bypass gives -Z2 at every pass, never over -Z3",
         [](BancoEventi& b) {
             b.t().stato_esclus_zone[4] = b.t().stato_esclus_zone_prec[4] = 1;
             b.stato.StatoZoneManager = QStringLiteral("-Z1");
         },
         1,
         [](BancoEventi& b) {
             EXPECT_TRUE(b.Log().isEmpty());
             EXPECT_EQ(b.stato.StatoZoneManager, QStringLiteral("-Z2"));
             b.stato.StatoZoneManager = QStringLiteral("-Z1");
             b.Passaggio();
             EXPECT_EQ(b.stato.StatoZoneManager, QStringLiteral("-Z2"));
             b.t().stato_tamper_zone[8] = b.t().stato_tamper_zone_prec[8] = 1;
             b.Passaggio();
             EXPECT_EQ(b.stato.StatoZoneManager, QStringLiteral("-Z3"));
         }},
        {"armed with byte 0 clear levels the twin and writes nothing",
         [](BancoEventi& b) {
             BancoEventi::MZ(6).Byte[0] = 0;
             b.t().stato_attiva_zone[6] = 1;
         },
         1,
         [](BancoEventi& b) {
             EXPECT_EQ(b.t().stato_attiva_zone_prec[6], 1);
             EXPECT_TRUE(b.Log().isEmpty());
             EXPECT_TRUE(b.stato.TestoEmail.isEmpty());
         }},
        {"a zone out of use changes nothing and reports the differences once in use again",
         [](BancoEventi& b) {
             BancoEventi::Z(7).Attivo = false;
             b.t().stato_zone[7] = b.t().stato_attiva_zone[7] = b.t().stato_allarme_zone_prec[7] = 1;
         },
         2,
         [](BancoEventi& b) {
             EXPECT_TRUE(b.Log().isEmpty());
             EXPECT_EQ(b.t().stato_zone_prec[7], 0);
             EXPECT_EQ(b.t().stato_allarme_zone_prec[7], 1);
             EXPECT_EQ(b.stato.StatoAllarmeManager, QStringLiteral("-A1"));
             BancoEventi::Z(7).Attivo = true;
             b.Passaggio();
             b.Passaggio();
             EXPECT_EQ(b.Log(), (QStringList{Riga(M(153), 7, Z(7)), Riga(M(243), 7, Z(7))}));
         }},
        {"zone 9 linked to 3 takes its events from zone 9",
         [](BancoEventi& b) {
             BancoEventi::Z(9).NumeroAssociato = 3;
             b.t().stato_zone[9] = 1;
             b.t().stato_tamper_zone[3] = b.t().stato_tamper_zone_prec[3] = 1;
         },
         1, [](BancoEventi& b) { EXPECT_EQ(b.Log(), QStringList{Riga(M(153), 9, Z(9))}); }},
        {"zone 2 linked to 9: zone 9 still writes its own arming line",
         [](BancoEventi& b) {
             BancoEventi::Z(2).NumeroAssociato = 9;
             b.t().stato_attiva_zone[9] = 1;
         },
         1, [](BancoEventi& b) { EXPECT_EQ(b.Log(), QStringList{Riga(M(243), 9, Z(9))}); }},
        {"a zone armed while an editor holds the map is reported after it closes",
         [](BancoEventi& b) {
             b.stato.ModalitaPosizionamento = true;
             b.t().stato_attiva_zone[4] = 1;
         },
         2,
         [](BancoEventi& b) {
             EXPECT_TRUE(b.Log().isEmpty());
             b.stato.ModalitaPosizionamento = false;
             b.Passaggio();
             EXPECT_EQ(b.Log(), QStringList{Riga(M(243), 4, Z(4))});
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoEventi b;
        c.prima(b);
        for (int k = 0; k < c.passaggi; ++k) b.Passaggio();
        c.verifica(b);
    }
}

// Restorals, the alarm memory and the manager's tokens across passes.
TEST(EventiZona, RestoralsAndTheAlarmMemoryAsOneTable) {
    struct Caso {
        const char* nome;
        std::function<void(BancoEventi&)> verifica;
    };
    const Caso casi[] = {
        {"a start gated off, then the end after the byte is set, writes only the end line",
         [](BancoEventi& b) {
             BancoEventi::MZ(2).Byte[1] = 0;
             b.t().stato_anomalia_zone[2] = 1;
             b.Passaggio();
             EXPECT_EQ(b.t().stato_anomalia_zone_prec[2], 1);
             BancoEventi::MZ(2).Byte[1] = 1;
             b.t().stato_anomalia_zone[2] = 0;
             b.Passaggio();
             EXPECT_EQ(b.Log(), QStringList{QStringLiteral("> 10:20:30 - M247 M239 M179  2 -> Z2 ")});
         }},
        {"three conditions in one pass give three lines in table order",
         [](BancoEventi& b) {
             b.t().stato_lentisporche_zone[5] = b.t().stato_battb_zone[5] = b.t().stato_anomalia_zone[5] = 1;
             b.Passaggio();
             EXPECT_EQ(b.Log(), (QStringList{QStringLiteral("> 10:20:30 - M239 M179 5 -> Z5 "),
                                             QStringLiteral("> 10:20:30 - M197 M179 5 -> Z5 "),
                                             QStringLiteral("> 10:20:30 - M241 M179 5 -> Z5 ")}));
         }},
        {"a value other than 0 and 1 reports nothing",
         [](BancoEventi& b) {
             b.t().stato_battb_zone[5] = 2;
             b.t().stato_battb_zone_prec[6] = 2;
             b.t().stato_zone[4] = 7;
             b.t().stato_zone_prec[3] = 1;
             b.t().stato_zone[3] = 255;
             b.Passaggio();
             EXPECT_TRUE(b.Log().isEmpty());
             EXPECT_EQ(b.t().stato_battb_zone_prec[5], 0);
             EXPECT_EQ(b.t().stato_battb_zone_prec[6], 2);
             EXPECT_EQ(b.t().stato_zone_prec[3], 1);
         }},
        {"log clear with audio set gives the closed phrase only",
         [](BancoEventi& b) {
             BancoEventi::Z(4).AzioniLog.SuStato = false;
             b.t().stato_zone_prec[4] = 1;
             b.Passaggio();
             EXPECT_TRUE(b.Log().isEmpty());
             EXPECT_EQ(b.stato.AudioStringa, QStringLiteral(" . M154  4 .. Z4"));
             EXPECT_EQ(b.t().stato_zone_prec[4], 0);
         }},
        {"an alarm written again and the zone closing: each sink gets each line once",
         [](BancoEventi& b) {
             b.t().stato_allarme_zone[4] = 1;
             b.t().stato_zone_prec[4] = 1;
             b.Passaggio();
             const QStringList r{Riga(M(157), 4, Z(4)), Riga(M(154), 4, Z(4))};
             EXPECT_EQ(b.Log(), r);
             EXPECT_EQ(b.vista.List1, r);
             EXPECT_EQ(b.Mail(), r);
         }},
        {"bypass removed and disarmed",
         [](BancoEventi& b) {
             b.t().stato_esclus_zone_prec[3] = b.t().stato_attiva_zone_prec[3] = 1;
             b.stato.StatoZoneManager = QStringLiteral("-Z2");
             b.Passaggio();
             EXPECT_EQ(b.Log(), (QStringList{Riga(M(156), 3, Z(3)), Riga(M(246), 3, Z(3))}));
             EXPECT_EQ(b.stato.StatoZoneManager, QStringLiteral("-Z1"));
             EXPECT_EQ(b.stato.AudioStringa, QStringLiteral(" . M156  3 .. Z3"));
         }},
        {"memory 1, alarm 0, reset 0: -A2 in that pass and -A1 in the next",
         [](BancoEventi& b) {
             b.t().stato_allarme_zone_prec[6] = 1;
             b.Passaggio();
             EXPECT_EQ(b.stato.StatoAllarmeManager, QStringLiteral("-A2"));
             EXPECT_EQ(b.t().stato_allarme_zone_prec[6], 0);
             b.Passaggio();
             EXPECT_EQ(b.stato.StatoAllarmeManager, QStringLiteral("-A1"));
         }},
        {"with the reset flag set no memory is pending",
         [](BancoEventi& b) {
             b.t().stato_allarme_zone_prec[6] = b.t().stato_allarme_zone[6] = b.t().reset_allarme_zone[6] = 1;
             b.Passaggio();
             EXPECT_EQ(b.stato.StatoAllarmeManager, QStringLiteral("-A1"));
             EXPECT_EQ(b.t().stato_allarme_zone_prec[6], 1);
         }},
        {"zone 8's tamper ending while zone 3's lasts ends the pass with -Z3",
         [](BancoEventi& b) {
             b.t().stato_tamper_zone[3] = b.t().stato_tamper_zone_prec[3] = 1;
             b.t().stato_tamper_zone_prec[8] = 1;
             b.Passaggio();
             EXPECT_EQ(b.stato.StatoZoneManager, QStringLiteral("-Z3"));
             EXPECT_EQ(b.t().stato_tamper_zone_prec[8], 0);
             b.t().stato_tamper_zone[3] = 0;
             b.Passaggio();
             EXPECT_EQ(b.stato.StatoZoneManager, QStringLiteral("-Z1"));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoEventi b;
        c.verifica(b);
    }
}

// The recording: the button turns red and the viewer gets its switches; a
// camera outside 1..250 starts nothing. The trace never shows the password.
TEST(EventiZona, ARecordingStartsTheViewerWithTheCameraOfTheZone) {
    struct Caso {
        int16_t camera;
        bool avvia;
    };
    for (const Caso c : {Caso{7, true}, Caso{0, false}, Caso{251, false}, Caso{-3, false}}) {
        SCOPED_TRACE(c.camera);
        BancoEventi b;
        Zub().NumCliente = QStringLiteral(" 12345");
        Azioni_Telecamera& a = BancoEventi::Z(2).AzioniTelecamera;
        a.TelecameraAssociata = c.camera;
        a.TempoRegistrazione = 180;
        a.RegistraSuAllarme = true;
        Dati_Collegamento& l = Cliente().ElencoTelecamere[7].Collegamento;
        l.Indirizzo = QStringLiteral("rtsp://10.0.0.7/live");
        l.Password = QStringLiteral("segreta");
        l.Utente = QStringLiteral("admin");
        Cliente().ElencoTelecamereExtra[7].InviaClipEmail = 1;
        b.t().stato_allarme_zone[2] = 1;
        b.Passaggio();
        b.Passaggio();
        if (!c.avvia) {
            EXPECT_TRUE(b.oculo.avvii.empty());
            EXPECT_EQ(b.vista.SSCommand5Rosso, 0);
            continue;
        }
        const QStringList attesi{
            QStringLiteral("-a 12345"),  QStringLiteral("-n7"),     QStringLiteral("-irtsp://10.0.0.7/live"),
            QStringLiteral("-psegreta"), QStringLiteral("-cadmin"), QStringLiteral("-r1"),
            QStringLiteral("-t180"),     QStringLiteral("-e1")};
        ASSERT_EQ(b.oculo.avvii.size(), 2u);  // a new recording at every repeat
        EXPECT_EQ(b.oculo.avvii[0], attesi);
        EXPECT_EQ(b.vista.SSCommand5Rosso, 2);
        EXPECT_EQ(TmpcmdSenzaPassword(attesi),
                  QStringLiteral("-a 12345 -n7 -irtsp://10.0.0.7/live -p -cadmin -r1 -t180 -e1"));
    }
    // Open with the state flag, tamper with the alarm flag; never on a bypass.
    BancoEventi b;
    for (int z : {3, 4, 5}) {
        BancoEventi::Z(z).AzioniTelecamera.TelecameraAssociata = 1;
        BancoEventi::Z(z).AzioniTelecamera.RegistraSuAllarme = z == 4;
        BancoEventi::Z(z).AzioniTelecamera.RegistraSuStato = z != 4;
    }
    b.t().stato_zone[3] = b.t().stato_tamper_zone[4] = b.t().stato_esclus_zone[5] = 1;
    b.Passaggio();
    EXPECT_EQ(b.oculo.avvii.size(), 2u);
}

// The flash step asks for TmrFlash only in manager mode with the window not in its normal state.
TEST(EventiZona, TheFlashStepOnlyInManagerModeWithTheWindowNotNormal) {
    struct Caso {
        bool manager, nonNormale;
        int flash;
    };
    for (const Caso c : {Caso{true, true, 2}, Caso{true, false, 0}, Caso{false, true, 0}}) {
        BancoEventi b;
        Zub().ModoManager = c.manager;
        b.vistaLink.nonNormale = c.nonNormale;
        b.t().stato_allarme_zone[2] = b.t().stato_tamper_zone[3] = b.t().stato_zone[4] = 1;
        b.Passaggio();
        EXPECT_EQ(b.vistaLink.flash, c.flash);
    }
}

// The recording's trace line shows every switch but the password's value.
TEST(EventiZona, TheTraceShowsTheRecordingWithoutThePassword) {
    BancoEventi b;
    Zub().DebugAttivo = true;
    Azioni_Telecamera& a = BancoEventi::Z(2).AzioniTelecamera;
    a.TelecameraAssociata = 1;
    a.RegistraSuAllarme = true;
    Cliente().ElencoTelecamere[1].Collegamento.Password = QStringLiteral("segreta");
    b.t().stato_allarme_zone[2] = 1;
    testing::internal::CaptureStderr();
    b.Passaggio();
    const std::string err = testing::internal::GetCapturedStderr();
    Zub().DebugAttivo = false;
    EXPECT_NE(
        err.find(" >>> [Aggiorna_Immagine] : Telecamera  1 , variabile : Tmpcmd : -a123456 -n1 -i -p -c "
                 "-r1 -t0 -e0"),
        std::string::npos)
        << err;
    EXPECT_EQ(err.find("segreta"), std::string::npos);
}
