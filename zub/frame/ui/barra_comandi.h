#pragma once
#include <QLabel>
#include <array>

#include "zub/frame/vista_cliente.h"
#include "zub/link/vista_link.h"

class QPushButton;
struct LayoutFinestra;

// The left column SSPanel1 with the command bar SSCommand(0..6): 0 and 4 run
// the link, the others are the tools. The column's pages and their tabs sit
// inside it, but belong to their own panels.
class BarraComandi : public QLabel, public VistaBarraComandi, public VistaClienteBarra {
    Q_OBJECT
public:
    explicit BarraComandi(QWidget* finestra);

    // The captions from the message table.
    void Imposta_Testi();
    // The layout's captions, fonts and places of the buttons.
    void Disponi(const LayoutFinestra& l);
    // Presses the button, as the operator would.
    void PremiSSCommand(int indice);
    // The button gets its plain face back.
    void ColoreFacciaSSCommand(int indice);
    // The on-line button on red while logged in.
    void SfondoRossoSSCommand0();

    // VistaBarraComandi
    void AbilitaSSCommand(int indice, bool abilitato) override;
    bool SSCommandAbilitato(int indice) const override;
    void ColoreFacciaSSCommand0() override;
    void FuocoSSCommand(int indice) override;

    // VistaClienteBarra
    void VisibileSSCommand(int indice, bool visibile) override;

signals:
    void SSCommand_Premuto(int Index);
    // The right mouse button on a button.
    void SSCommand_PremutoDestro(int Index);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QPushButton* Pulsante(int indice) const;

    std::array<QPushButton*, 7> SSCommand{};
};
