#pragma once
#include "zub/console/liste_report_info.h"
#include "zub/console/ui/finestra_elenco.h"

class ServiziConsoleMinimi;
class VistaStrumenti;

// The Info window: the attention texts of the panel's units, newest on top.
// It opens with the texts that exist; the system parser adds new ones while it is open.
class Info : public FinestraElenco {
    Q_OBJECT
public:
    Info(ServiziConsoleMinimi& console, VistaStrumenti& vista, QWidget* finestra);
    ~Info() override;

    // The opening: Info_Aperto, caption, place, the texts merged, SSPnInfoA disabled.
    void Form_Load();
    ListeInfo& Liste() { return liste_; }

protected:
    QString TitoloStampa() const override { return QStringLiteral("ZUB INFO REPORT "); }
    void Form_Unload() override;

private:
    ServiziConsoleMinimi& console_;
    VistaStrumenti& vista_;
    ListeInfo liste_;
};
