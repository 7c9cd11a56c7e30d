#include "risoluzione_cliente.h"

#include <QStringList>

namespace {
// Larger than any screen; a bigger stored size is not a window size.
constexpr long kMaxTwips = 16384L * 15;

std::optional<int> Numero(const QString& t) {
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    const long v = t.toLong();
    if (v < 1 || v > kMaxTwips) return std::nullopt;
    return static_cast<int>(v);
}
}  // namespace

bool ContieneRisResize(const QString& testo) {
    return testo.contains(QLatin1String(kRisResize), Qt::CaseInsensitive);
}

std::optional<DimensioniRis> LeggiRisResize(const QString& testo) {
    const qsizetype pos = testo.indexOf(QLatin1String(kRisResize), 0, Qt::CaseInsensitive);
    if (pos < 0) return std::nullopt;
    const QStringList parti = testo.mid(pos + qsizetype(qstrlen(kRisResize))).split(u' ', Qt::SkipEmptyParts);
    if (parti.size() < 2) return std::nullopt;
    const auto altezza = Numero(parti[0]);
    const auto larghezza = Numero(parti[1]);
    if (!altezza || !larghezza) return std::nullopt;
    return DimensioniRis{*altezza, *larghezza};
}

QString TestoRisResize(int altezza, int larghezza) {
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kRisResize)).arg(altezza).arg(larghezza);
}
