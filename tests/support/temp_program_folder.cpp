#include "temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempProgramFolder::TempProgramFolder() {
    hadPrevious_ = qEnvironmentVariableIsSet("ZUB_HOME");
    previous_ = qgetenv("ZUB_HOME");
    qputenv("ZUB_HOME", dir_.path().toLocal8Bit());
}

TempProgramFolder::~TempProgramFolder() {
    if (hadPrevious_)
        qputenv("ZUB_HOME", previous_);
    else
        qunsetenv("ZUB_HOME");
}

void TempProgramFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString full = file(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QByteArray TempProgramFolder::read(const QString& relative) const {
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
