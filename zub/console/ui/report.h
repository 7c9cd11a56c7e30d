#pragma once
#include "zub/console/liste_report_info.h"
#include "zub/console/ui/finestra_elenco.h"

class ServiziConsoleMinimi;
class VistaStrumenti;

// The Report window: the running journal, newest lines on top, only the lines
// produced while it is open. Its lists go with it.
class Report : public FinestraElenco {
    Q_OBJECT
public:
    Report(ServiziConsoleMinimi& console, VistaStrumenti& vista, QWidget* finestra);
    ~Report() override;

    // The opening: Report_Aperto, caption, place, shown.
    void Form_Load();
    ListeReport& Liste() { return liste_; }

protected:
    QString TitoloStampa() const override { return QStringLiteral("ZUB REPORT "); }
    void Form_Unload() override;

private:
    ServiziConsoleMinimi& console_;
    VistaStrumenti& vista_;
    ListeReport liste_;
};
