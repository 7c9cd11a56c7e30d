#include "oculo/parametri_oculo.h"

#include <limits>

#include "common/argomenti.h"
#include "common/testo.h"

namespace {

template <typename T>
T InteroNelRange(const QString& valore) {
    bool ok = false;
    const qlonglong n = TrimBlanks(valore).toLongLong(&ok, 10);
    if (!ok || n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return 0;
    return static_cast<T>(n);
}

}  // namespace

StatoOculo ParametriRigaComando(QStringView riga) {
    StatoOculo s;
    for (const QString& argomento : Separa_Argomenti(riga)) {
        const QString sw = SwitchArgomento(argomento);
        const QString v = ValoreArgomento(argomento);
        if (sw == u"-a")
            s.NumCliente = v;
        else if (sw == u"-i")
            s.IndirizzoCamera = v;
        else if (sw == u"-n")
            s.NumTelecamera = v;
        else if (sw == u"-p")
            s.PasswordCamera = v;
        else if (sw == u"-c")
            s.UtenteCamera = v;
        else if (sw == u"-r")
            s.ModoAvvio = v;
        else if (sw == u"-t")
            s.TempoRegistrazione = InteroNelRange<int16_t>(v);
        else if (sw == u"-e")
            s.RegistraPerEmail = InteroNelRange<uint8_t>(v);
        else if (sw == u"-h")
            s.ModoManager = LeggiNumero(v) == 11;
        else if (sw == u"-k")
            s.NoAvvioAutomatico = LeggiNumero(v) == 70;
    }
    return s;
}

AvvioAutomatico SceltaAvvio(const StatoOculo& stato) {
    if (stato.NoAvvioAutomatico) return AvvioAutomatico::Nessuno;
    const double modo = LeggiNumero(stato.ModoAvvio);
    if (modo == 0) return AvvioAutomatico::VistaLive;
    if (modo == 1)
        return stato.TempoRegistrazione > 0 ? AvvioAutomatico::RegistrazioneTemporizzata
                                            : AvvioAutomatico::VistaLive;
    return AvvioAutomatico::Nessuno;
}

int IntervalloTimerRec(int16_t tempoRegistrazione) { return int{tempoRegistrazione} * 1000 + 2000; }

int SceltaCompressore(const QStringList& nomi) {
    int scelta = -1;
    bool trovato = false;
    for (int i = 0; i < nomi.size(); ++i) {
        if (!trovato && nomi[i].left(4) == u"DivX") {
            scelta = i;
            trovato = true;
        }
        if (!trovato && TrimBlanks(nomi[i]) == u"Microsoft Video 1") scelta = i;
    }
    return scelta;
}
