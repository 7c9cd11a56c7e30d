#include "traduzioni_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/nomi_validi.h"

QTranslator* InstallaTraduzioniQt(const QString& codiceLingua) {
    const QString lingua = codiceLingua.trimmed();
    if (lingua.isEmpty() || !CodiceLinguaValido(lingua) || !QCoreApplication::instance()) return nullptr;
    auto* traduttore = new QTranslator(QCoreApplication::instance());
    if (!traduttore->load(QStringLiteral("qtbase_") + lingua,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduttore)) {
        delete traduttore;
        return nullptr;
    }
    return traduttore;
}
