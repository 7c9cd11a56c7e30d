#include "argomenti.h"

namespace {
constexpr int kMaxArgomenti = 10;
bool Separatore(QChar c) { return c == u' ' || c == u'\t'; }
}  // namespace

QStringList Separa_Argomenti(QStringView riga) {
    QStringList argomenti;
    bool aperto = false;
    for (qsizetype p = 0; p < riga.size(); ++p) {
        const QChar c = riga[p];
        if (!Separatore(c)) {
            if (!aperto) {
                if (argomenti.size() == kMaxArgomenti) break;
                argomenti.append(QString());
                aperto = true;
            }
            argomenti.last().append(c);
        } else if (p + 1 < riga.size() && riga[p + 1] == u'-') {
            aperto = false;
        } else if (aperto) {
            argomenti.last().append(c);
        }
        // A separator before the first argument has nothing to join: skipped.
    }
    return argomenti;
}

QString SwitchArgomento(const QString& argomento) { return argomento.left(2); }

QString ValoreArgomento(const QString& argomento) { return argomento.mid(2); }

QString RigaComandoDaArgv(int argc, const char* const* argv) {
    QStringList parti;
    for (int i = 0; i < argc; ++i) parti.append(QString::fromLocal8Bit(argv[i]));
    return RigaComandoDaArgomenti(parti);
}

QString RigaComandoDaArgomenti(const QStringList& argomentiConProgramma) {
    return argomentiConProgramma.mid(1).join(u' ');
}
