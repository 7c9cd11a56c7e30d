#include "nome_file_log.h"

QString Nome_File_Log(const QDate& data) {
    return QStringLiteral("r%1%2%3.log")
        .arg(data.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'));
}
