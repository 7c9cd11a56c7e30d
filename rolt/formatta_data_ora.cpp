#include "formatta_data_ora.h"

namespace {

// Two digits at least: a year above 99 keeps its three.
QString DueCifre(unsigned valore) { return QString::number(valore).rightJustified(2, u'0'); }

}  // namespace

DataOra Formatta_DataOra(const RecEvento& rec) {
    // The day is checked against 1 to 31 whatever the month: 31/02 passes.
    const bool giornoValido = rec.Giorno >= 1 && rec.Giorno <= 31;
    const bool meseValido = rec.Mese >= 1 && rec.Mese <= 12;
    if (!giornoValido || !meseValido) return {QStringLiteral("--/--/--"), QStringLiteral("--:--:--")};

    DataOra dataOra;
    dataOra.data = DueCifre(rec.Giorno) + u'/' + DueCifre(rec.Mese) + u'/' + DueCifre(rec.Anno);
    if (rec.Ora <= 23) dataOra.ora = DueCifre(rec.Ora);
    dataOra.ora += u':';
    if (rec.Minuti <= 59) dataOra.ora += DueCifre(rec.Minuti);
    return dataOra;
}
