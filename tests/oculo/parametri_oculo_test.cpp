#include "oculo/parametri_oculo.h"

#include <gtest/gtest.h>

namespace {

struct CasoRiga {
    const char* riga;
    AvvioAutomatico avvio;
    int intervallo;  // TimerRec when the start records, else 0
};

TEST(ParametriOculo, LeRigheDiComandoScelgonoAvvioETimer) {
    const CasoRiga casi[] = {
        {"", AvvioAutomatico::VistaLive, 0},
        {"-r1 -t0", AvvioAutomatico::VistaLive, 0},
        {"-r1", AvvioAutomatico::VistaLive, 0},
        {"-r1 -t5", AvvioAutomatico::RegistrazioneTemporizzata, 7000},
        {"-r1 -t30", AvvioAutomatico::RegistrazioneTemporizzata, 32000},
        {"-r1 -t180", AvvioAutomatico::RegistrazioneTemporizzata, 182000},
        {"-r1 -t32767", AvvioAutomatico::RegistrazioneTemporizzata, 32769000},
        {"-r2", AvvioAutomatico::Nessuno, 0},
        {"-rx", AvvioAutomatico::VistaLive, 0},
        {"-k70 -r1 -t5", AvvioAutomatico::Nessuno, 0},
        {"-k 70 -r0", AvvioAutomatico::Nessuno, 0},
        {"-k71 -r0", AvvioAutomatico::VistaLive, 0},
        {"-r1 -tabc", AvvioAutomatico::VistaLive, 0},
        {"-r1 -t-3", AvvioAutomatico::VistaLive, 0},
    };
    for (const CasoRiga& c : casi) {
        const StatoOculo s = ParametriRigaComando(QString::fromUtf8(c.riga));
        EXPECT_EQ(SceltaAvvio(s), c.avvio) << c.riga;
        if (c.avvio == AvvioAutomatico::RegistrazioneTemporizzata) {
            EXPECT_EQ(IntervalloTimerRec(s.TempoRegistrazione), c.intervallo) << c.riga;
        }
    }
}

TEST(ParametriOculo, ValoriNonTrimmatiEUltimaRipetizione) {
    const StatoOculo s = ParametriRigaComando(
        u"-a000123 -n3  -ihttp://cam/x y -pp@ss -cuser -r1 -t5 -e1 -a000999 -xfoo -Ttrash");
    EXPECT_EQ(s.NumCliente, u"000999");
    EXPECT_EQ(s.NumTelecamera, u"3 ");
    EXPECT_EQ(s.IndirizzoCamera, u"http://cam/x y");
    EXPECT_EQ(s.PasswordCamera, u"p@ss");
    EXPECT_EQ(s.UtenteCamera, u"user");
    EXPECT_EQ(s.TempoRegistrazione, 5);
    EXPECT_EQ(s.RegistraPerEmail, 1);
    EXPECT_FALSE(s.ModoManager);
}

TEST(ParametriOculo, NumeriFuoriRangeLeggonoZeroEManager) {
    struct {
        const char* riga;
        int tempo, email;
        bool manager;
    } casi[] = {
        {"-t32768 -e256", 0, 0, false}, {"-t-32768 -e255", -32768, 255, false},
        {"-t1.5 -e1x", 0, 0, false},    {"-h11", 0, 0, true},
        {"-h12", 0, 0, false},          {"-h 11abc", 0, 0, true},
        {"-h11 -h0", 0, 0, false},
    };
    for (const auto& c : casi) {
        const StatoOculo s = ParametriRigaComando(QString::fromUtf8(c.riga));
        EXPECT_EQ(s.TempoRegistrazione, c.tempo) << c.riga;
        EXPECT_EQ(s.RegistraPerEmail, c.email) << c.riga;
        EXPECT_EQ(s.ModoManager, c.manager) << c.riga;
    }
}

TEST(ParametriOculo, RigheQualsiasiNonRompono) {
    QString lunga = QStringLiteral("-a") + QString(100000, u'x');
    for (int i = 0; i < 30; ++i) lunga += QStringLiteral(" -t") + QString::number(i);
    const StatoOculo s = ParametriRigaComando(lunga);
    EXPECT_EQ(s.NumCliente.size(), 100000);
    EXPECT_EQ(s.TempoRegistrazione, 8);  // ten arguments at most
    ParametriRigaComando(QString(5000, u'-'));
    ParametriRigaComando(u"\t \t- - -");
}

TEST(ParametriOculo, SceltaDelCompressore) {
    struct {
        QStringList nomi;
        int scelta;
    } casi[] = {
        {{"Cinepak", "Microsoft Video 1", "DivX 6.0"}, 2},
        {{"DivX Pro", "Microsoft Video 1"}, 0},
        {{"Microsoft Video 1 "}, 0},
        {{"divx codec"}, -1},
        {{"Microsoft Video 1", "x", " Microsoft Video 1"}, 2},
        {{}, -1},
    };
    for (const auto& c : casi)
        EXPECT_EQ(SceltaCompressore(c.nomi), c.scelta) << c.nomi.join(u'|').toStdString();
}

}  // namespace
