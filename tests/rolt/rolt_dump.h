#pragma once
#include <QByteArray>
#include <initializer_list>

// Event-memory dumps built byte by byte: 7 header bytes, 18-byte records, a tail.
inline QByteArray IntestazioneDump() { return QByteArray("\x19\x36\x00\x89\x01\x00\x01", 7); }

inline QByteArray RecordDump(std::initializer_list<unsigned char> primi) {
    QByteArray rec(18, '\0');
    int i = 0;
    for (unsigned char b : primi) rec[i++] = static_cast<char>(b);
    return rec;
}
