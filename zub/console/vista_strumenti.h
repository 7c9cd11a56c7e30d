#pragma once

// What the Report and Info windows and the one-second pass ask of the main
// window, which owns the two windows.
class VistaStrumenti {
public:
    virtual ~VistaStrumenti() = default;
    // Shows the Report window, or brings it to the front when it is open.
    virtual void MostraReport() = 0;
    // The Report window is loaded (Form_Caricato("Report")).
    virtual bool ReportCaricato() const = 0;
    // The report button SSCommand(3) and the info panel SSPnInfoA.
    virtual void AbilitaSSCommand3(bool abilitato) = 0;
    virtual void AbilitaSSPnInfoA(bool abilitato) = 0;
    // The default place of a tool window, in twips of the main window: the
    // right edge of the left column SSPanel1 and the top of the console row SSPanel3.
    virtual int DestraColonna() const = 0;
    virtual int SopraConsole() const = 0;
    // The memory-report window, shown without owner right after a memory read
    // has started its decoder, or brought to the front.
    virtual void MostraForm6() = 0;
};
