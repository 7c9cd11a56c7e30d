#pragma once
#include <QDate>
#include <QString>

// "r" + yymmdd + ".log": the daily log file of a date.
QString Nome_File_Log(const QDate& data);
