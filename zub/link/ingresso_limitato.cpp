#include "zub/link/ingresso_limitato.h"

#include <algorithm>
#include <utility>

#include "zub/frame/run_state.h"

void IngressoLimitato::Preleva(QIODevice& dispositivo) {
    const qint64 posto = kLimiteIngresso - dati_.size();
    if (posto > 0) dati_ += dispositivo.read(std::min(dispositivo.bytesAvailable(), posto));
    const qint64 resto = dispositivo.bytesAvailable();
    if (resto > 0) scartati_ += dispositivo.skip(resto);
}

QByteArray IngressoLimitato::Prendi() { return std::exchange(dati_, {}); }

void IngressoLimitato::Svuota() { dati_.clear(); }

qint64 IngressoLimitato::PrendiScartati() { return std::exchange(scartati_, 0); }

void TracciaScartati(const QString& nomeTraccia, qint64 scartati) {
    if (scartati > 0)
        ZUB_TRACE(QStringLiteral(" >> %1 : scartati %2 byte oltre il limite di lettura")
                      .arg(nomeTraccia)
                      .arg(scartati));
}
