#pragma once
#include <QLabel>

#include "zub/link/vista_link.h"
#include "zub/maps/vista_catena.h"

class QLineEdit;
class QPushButton;
struct LayoutFinestra;

// The console row SSPanel3: the operator's commands, their number fields and
// the keyboard lock with its account field. Going on line also clears the
// message line's pictures. The map sequence shows and hides its restart
// button Cmdtmrsequenza.
class RigaConsole : public QLabel, public VistaRigaConsole, public VistaCatenaSequenza {
    Q_OBJECT
public:
    RigaConsole(VistaRigaMessaggi& messaggi, QWidget* finestra);

    // The captions from the message table.
    void Imposta_Testi();
    // The lock and the account field, placed from the row's right edge.
    void Disponi(const LayoutFinestra& l);
    // Every command control off, as after a link that went down.
    void DisabilitaComandi();
    // The alarm reset as the customer has it.
    void AbilitaResetAllarmi(bool abilitato);
    void AbilitaCmdrefresh(bool abilitato);

    // VistaRigaConsole
    void ConsoleOnLine(bool resetAllarmi) override;
    void ConsoleOffLine() override;
    void VisibiliComandiX(bool visibili) override;
    void AbilitaComandiX() override;
    void MemoriaLetta() override;
    void AbilitaCmdMEM() override;

    // VistaCatenaSequenza
    void VisibileCmdtmrsequenza(bool visibile) override;

signals:
    void Cmdtmrsequenza_Premuto();
    void Cmdrefresh_Premuto();

private:
    VistaRigaMessaggi& messaggi_;

    QPushButton* Cmdtmrsequenza = nullptr;
    QPushButton* Cmdrefresh = nullptr;
    QPushButton* ResetAllarmi = nullptr;
    QPushButton* cmdMEM = nullptr;
    QLineEdit* NumMem = nullptr;
    QPushButton* EscRecZona = nullptr;
    QLineEdit* NumZona = nullptr;
    QPushButton* AttDisOC = nullptr;
    QLineEdit* NumOC = nullptr;
    QPushButton* AccON = nullptr;
    QPushButton* AccHO = nullptr;
    QPushButton* AccAR = nullptr;
    QPushButton* AccPE = nullptr;
    QPushButton* AccOFF = nullptr;
    QLineEdit* NumSett = nullptr;
    QPushButton* cmdblocco = nullptr;
    QPushButton* cmdSblocco = nullptr;
    QLineEdit* txtAccount = nullptr;
};
