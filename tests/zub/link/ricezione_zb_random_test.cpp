// Many generated bursts, good and damaged, fed in random pieces: a damaged
// burst must never come out as a different complete reply.
#include <gtest/gtest.h>

#include <random>

#include "zub/link/pacchetto.h"
#include "zub/link/ricezione_zb.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kCodici[] = {AGE_OC,        AGE_SETT,      AGE_ZONE,      AGE_ZONE_ADD,
                               AGE_ERR_ESCLS, AGE_ERR_ACCEN, AGE_ERR_USCOC, AGE_LOGIN,
                               AGE_SYSTEM,    AGE_MEM,       AGE_SYSVERSION};

struct Burst {
    struct Pezzo {
        Bytes frame;
        uint8_t codice = 0;
        Bytes testa;  // bytes 4..6
        Bytes dati;
        bool risposta = true;  // false: a frame of unknown code, to be left out
    };
    std::vector<Pezzo> pezzi;  // reply frames in wire order; the end frame last
    Bytes fine;
    Bytes rumore;  // before the first frame

    Bytes Lettura() const {
        Bytes b = rumore;
        for (const auto& p : pezzi) b.insert(b.end(), p.frame.begin(), p.frame.end());
        b.insert(b.end(), fine.begin(), fine.end());
        return b;
    }
    // What inmsg must hold for the replies from..to (indices into the reply frames only).
    Bytes Atteso(std::size_t da, std::size_t a) const {
        std::vector<const Pezzo*> risposte;
        for (const auto& p : pezzi)
            if (p.risposta) risposte.push_back(&p);
        Bytes m{static_cast<uint8_t>(fine[0] - 2), 0x36, fine[2], risposte[da]->codice};
        m.insert(m.end(), risposte[da]->testa.begin(), risposte[da]->testa.end());
        for (std::size_t i = da; i <= a; ++i)
            m.insert(m.end(), risposte[i]->dati.begin(), risposte[i]->dati.end());
        return m;
    }
    std::size_t Risposte() const {
        std::size_t n = 0;
        for (const auto& p : pezzi) n += p.risposta;
        return n;
    }
};

class Generatore {
public:
    explicit Generatore(uint32_t seme) : rng_(seme) {}
    int Tra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    uint8_t Byte() { return static_cast<uint8_t>(Tra(0, 255)); }

    Burst NuovoBurst() {
        Burst b;
        const uint8_t codice = kCodici[Tra(0, std::size(kCodici) - 1)];
        const uint8_t sessione = Byte();
        const int frame = Tra(0, 10) == 0 ? Tra(20, 90) : Tra(1, 5);
        for (int i = 0; i < frame; ++i) {
            if (Tra(0, 8) == 0) b.pezzi.push_back(Sconosciuto());
            Burst::Pezzo p;
            p.codice = codice;
            p.testa = {sessione, Byte(), Byte()};
            p.dati.resize(static_cast<std::size_t>(Tra(0, 10) == 0 ? 247 : Tra(0, 40)));
            for (auto& d : p.dati) d = Byte();
            Bytes payload{codice};
            payload.insert(payload.end(), p.testa.begin(), p.testa.end());
            payload.insert(payload.end(), p.dati.begin(), p.dati.end());
            p.frame = Componi_Pacchetto(payload);
            b.pezzi.push_back(p);
        }
        Bytes fine{AGE_FINE_PACCHETTO, sessione, 0, 0};
        for (int i = Tra(0, 3) == 0 ? Tra(1, 4) : 0; i > 0; --i) fine.push_back(Byte());
        b.fine = Componi_Pacchetto(fine);
        if (Tra(0, 3) == 0) b.fine[2] = Byte();  // byte 2 as the panel sends it
        for (int i = Tra(0, 2) == 0 ? Tra(1, 6) : 0; i > 0; --i) {
            uint8_t r = Byte();
            b.rumore.push_back(r == 0x36 ? 0x35 : r);  // noise never holds the sync byte
        }
        return b;
    }

    Burst::Pezzo Sconosciuto() {
        Burst::Pezzo p;
        p.risposta = false;
        uint8_t codice;
        do codice = Byte();
        while (CodiceRispostaAccettato(codice) || codice == AGE_FINE_PACCHETTO);
        Bytes payload{codice, Byte(), Byte(), Byte()};
        for (int i = Tra(0, 12); i > 0; --i) payload.push_back(Byte());
        p.frame = Componi_Pacchetto(payload);
        return p;
    }

    // Feeds one read in random pieces.
    ReadResult Leggi(RicezioneZb& rx, const Bytes& lettura) {
        rx.beginRead(static_cast<int>(lettura.size()));
        std::size_t i = 0;
        while (i < lettura.size()) {
            const std::size_t n =
                std::min<std::size_t>(lettura.size() - i, static_cast<std::size_t>(Tra(1, 64)));
            rx.feed(std::span(lettura).subspan(i, n));
            i += n;
        }
        return rx.endRead();
    }

private:
    std::mt19937 rng_;
};

Bytes Messaggio(const RicezioneZb& rx) {
    const auto& m = rx.messaggio();
    return {m.inmsg.begin() + 1, m.inmsg.begin() + 1 + m.lun_rx};
}

