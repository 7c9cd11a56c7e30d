#pragma once
// Picture files for the tests of the map pictures.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>
#include <cstdint>
#include <initializer_list>

// A plain picture of that size in a format Qt writes ("BMP", "JPEG").
inline QByteArray ImmagineProva(QSize dimensioni, const char* formato = "BMP") {
    QImage img(dimensioni, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return dati;
}

// A small placeable metafile built byte by byte: a red rectangle on a 100 x 50
// unit window at 96 units an inch.
inline QByteArray MetafileProva() {
    QByteArray corpo;
    const auto parola = [](QByteArray& b, std::uint16_t v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    const auto doppia = [&](QByteArray& b, std::uint32_t v) {
        parola(b, std::uint16_t(v & 0xFFFF));
        parola(b, std::uint16_t(v >> 16));
    };
    const auto record = [&](std::uint16_t funzione, std::initializer_list<std::int16_t> parametri) {
        doppia(corpo, std::uint32_t(3 + parametri.size()));
        parola(corpo, funzione);
        for (std::int16_t p : parametri) parola(corpo, std::uint16_t(p));
    };
    record(0x020B, {0, 0});     // SetWindowOrg
    record(0x020C, {50, 100});  // SetWindowExt
    doppia(corpo, 7);           // CreateBrushIndirect: solid, red
    parola(corpo, 0x02FC);
    parola(corpo, 0);
    doppia(corpo, 0x0000FF);
    parola(corpo, 0);
    record(0x012D, {0});               // SelectObject
    record(0x041B, {40, 90, 10, 10});  // Rectangle
    record(0x0000, {});                // EOF

    QByteArray intestazione;
    parola(intestazione, 1);  // in a file
    parola(intestazione, 9);
    parola(intestazione, 0x0300);
    doppia(intestazione, std::uint32_t(9 + corpo.size() / 2));
    parola(intestazione, 1);  // objects
    doppia(intestazione, 7);  // longest record
    parola(intestazione, 0);

    QByteArray posizionabile;
    doppia(posizionabile, 0x9AC6CDD7);
    for (std::uint16_t v : {0, 0, 0, 100, 50, 96}) parola(posizionabile, v);
    doppia(posizionabile, 0);
    std::uint16_t somma = 0;
    for (int i = 0; i < 20; i += 2) somma ^= qFromLittleEndian<std::uint16_t>(posizionabile.constData() + i);
    parola(posizionabile, somma);
    return posizionabile + intestazione + corpo;
}
