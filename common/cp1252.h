#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 1252 at the file boundary. Lossless: every byte decodes to one
// character and encodes back to the same byte; the five bytes that the code
// page leaves undefined become the C1 controls of the same value.
QString DaCp1252(QByteArrayView bytes);
QByteArray ACp1252(QStringView text);
// The byte a character encodes to; characters outside the code page give '?'.
char CarattereCp1252(QChar c);
