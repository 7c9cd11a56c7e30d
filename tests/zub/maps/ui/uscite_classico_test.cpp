// An output of a classic panel across a reconnection, over a pseudo-terminal
// to the panel test peer: going on line again clears the output table, and
// that clearing must not be reported as a switch. The output is reported once
// more only when the panel says it is on.
#include <QFile>

#include "mappe_collegamento_fixture.h"
#include "peer_classico.h"
#include "zub/frame/nome_file_log.h"

namespace {

class UsciteClassico : public MappeCollegamento {
protected:
    SitoCliente Sito() {
        SitoCliente s = SitoMappe(1, 0);
        Dati_Cliente& m = s.MappaCliente;
        m.CodiceConnessione = QStringLiteral("123456");
        m.SettoriAssociati = 2;
        m.PortaCOM = 1;
        m.SalvaLogEventi = 1;
        m.NumUscite = std::max<int16_t>(m.NumUscite, 3);
        Dati_Zona_Oc& u = s.ElencoUscite[3];
        u.Attivo = true;
        u.Descrizione = QStringLiteral("Luci");
        u.NumMappa = 1;
        u.PosX = 1500;
        u.PosY = 1500;
        u.AzioniLog.SuStato = true;
        return s;
    }
    StatoTabelle& Tabelle() const { return form->Link().Tabelle(); }
};

TEST_F(UsciteClassico, AReconnectionReportsAnOutputThatStaysOnOnlyWhenThePanelSaysSo) {
    const std::string percorso = peer.start(OpzioniPeerClassico());
    ASSERT_FALSE(percorso.empty()) << peer.error();
    dir.write("zub.ini", "[serial]\nCOM1=" + QByteArray::fromStdString(percorso) + "\n");
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(Sito()));
    const QString riga = Msg(160) + u' ' + Msg(161) + QStringLiteral("  3 -> Luci ");

    ASSERT_TRUE(OnLine());
    peer.setOutput(3, 1);
    ASSERT_TRUE(Procedi([&] { return Tabelle().stato_oc_prec[3] == 1 && Righe(riga) == 1; }, 60000))
        << Righe(riga);

    SSCommand(4)->click();
    ASSERT_TRUE(Procedi([&] { return SSCommand(0)->isEnabled(); }, 60000));
    EXPECT_EQ(Righe(riga), 1) << "going off line switches nothing";

    // While the table still reads the output off after the reset, no pass may report it.
    int righeConUscitaSpenta = 0;
    const auto osserva = [&] {
        if (form->Link().Stato().Dlogin == OKTAR_SET && Tabelle().stato_oc[3] == 0)
            righeConUscitaSpenta = std::max(righeConUscitaSpenta, Righe(riga));
    };
    SSCommand(0)->click();
    ASSERT_TRUE(Procedi(
        [&] {
            osserva();
            return form->Link().Stato().Dlogin == OKTAR_SET && Tabelle().stato_oc[3] == 1 &&
                   Tabelle().stato_oc_prec[3] == 1;
        },
        60000));
    EXPECT_EQ(righeConUscitaSpenta, 1) << "the reset itself was reported";
    const int passaggi = Passaggi();
    ASSERT_TRUE(Procedi([&] { return Passaggi() >= passaggi + 5; }, 60000));
    EXPECT_EQ(Righe(riga), 2) << "one line for the panel's report after the reconnection";
    EXPECT_EQ(peer.violations().total(), 0);
}

}  // namespace
