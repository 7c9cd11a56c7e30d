#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "common/lingua.h"
#include "mng_zub/archivio_clienti.h"
#include "mng_zub/parametri_mng_zub.h"
#include "mng_zub/rotazione.h"
#include "mng_zub/sinottico.h"

class IstanzaMngZub;
class ZubTimer;

// The manager's one window, in its archive view.
class frmArchivio : public QWidget {
    Q_OBJECT
public:
    explicit frmArchivio(QWidget* parent = nullptr);

    // The start-up up to the window being ready to show. False when another
    // copy runs: message 24 has been shown and the program ends at once.
    bool Form_Load(const QString& rigaComando, int major, int minor, int revisione, IstanzaMngZub& istanza);

    void Settaggi_Grafici();
    void Settaggi_Per_Database_Vuoto();

    // The handlers of the archive view and of the start button.
    void ListaClienti_Click();
    void btnNuovo_Click();
    void btnModifica_Click();
    void btnElimina_Click();
    void btnAnnulla_Click();
    bool btnsalva_Click();  // true when the record was stored
    void btnZub_Click();

    // The board: entering it, its refresh, and the grid's double-click and right release.
    void CmdSinotico_Click();
    void TimerSinotico_Timer();
    void MSFlexGrid1_DblClick(int riga, int colonna);
    void MSFlexGrid1_MouseUp(Qt::MouseButton pulsante);
    // The window rotation.
    void btnRotazione_Click();
    void tmrRotazione_Timer();
    void Avanza_Rotazione();
    StatoRotazione Rotazione;
    ZubTimer* tmrRotazione = nullptr;

    // Every beep of the window goes here; tests count them.
    std::function<void()> Beep;

    StatoMngZub Stato;
    TestiLingua Testi{200};
    ArchivioClienti Archivio;
    bool NuovoCliente = false;
    bool ClienteSalvato = false;
    bool TastieraAbilitata = false;
    bool AnteprimaTasti() const { return anteprimaTasti_; }

    QListWidget* ListaClienti;
    QGroupBox* fr1;
    QLabel *lblNumCliente, *lblNomeCliente, *lblIndirizzo, *lblcitta, *lbltelefono, *lblnote;
    QLabel* Label1[5];
    QLineEdit* txtcliente[5];  // boxes 0 to 4
    QPlainTextEdit* txtcliente_5;
    QCheckBox* AttivaRotazione;
    QPushButton *btnNuovo, *btnModifica, *btnElimina, *btnAnnulla, *btnsalva;
    QFrame* fr2;
    QPushButton* btnZub;
    QLabel *Label3, *Label2;
    QLineEdit *Password, *txtTempoRotazione;
    QPushButton *btnRotazione, *CmdSinotico;
    QTableWidget* MSFlexGrid1;
    ZubTimer* TimerSinotico;
    GrigliaSinottico Sinottico;  // what the board's data rows show

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CostruisciControlli();
    void ImpostaAnteprimaTasti(bool on);
    void MostraRecord(const RecordCliente& record);
    void SvuotaRecord();
    void AggiungiVoce(const QString& codice, const QString& nome);
    QString TestoBox(int i) const;
    void ImpostaBox(int i, const QString& testo);
    void RiempiLista();
    void SelezionaPrimo();
    void ImpostaGriglia();
    void ErroreArchivio(int messaggio, const QString& errore);
    void CostruisciSinottico();
    void MostraSinottico();
    void CambiaVista(int larghezza);  // pixels, then centred
    void ImpostaImmagini();
    void CostruisciRotazione();
    void MessaggioFileRotazione(EsitoFileRotazione esito);
    void LimitaTempoRotazione();

    bool anteprimaTasti_ = true;
    bool chiuso_ = false;
};