void ControllaInvarianti(const RicezioneZb& rx, ReadResult esito) {
    const int lun = rx.messaggio().lun_rx;
    ASSERT_GE(lun, 0);
    ASSERT_LE(lun, MessaggioRx::kCapacita);
    if (esito == ReadResult::BurstComplete && lun > 0) {
        EXPECT_GE(lun, 7);
        EXPECT_EQ(rx.messaggio()(2), 0x36);
        EXPECT_TRUE(CodiceRispostaAccettato(rx.messaggio()(4)));
    }
    if (esito == ReadResult::Message) {
        EXPECT_GE(lun, 7);
        EXPECT_LE(lun, 254);
    }
    if (esito != ReadResult::BurstComplete && esito != ReadResult::Message) {
        EXPECT_EQ(lun, 0);
    }
}

}  // namespace

TEST(RicezioneCasuale, GoodBurstsInRandomPieces) {
    Generatore g(20240517);
    RicezioneZb rx;
    for (int giro = 0; giro < 1500; ++giro) {
        const Burst b = g.NuovoBurst();
        const ReadResult esito = g.Leggi(rx, b.Lettura());
        const bool entra =
            b.Atteso(0, b.Risposte() - 1).size() <= static_cast<std::size_t>(MessaggioRx::kCapacita);
        if (!entra) {
            EXPECT_EQ(esito, ReadResult::BurstDropped) << giro;
            continue;
        }
        ASSERT_EQ(esito, ReadResult::BurstComplete) << giro;
        ASSERT_EQ(Messaggio(rx), b.Atteso(0, b.Risposte() - 1)) << giro;
        rx.clearMessage();
    }
}

TEST(RicezioneCasuale, DamagedBurstsNeverPassForAnotherReply) {
    Generatore g(7771);
    RicezioneZb rx;
    for (int giro = 0; giro < 4000; ++giro) {
        Burst b = g.NuovoBurst();
        while (b.Atteso(0, b.Risposte() - 1).size() > static_cast<std::size_t>(MessaggioRx::kCapacita))
            b = g.NuovoBurst();
        const std::size_t quale =
            static_cast<std::size_t>(g.Tra(0, static_cast<int>(b.pezzi.size())));  // size = end frame
        Bytes& frame = quale < b.pezzi.size() ? b.pezzi[quale].frame : b.fine;
        const std::size_t pos = static_cast<std::size_t>(g.Tra(0, static_cast<int>(frame.size()) - 1));
        const int danno = g.Tra(0, 2);
        std::size_t primaRisposta = 0;
        while (!b.pezzi[primaRisposta].risposta) ++primaRisposta;
        bool rumoreInPiu = false;  // a byte added before the first reply is just more noise
        if (danno == 0) {
            frame[pos] ^= static_cast<uint8_t>(g.Tra(1, 255));
        } else if (danno == 1) {
            const bool davanti = g.Tra(0, 1) == 1;
            rumoreInPiu = davanti ? quale <= primaRisposta : quale < primaRisposta;
            frame.insert(frame.begin() + static_cast<std::ptrdiff_t>(davanti ? 0 : frame.size()), g.Byte());
        } else {
            frame.resize(pos);  // the read ends here
            if (quale < b.pezzi.size()) {
                b.pezzi.resize(quale + 1);
                b.fine.clear();
            }
        }
        const ReadResult esito = g.Leggi(rx, b.Lettura());
        ControllaInvarianti(rx, esito);
        const std::string caso = "round " + std::to_string(giro) + " frame " + std::to_string(quale) +
                                 " pos " + std::to_string(pos) + " damage " + std::to_string(danno);
        if (esito != ReadResult::BurstComplete) continue;

        const bool suFine = quale == b.pezzi.size();
        const bool rispostaDanneggiata = !suFine && b.pezzi[quale].risposta;
        // a changed data, header or CRC byte of a reply is always caught
        if (danno == 0 && rispostaDanneggiata && pos != 0 && pos != 1 && pos != 3) ADD_FAILURE() << caso;
        if (danno != 0 && !suFine && !rumoreInPiu) ADD_FAILURE() << caso;
        // otherwise whatever completes is a run of the replies as they were sent
        // (the end frame's unchecked bytes aside)
        Bytes m = Messaggio(rx);
        bool trovato = false;
        for (std::size_t da = 0; da < b.Risposte() && !trovato; ++da)
            for (std::size_t a = da; a < b.Risposte() && !trovato; ++a) {
                Bytes atteso = b.Atteso(da, a);
                if (atteso.size() != m.size()) continue;
                atteso[0] = m[0];
                atteso[2] = m[2];
                trovato = atteso == m;
            }
        if (m.empty()) trovato = true;  // the end code alone: lun_rx 0
        EXPECT_TRUE(trovato) << caso;
    }
}

TEST(RicezioneCasuale, RandomBytes) {
    Generatore g(99);
    for (int famiglia : {Protocollo_X, Protocollo_Classico}) {
        RicezioneZb rx(famiglia);
        for (int giro = 0; giro < 3000; ++giro) {
            Bytes lettura(static_cast<std::size_t>(g.Tra(0, 300)));
            for (auto& b : lettura) {
                // lean towards the bytes the machine cares about
                const int k = g.Tra(0, 9);
                b = k == 0   ? 0x36
                    : k == 1 ? AGE_FINE_PACCHETTO
                    : k == 2 ? static_cast<uint8_t>(g.Tra(7, 12))
                             : g.Byte();
            }
            const ReadResult esito = g.Leggi(rx, lettura);
            ControllaInvarianti(rx, esito);
            rx.clearMessage();
        }
    }
}
