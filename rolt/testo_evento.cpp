#include "testo_evento.h"

#include "formatta_data_ora.h"
#include "tabella_eventi.h"

namespace {

constexpr int kMessaggioEventoSconosciuto = 191;

// Codes 3, 5 and 6 put a blank before the element number.
bool ZpuConBlank(uint8_t codEvento) { return codEvento == 3 || codEvento == 5 || codEvento == 6; }

void Sostituisci(QString& testo, Segnaposto segnaposto, const RecEvento& rec) {
    switch (segnaposto) {
        case Segnaposto::Nessuno:
            return;
        case Segnaposto::ZpuL:
            testo.replace(QStringLiteral("%zpu_l"), QString::number(rec.ZpuL + 1));
            return;
        case Segnaposto::EvCod2:
            testo.replace(QStringLiteral("%evCod2"), QString::number(rec.EvCod2 + 1));
            return;
        case Segnaposto::Aux:
            testo.replace(QStringLiteral("%aux"), QString::number(rec.Aux + 1));
            return;
        case Segnaposto::AuxSenzaPiuUno:
            testo.replace(QStringLiteral("%aux"), QString::number(rec.Aux));
            return;
        case Segnaposto::Zpu: {
            const uint32_t numero = rec.CodEvento == 3 ? NumeroElementoMascherato(rec) : NumeroElemento(rec);
            const QString valore =
                (ZpuConBlank(rec.CodEvento) ? QStringLiteral(" ") : QString()) + QString::number(numero);
            testo.replace(QStringLiteral("%zpu"), valore);
            return;
        }
        case Segnaposto::ZpuEmg:
            testo.replace(QStringLiteral("%zpu_emg"),
                          QStringLiteral(" ") + QString::number(NumeroElementoMascherato(rec)));
            return;
    }
}

}  // namespace

QString TestoDellEvento(const RecEvento& rec, const TestiLingua& testi) {
    if (!CodiceInTabella(rec.CodEvento)) {
        QString testo = testi[kMessaggioEventoSconosciuto];
        for (uint8_t byte : {rec.CodEvento, rec.EvCod2, rec.ZpuH, rec.ZpuL, rec.Aux})
            testo += u' ' + QString::number(byte);
        return testo;
    }
    const RigaEvento* riga = TrovaRigaEvento(rec);
    if (!riga) return {};
    QString testo = testi[riga->Messaggio(rec)];
    Sostituisci(testo, riga->primo, rec);
    Sostituisci(testo, riga->secondo, rec);
    return testo;
}

QString Testo_Evento(const RecEvento& rec, const TestiLingua& testi) {
    const DataOra dataOra = Formatta_DataOra(rec);
    return QStringLiteral("  ") + dataOra.data + QStringLiteral(" - ") + dataOra.ora + QStringLiteral(" - ") +
           TestoDellEvento(rec, testi);
}
