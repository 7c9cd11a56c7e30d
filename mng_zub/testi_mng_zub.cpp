#include "mng_zub/testi_mng_zub.h"

#include "common/nomi_validi.h"
#include "common/versione.h"

bool CaricaTestiMngZub(const QString& cartellaProgramma, const QString& codiceLingua, TestiLingua& testi) {
    testi.Svuota();
    if (!CodiceLinguaValido(codiceLingua.trimmed())) return false;
    return Carica_Lingua(PercorsoLingua(cartellaProgramma, codiceLingua, QStringLiteral("_mng_zub.txt")),
                         testi);
}

QString VersioneMngZub(int major, int minor, int revisione) {
    return TestoVersione({major, minor, revisione});
}

QString TitoloArchivio(const QString& messaggio1, const QString& versione, bool debug) {
    QString titolo = messaggio1 + QStringLiteral(" - ") + versione;
    if (debug) titolo += QStringLiteral(" --- DEBUG --- ");
    return titolo;
}
