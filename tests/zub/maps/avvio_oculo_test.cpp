// The camera viewer as a real process: a stand-in oculo in the program folder
// writes the arguments it received.
#include "zub/maps/avvio_oculo.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "banco_passaggio.h"

using namespace passaggio;

namespace {

bool InstallaOculo(const TempProgramFolder& dir) {
    return QFile::copy(QStringLiteral(OCULO_STAND_IN), dir.file("oculo")) &&
           QFile::setPermissions(dir.file("oculo"),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList ArgomentiRicevuti(const TempProgramFolder& dir) {
    QDeadlineTimer limite(10000);
    while (!QFileInfo::exists(dir.file("oculo_args.txt")) && !limite.hasExpired()) QThread::msleep(10);
    QString testo = QString::fromUtf8(dir.read("oculo_args.txt"));
    if (testo.endsWith(u'\n')) testo.chop(1);
    return testo.split(u'\n');
}

}  // namespace

// A zone alarm starts the viewer of the program folder with one argument a switch.
TEST(AvvioOculo, TheViewerReceivesEverySwitchAsItsOwnArgument) {
    struct Caso {
        const char* nome;
        QString indirizzo, utente;
        int16_t secondi;
    };
    const Caso casi[] = {
        {"plain", QStringLiteral("192.168.1.20"), QStringLiteral("admin"), 30},
        {"empty user, no time", QStringLiteral("cam"), QString(), 0},
        {"an address a shell would run", QStringLiteral("a b; $(touch x) 'q' \"dq\" `touch x` -p"),
         QStringLiteral("u s"), 180},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        ASSERT_TRUE(InstallaOculo(b.cartella));
        b.pass->ImpostaAvvioOculo(nullptr);
        b.m().NumZone = 2;
        Dati_Zona_Oc& z = Cliente().ElencoZone[2];
        z.Attivo = true;
        z.AzioniTelecamera.TelecameraAssociata = 250;
        z.AzioniTelecamera.TempoRegistrazione = c.secondi;
        z.AzioniTelecamera.RegistraSuAllarme = true;
        Dati_Collegamento& l = Cliente().ElencoTelecamere[250].Collegamento;
        l.Indirizzo = c.indirizzo;
        l.Password = QStringLiteral("pw");
        l.Utente = c.utente;
        b.t().stato_allarme_zone[2] = 1;
        b.Login();
        b.Passaggio();
        EXPECT_EQ(ArgomentiRicevuti(b.cartella),
                  (QStringList{QStringLiteral("-a123456"), QStringLiteral("-n250"),
                               QStringLiteral("-i") + c.indirizzo, QStringLiteral("-ppw"),
                               QStringLiteral("-c") + c.utente, QStringLiteral("-r1"),
                               QStringLiteral("-t%1").arg(c.secondi), QStringLiteral("-e0")}));
        EXPECT_FALSE(QFileInfo::exists(b.cartella.file("x")));
        EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("x"))));
    }
}

// Without a viewer in the program folder nothing is started and nothing is said.
TEST(AvvioOculo, AMissingViewerStartsNothing) {
    TempProgramFolder dir;
    AvvioOculoProcesso avvio;
    EXPECT_EQ(AvvioOculoProcesso::PercorsoOculo(), dir.file("oculo"));
    avvio.Avvia({QStringLiteral("-a1")});
    EXPECT_FALSE(QFileInfo::exists(dir.file("oculo_args.txt")));
}
