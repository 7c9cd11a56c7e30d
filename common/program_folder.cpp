#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString CartellaProgramma() {
    const QString home = qEnvironmentVariable("ZUB_HOME");
    QString cartella;
    if (!home.isEmpty())
        cartella = home;
    else if (QCoreApplication::instance())
        cartella = QCoreApplication::applicationDirPath();
    else
        cartella = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    cartella = QDir::cleanPath(cartella);
    return cartella;
}
