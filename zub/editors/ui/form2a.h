#pragma once
#include <QString>
#include <array>
#include <memory>

#include "zub/editors/posizionamento_immagine.h"
#include "zub/editors/regole_mappe.h"
#include "zub/editors/ui/contesto_form2a.h"
#include "zub/editors/ui/finestra_editore.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class ZubTimer;

// The map manager: the number of maps and, per map, its picture (chosen,
// copied into the customer's Disegni folder, placed and sized on the main
// window's map area) and its description. It edits the customer data in
// memory; the place and size go into the map table at Confirm, the count,
// names and descriptions at a close with Yes.
class Form2a : public FinestraEditore {
    Q_OBJECT
public:
    Form2a(std::unique_ptr<ContestoForm2a> contesto, QWidget* proprietario);
    ~Form2a() override;

    // Form2a.Load: the texts, the rows of the customer's maps, the place.
    void Load();

    void Imposta_Testi_Mappe();
    void Carica_Mappe();
    void Mostra_Righe_Mappe();
    void Centra_Form_Mappe();
    void Salva_Mappe();

    void txtNumMappe_KeyUp();
    void cmdpath_Click(int Index);
    void SSCmdPosizionaMappa_Click(int Index);
    void Desc_Mappa_Change(int Index);
    void SSCommand1_Click(int Index);
    void SSCommand1_MouseDown(int Index);
    void SSCommand1_MouseUp(int Index);
    void Timer1_Timer();
    void Command1_Click();
    void cmdConfermaPosizione_Click();
    void cmdAnnullaPosizione_Click();
    void cmdChiudi_Click();

    int MappaInPosizionamento() const { return posizionamento_.MappaInPosizionamento(); }

    // The filters of the browse dialog, in Qt's syntax, and the one selected at first.
    static QStringList FiltriImmagine();

protected:
    void RichiestaChiusura() override { cmdChiudi_Click(); }
    bool ChiusuraConsentita() const override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaIntestazione();
    void CreaRighe();
    void CreaPannelloPosizione();
    void CollegaEventi();
    void NascondiRiga(int k);
    void MostraRiga(int k);
    // Place went no further: what it disabled is enabled again.
    void RipristinaDopoPlace(int Index);
    // Positioning ended: the rows' buttons as they were before it.
    void FinePosizionamento(int riga);
    void MostraRiquadro();
    void Avviso104(const QString& dettaglio = {});
    QString PercorsoDisegno(const QString& nome) const;

    std::unique_ptr<ContestoForm2a> contesto_;
    PosizionamentoImmagine posizionamento_;

    // State of the window.
    bool SceltaImmagineAbilitata = true;
    bool ImmagineDaCopiare = false;
    QString PercorsoImmagineScelta;
    int TastoFrecciaPremuto = 0;

    // What Place disabled, to be put back when it goes no further.
    struct StatoPlace {
        bool nome = false, sfoglia = false, numero = false, chiudi = false;
    };
    StatoPlace primaDelPlace_;
    // The rows' browse and Place buttons while a picture is positioned.
    std::array<bool, kRigheMappe> sfogliaAbilitato_{};
    std::array<bool, kRigheMappe> posizionaAbilitato_{};

    QLabel* lblNumMappe = nullptr;
    QLineEdit* txtNumMappe = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtStringaRis_Video = nullptr;
    QLabel* lbldimMaxMappa = nullptr;
    QLineEdit* TxtAreaMaxMappa = nullptr;
    QTabWidget* SSTabMappe = nullptr;
    std::array<QWidget*, kPagineMappe> pagine_{};
    std::array<QLabel*, kRigheMappe> lblStringaMappa{};
    std::array<QLineEdit*, kRigheMappe> txtStringaMappaN{};
    std::array<QLineEdit*, kRigheMappe> Desc_Mappa{};
    std::array<QPushButton*, kRigheMappe> cmdpath{};
    std::array<QPushButton*, kRigheMappe> SSCmdPosizionaMappa{};
    std::array<QFrame*, kRigheMappe> Line8{};
    QFrame* pnPosizionaMappa = nullptr;
    std::array<QPushButton*, 4> SSCommand1{};
    QLineEdit* FactorX = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdConfermaPosizione = nullptr;
    QPushButton* cmdAnnullaPosizione = nullptr;
    QPushButton* cmdChiudi = nullptr;
    ZubTimer* Timer1 = nullptr;
};
