#pragma once
#include <QString>
#include <array>
#include <memory>

#include "zub/editors/navigazione_punti.h"
#include "zub/editors/ui/finestra_editore.h"
#include "zub/maps/valori_posizionamento.h"
#include "zub/maps/vista_form2.h"

class ContestoForm2;
class GruppoOpzioni;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct PaginaPuntoAccesso;
struct PaginaTelecamera;
struct PaginaUscita;
struct PaginaZona;

// The points editor: the zones, sectors, outputs, cameras and access points
// of the site, one element at a time per page. Its controls carry their
// system names as object names ("SSOption1_3" for SSOption1(3)). The pages'
// values move through the plain page structs; browsing is NavigazionePunti.
class Form2 : public FinestraEditore, public VistaNavigazione, public CampiPosizionamento, public VistaForm2 {
    Q_OBJECT
public:
    Form2(ContestoForm2& contesto, QWidget* proprietario);
    ~Form2() override;

    // Runs Form2_Load at the first showing.
    void MostraEditore();

    void Imposta_Testi_Punti();
    void Prepara_Form_Punti();

    // The sectors page: its controls built into paginaSettori, its load at the
    // window's load and its store at a close with Yes.
    void CostruisciSettori();
    void Imposta_Testi_Settori();
    void Carica_Settori();
    void Salva_Settori();
    // The icon palettes and the placement wiring, once the controls exist.
    void CostruisciPosizionamento();

    // The page procedures over element n, between the records and the controls.
    void Salva_Zona(int n);
    void Carica_Zona(int n);
    void Salva_Uscita(int n);
    void Carica_Uscita(int n);
    void Salva_Telecamera(int n);
    void Carica_Telecamera(int n);
    void Salva_Punto_Accesso(int n);
    void Carica_Punto_Accesso(int n);

    NavigazionePunti& Navigazione() { return *navigazione_; }

    // VistaNavigazione.
    QString TestoNumero(PaginaPunti pagina) const override;
    void ImpostaTestoNumero(PaginaPunti pagina, const QString& testo) override;
    QString TestoMappa(PaginaPunti pagina) const override;
    void ImpostaTestoMappa(PaginaPunti pagina, const QString& testo) override;
    void Salva(PaginaPunti pagina, int n) override;
    void Carica(PaginaPunti pagina, int n) override;
    void PremiMappa(int indice) override;
    void Beep() override;

    // CampiPosizionamento: the element boxes; the counts belong to the settings window.
    QString txtConfigNum(int indice) const override;
    QString txtNumLinea() const override;
    QString txtNumOC() const override;
    QString txtNumCAM() const override;
    QString txtNumPA() const override;
    QString txtZonaAssociata() const override;
    QString txtOCAssociato() const override;
    QString txtNumPartAssociata() const override;

    // VistaForm2.
    void MostraForm2() override;
    void NascondiForm2() override;

    // --- The controls that placement and the sectors page work on ---
    QTabWidget* SSTab1 = nullptr;
    // The sectors tab's page; SSTabSettori is built into it.
    QWidget* paginaSettori = nullptr;
    QTabWidget* SSTabSettori = nullptr;
    QPushButton* cmdChiudi = nullptr;

    QPushButton* cmdPosiziona = nullptr;
    QPushButton* cmdPosiziona1 = nullptr;
    QPushButton* cmdPosizionaCAM = nullptr;
    QPushButton* cmdPosizionaPA = nullptr;
    QPushButton* SSRefresh = nullptr;
    QPushButton* SSRefreshOC = nullptr;
    QPushButton* SSRefreshCAM = nullptr;
    QPushButton* SSRefreshPA = nullptr;
    // Icon panels: the palette area, the rotation and the zoom options.
    QWidget* pnIconeZona = nullptr;
    QWidget* pnIconeOC = nullptr;
    QWidget* pnIconeCAM = nullptr;
    QWidget* pnIconePA = nullptr;
    QWidget* paletteZona = nullptr;
    QWidget* paletteOC = nullptr;
    QWidget* paletteCAM = nullptr;
    QWidget* palettePA = nullptr;
    // Rotation options 0..7 (45·k degrees), zoom options 0..4 (steps 0, 1, 2, -1, -2).
    GruppoOpzioni* SSOption1 = nullptr;
    GruppoOpzioni* SSOptionZoom = nullptr;
    GruppoOpzioni* SSOption = nullptr;
    GruppoOpzioni* SSOptionZoomOC = nullptr;
    GruppoOpzioni* SSOptionRcam = nullptr;
    GruppoOpzioni* SSOptionZoomCam = nullptr;
    GruppoOpzioni* SSOptionRPA = nullptr;
    GruppoOpzioni* SSOptionZoomPA = nullptr;
    QCheckBox* chkIconaDoppia = nullptr;
    QLineEdit* txtNumMappa = nullptr;
    QLineEdit* txtNumMappa1 = nullptr;
    QLineEdit* txtNumMappaCAM = nullptr;
    QLineEdit* txtNumMappaPA = nullptr;
    QLineEdit* txtIPCam = nullptr;

protected:
    ContestoForm2& Contesto() { return contesto_; }
    ValoriPosizionamento& Valori();

    void RichiestaChiusura() override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct ControlliZona;
    struct ControlliUscita;
    struct ControlliTelecamera;
    struct ControlliPuntoAccesso;

    void CostruisciPagine();
    QWidget* CostruisciPaginaZone();
    QWidget* CostruisciPaginaUscite();
    QWidget* CostruisciPaginaTelecamere();
    QWidget* CostruisciPaginaPuntiAccesso();
    void CollegaRegole();
    // The rules of the boxes with a range and the active, show-number and delete rules.
    void CollegaControlliElemento();
    void Form2_Load();
    void Form2_Unload();

    PaginaZona LeggiZona() const;
    void ScriviZona(const PaginaZona& p);
    PaginaUscita LeggiUscita() const;
    void ScriviUscita(const PaginaUscita& p);
    PaginaTelecamera LeggiTelecamera() const;
    void ScriviTelecamera(const PaginaTelecamera& p);
    PaginaPuntoAccesso LeggiPuntoAccesso() const;
    void ScriviPuntoAccesso(const PaginaPuntoAccesso& p);

    // The element controls' rules.
    void RegolaAttivo(PaginaPunti pagina);
    void RegolaVisualizzaNumero(PaginaPunti pagina);
    void RegolaElimina(PaginaPunti pagina);
    void RegolaBoxMessaggi();
    void SSConfigMessaggiZona_Click();
    void cmdChiudiPNcfgMesszone_Click();

    QLineEdit* BoxNumero(PaginaPunti pagina) const;
    QLineEdit* BoxMappa(PaginaPunti pagina) const;

    ContestoForm2& contesto_;
    std::unique_ptr<NavigazionePunti> navigazione_;
    std::unique_ptr<ControlliZona> zona_;
    std::unique_ptr<ControlliUscita> uscita_;
    std::unique_ptr<ControlliTelecamera> telecamera_;
    std::unique_ptr<ControlliPuntoAccesso> puntoAccesso_;
    bool caricato_ = false;
};
