#include "nomi_validi.h"

namespace {
bool AlfaNumerico(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
}  // namespace

bool NumeroClienteValido(const QString& numero) {
    if (numero.size() != 6) return false;
    for (QChar c : numero)
        if (!AlfaNumerico(c)) return false;
    return true;
}

bool CodiceLinguaValido(const QString& codice) {
    for (QChar c : codice)
        if (!AlfaNumerico(c) && c != u'_' && c != u'-') return false;
    return true;
}
