#pragma once
// A marks layer of 1024 x 768 pixels with the drawing settings, state tables
// and icon files of one map, for tests that probe the pixels of a mark.
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QRect>
#include <array>
#include <memory>

#include "support/temp_program_folder.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/stato_tabelle.h"
#include "zub/maps/icone_mappa.h"
#include "zub/maps/superficie_mappa.h"
#include "zub/maps/tela_mappa.h"

class TelaProva {
public:
    TelaProva() {
        Cliente() = SitoCliente();
        strato.fill(Qt::transparent);
        QDir().mkpath(dir.file("Icon"));
        for (int n = 1; n < kMessaggiZub; ++n) TestiZub().Imposta(n, QString());
    }
    ~TelaProva() { Cliente() = SitoCliente(); }
    TelaProva(const TelaProva&) = delete;
    TelaProva& operator=(const TelaProva&) = delete;

    // A 32 x 32 icon (480 twips) of one colour; call before the first drawing.
    void Icona(const QString& nome, const QColor& colore) {
        QImage i(32, 32, QImage::Format_ARGB32);
        i.fill(colore);
        QImageWriter(dir.file(QStringLiteral("Icon/") + nome), "ico").write(i);
    }
    TelaMappa& Tela() {
        if (!icone) icone = std::make_unique<IconeMappa>(dir.file("Icon"));
        if (!tela)
            tela = std::make_unique<TelaMappa>(
                TelaMappa{&strato, superficie, *icone, tabelle, loggato, clear, batteria});
        return *tela;
    }

    // The pixel at twips (x, y).
    QColor A(double x, double y) const { return strato.pixelColor(int(x / 15), int(y / 15)); }
    bool Vuoto(double x, double y) const { return A(x, y).alpha() == 0; }
    int Conta(const QRect& r, const QColor& c) const {
        int n = 0;
        for (int y = std::max(0, r.top()); y <= std::min(strato.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(strato.width() - 1, r.right()); ++x)
                n += strato.pixelColor(x, y) == c;
        return n;
    }
    // The box of the pixels of the colour within r (pixels); empty when there are none.
    QRect Estensione(const QRect& r, const QColor& c) const {
        QRect e;
        for (int y = std::max(0, r.top()); y <= std::min(strato.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(strato.width() - 1, r.right()); ++x)
                if (strato.pixelColor(x, y) == c) e = e.united(QRect(x, y, 1, 1));
        return e;
    }
    // A box of pixels from twips.
    static QRect Pixel(double x1, double y1, double x2, double y2) {
        return QRect(QPoint(int(x1 / 15), int(y1 / 15)), QPoint(int(x2 / 15), int(y2 / 15)));
    }

    TempProgramFolder dir;
    std::unique_ptr<IconeMappa> icone;
    SuperficieMappa superficie;
    QImage strato{1024, 768, QImage::Format_ARGB32_Premultiplied};
    StatoTabelle tabelle;
    bool loggato = true;
    bool clear = false;
    std::array<bool, 701> batteria{};
    std::unique_ptr<TelaMappa> tela;
};
