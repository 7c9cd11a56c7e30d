#pragma once
#include <QString>
#include <cstdint>
#include <span>

#include "common/prompt.h"
#include "zub/link/vista_link.h"

// A window that takes every step of the link and keeps only the message
// line's text; test windows override what they record.
class VistaMuta : public VistaBarraComandi,
                  public VistaRigaMessaggi,
                  public VistaRigaConsole,
                  public VistaPannelliStato,
                  public VistaFinestra {
public:
    operator VistaLink() { return {*this, *this, *this, *this, *this}; }

    void AbilitaSSCommand(int, bool) override {}
    bool SSCommandAbilitato(int) const override { return false; }
    void ColoreFacciaSSCommand0() override {}
    void FuocoSSCommand(int) override {}
    QString TestoMessaggio() const override { return testo_; }
    void ImpostaTestoMessaggio(const QString& t) override { testo_ = t; }
    void VisibileImgVisMess(bool) override {}
    void VisibileImgAttesa(bool) override {}
    void VisibileImgInfo(bool) override {}
    void AbilitaTmrVisMes(bool) override {}
    void ConsoleOnLine(bool) override {}
    void ConsoleOffLine() override {}
    void VisibiliComandiX(bool) override {}
    void AbilitaComandiX() override {}
    void MemoriaLetta() override {}
    void AbilitaCmdMEM() override {}
    void PannelliOnLineX() override {}
    void PannelliOffLineX(std::span<const uint8_t>) override {}
    void InfoOffLineClassica() override {}
    void FuocoFinestra() override {}
    void PuntatoreNormale() override {}
    void Messaggio(IconaMessaggio, const QString&, const QString&) override {}
    void ChiudiReportInfo(bool) override {}
    void AzzeraPosizionamento() override {}
    bool FinestraNonNormale() const override { return false; }
    void AbilitaTmrFlash() override {}
    void ImpostaControlloManagerSospeso(bool) override {}
    void StatoManagerOffLine() override {}

private:
    QString testo_;
};
