#include "zub/editors/porte_seriali.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

#include "zub/frame/impostazioni_zub.h"

namespace {

std::function<std::vector<DispositivoSeriale>()>& Sostituto() {
    static std::function<std::vector<DispositivoSeriale>()> f;
    return f;
}

int NumeroDelDispositivo(const QString& dispositivo, const std::map<int, QString>& nominati) {
    for (const auto& [n, d] : nominati)
        if (d == dispositivo) return n;
    static const QLatin1String kTtyS("/dev/ttyS");
    if (!dispositivo.startsWith(kTtyS)) return 0;
    bool ok = false;
    const int k = dispositivo.mid(kTtyS.size()).toInt(&ok);
    // Only when no key gives port k + 1 to another device.
    if (!ok || k < 0 || k >= 32767 || nominati.contains(k + 1)) return 0;
    return k + 1;
}

}  // namespace

std::vector<DispositivoSeriale> DispositiviDiSistema() {
    if (Sostituto()) return Sostituto()();
    std::vector<DispositivoSeriale> elenco;
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts())
        elenco.push_back({p.systemLocation(), p.description()});
    return elenco;
}

void SostituisciDispositiviDiSistema(std::function<std::vector<DispositivoSeriale>()> elenco) {
    Sostituto() = std::move(elenco);
}

std::vector<VocePortaSeriale> VociPorteSeriali(const std::vector<DispositivoSeriale>& sistema,
                                               const std::map<int, QString>& nominati,
                                               const std::function<bool(const QString&)>& esiste) {
    std::vector<DispositivoSeriale> tutti = sistema;
    for (const auto& [n, d] : nominati) {
        const bool presente = std::any_of(tutti.begin(), tutti.end(),
                                          [&](const DispositivoSeriale& s) { return s.dispositivo == d; });
        if (!presente && esiste(d)) tutti.push_back({d, QString()});
    }
    std::vector<VocePortaSeriale> voci;
    for (const DispositivoSeriale& s : tutti) {
        VocePortaSeriale v;
        v.numero = NumeroDelDispositivo(s.dispositivo, nominati);
        v.testo = s.dispositivo;
        if (!s.descrizione.isEmpty()) v.testo += QStringLiteral(" - ") + s.descrizione;
        if (v.numero > 0) v.testo += QStringLiteral(" (COM%1)").arg(v.numero);
        voci.push_back(v);
    }
    std::stable_sort(voci.begin(), voci.end(), [](const VocePortaSeriale& a, const VocePortaSeriale& b) {
        if ((a.numero == 0) != (b.numero == 0)) return b.numero == 0;
        return a.numero < b.numero;
    });
    return voci;
}

std::vector<VocePortaSeriale> VociPorteSeriali() {
    return VociPorteSeriali(DispositiviDiSistema(), ImpostazioniZub::DispositiviNominati(),
                            [](const QString& d) { return QFileInfo::exists(d); });
}

int VoceDellaPorta(const std::vector<VocePortaSeriale>& voci, int porta) {
    if (porta <= 0) return -1;
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i].numero == porta) return static_cast<int>(i);
    return -1;
}
