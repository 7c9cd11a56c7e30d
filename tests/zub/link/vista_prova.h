#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

#include "common/prompt.h"
#include "vista_muta.h"

// The window as the link leaves it.
class VistaProva : public VistaMuta {
public:
    void AbilitaSSCommand(int i, bool on) override { ssCommand[i] = on; }
    bool SSCommandAbilitato(int i) const override { return ssCommand[i]; }
    QString TestoMessaggio() const override { return riga; }
    void ImpostaTestoMessaggio(const QString& t) override {
        riga = t;
        if (!t.trimmed().isEmpty()) righe << t;
    }
    void VisibileImgVisMess(bool v) override { imgVisMess = v; }
    void VisibileImgAttesa(bool v) override { imgAttesa = v; }
    void VisibileImgInfo(bool v) override { imgInfo = v; }
    void AbilitaTmrVisMes(bool on) override { tmrVisMes = on; }
    void Messaggio(IconaMessaggio, const QString& titolo, const QString& testo) override {
        riquadri << testo;
        titoli << titolo;
    }
    void ConsoleOnLine(bool) override { console = true; }
    void ConsoleOffLine() override { console = false; }
    void VisibiliComandiX(bool v) override { comandiXVisibili = v; }
    void AbilitaComandiX() override { comandiX = true; }
    void MemoriaLetta() override {
        ++memorieLette;
        cmdMEM = true;
    }
    void AbilitaCmdMEM() override { cmdMEM = true; }
    void InfoOffLineClassica() override { ++infoOffLine; }
    void StatoManagerOffLine() override { ++offLineManager; }

    bool ssCommand[7] = {true, false, false, false, false, false, false};
    QString riga;
    QStringList righe;  // every non-blank text the line showed
    QStringList riquadri, titoli;
    bool imgVisMess = false, imgAttesa = false, imgInfo = false, tmrVisMes = false;
    bool console = false, comandiX = false, comandiXVisibili = true, cmdMEM = false;
    int memorieLette = 0, offLineManager = 0, infoOffLine = 0;
};
