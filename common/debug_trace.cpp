#include "debug_trace.h"

#include <cstdio>

#include "cp1252.h"

void Scrivi_Debug(const QString& testo) {
    const QByteArray riga = ACp1252(testo + QStringLiteral("\r\n"));
    std::fwrite(riga.constData(), 1, static_cast<std::size_t>(riga.size()), stderr);
    std::fflush(stderr);
}
