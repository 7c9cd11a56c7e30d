#pragma once
// A main window for the customer procedures that only records what they do.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>

#include "zub/frame/vista_cliente.h"

// It implements every slice, and stands for the whole window where a
// procedure takes a VistaCliente.
class VistaRegistro : public VistaClienteFinestra, public VistaClienteBarra, public VistaClienteMappe {
public:
    operator VistaCliente() { return {*this, *this, *this}; }

    // Each call of MostraForm3 takes the next answer; none left = Cancel.
    std::vector<std::function<bool()>> form3;
    int form3Mostrati = 0;
    bool terminato = false;
    bool ridimensionabile = false;
    int altezza = 11520;
    int larghezza = 15360;
    bool dimensioniImpostate = false;
    std::map<int, bool> ssCommand;
    std::array<bool, 64> cmdMappaVisibile{};
    std::array<QColor, 64> cmdMappaColore{};
    std::array<bool, 16> lblVisibile{};
    std::array<QString, 16> lblTesto{};
    std::map<int, QString> immagini;  // map -> file given
    bool immaginiCaricabili = true;

    bool MostraForm3() override {
        const std::size_t i = static_cast<std::size_t>(form3Mostrati++);
        return i < form3.size() ? form3[i]() : false;
    }
    void TerminaProgramma() override { terminato = true; }
    void BordoRidimensionabile() override { ridimensionabile = true; }
    void ImpostaDimensioniTwips(int a, int l) override {
        altezza = a;
        larghezza = l;
        dimensioniImpostate = true;
    }
    int AltezzaTwips() const override { return altezza; }
    int LarghezzaTwips() const override { return larghezza; }
    void VisibileSSCommand(int indice, bool visibile) override { ssCommand[indice] = visibile; }
    void VisibileCmdMappa(int k, bool v) override { cmdMappaVisibile.at(static_cast<std::size_t>(k)) = v; }
    void ColoreTestoCmdMappa(int k, const QColor& c) override {
        cmdMappaColore.at(static_cast<std::size_t>(k)) = c;
    }
    void VisibileLblDescMappa(int k, bool v) override { lblVisibile.at(static_cast<std::size_t>(k)) = v; }
    void TestoLblDescMappa(int k, const QString& t) override { lblTesto.at(static_cast<std::size_t>(k)) = t; }
    bool CaricaImmagineMappa(int i, const QString& percorso) override {
        immagini[i] = percorso;
        return immaginiCaricabili;
    }
    int MappeVisibili() const {
        int n = 0;
        for (bool v : cmdMappaVisibile) n += v;
        return n;
    }
};
