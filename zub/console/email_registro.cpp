#include "zub/console/email_registro.h"

#include <syslog.h>

#include "zub/console/email_regole.h"
#include "zub/frame/run_state.h"

namespace {

constexpr int kRigheTenute = 100;

QString Pulita(const QString& riga, const QString& password) {
    QString r = SenzaACapo(riga);
    if (!password.isEmpty()) r.replace(password, QStringLiteral("***"));
    return r;
}

}  // namespace

void RegistroEmail::Tieni(const QString& riga) {
    righe_.append(riga);
    if (righe_.size() > kRigheTenute) righe_.removeFirst();
}

void RegistroEmail::Esito(const QString& riga, const QString& password) {
    const QString r = Pulita(riga, password);
    Tieni(r);
    ZUB_TRACE(QStringLiteral(" >> InviaEmail : ") + r);
}

void RegistroEmail::Errore(const QString& riga, const QString& password) {
    const QString r = Pulita(riga, password);
    Tieni(r);
    ZUB_TRACE(QStringLiteral(" >> InviaEmail : ") + r);
    if (syslog_) syslog(LOG_USER | LOG_WARNING, "%s", r.toUtf8().constData());
}
