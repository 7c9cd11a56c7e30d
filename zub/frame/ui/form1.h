#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "zub/console/vista_display.h"
#include "zub/console/vista_strumenti.h"
#include "zub/frame/avvio_versione.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/link_finestra.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/ui/riga_messaggi.h"
#include "zub/frame/vista_cliente.h"
#include "zub/link/collegamento.h"
#include "zub/link/vista_link.h"
#include "zub/maps/servizi_mappa.h"

class CorniceFinestra;
class Form5;
class Form6;
class Info;
class IstanzaUnica;
class PannelloConfigurazione;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class Report;
class ServiziConsoleMinimi;
class SpeechVoice;
class ZubTimer;

enum class EsitoAvvio { Avviato, Terminato };

// Ends the running event loop, so the program leaves exec() without closing windows.
void EsciDalCiclo();

// The main window of zub: its life is the life of the program. Load() is the
// start-up, closing it is the shut-down. It is the frame of the panels: it
// builds them, lays them out, runs start-up and shut-down and wires their
// signals; each panel keeps its controls and implements its own slice of what
// the link and the customer procedures do to the window. Controls carry their
// system names as object names ("SSCommand_0" for SSCommand(0)).
class Form1 : public QWidget,
              public VistaClienteFinestra,
              public VistaFinestra,
              public VistaStrumenti,
              public VistaDisplay,
              public VistaPannelliStato {
    Q_OBJECT
public:
    Form1(const VersioneZub& versione, const QString& rigaComando, QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up. Terminato when the program ended before the window is shown
    // (Cancel in Form3, a refused code in manager mode, another copy running,
    // an unsupported resolution).
    EsitoAvvio Load();
    bool ProgrammaTerminato() const { return terminato_; }

    // Public operations.
    void Imposta_Testi_Form();
    void Imposta_Risoluzione();
    void Ris_Resize();
    void RidisegnoPanelloMappe(const std::uint8_t& NumMappeUtilizzate, const bool& LeggiDaForm);
    void Carica_Formati_Audio();
    void VoiceCB_Click();
    void AudioOutputCB_Click();
    void FormatCB_Click();
    void CMDMappe_Click();
    void CMDSettori_Click();
    // The shown map redrawn at once from a cleared picture.
    void Cmdrefresh_Click();
    void CMDUscite_Click();
    // A right click on the red info panel: the attention texts are done with.
    void SSPnInfoA_ClickDestro();
    void SSCommand_Click(int Index);
    void SSCmdConfig_Click(int Index);
    // The right mouse button on the report, camera-file and memory buttons
    // shows the customer's folder behind them.
    void Apri_Cartella_Cliente(int Index);
    // An editor closed with its changes stored (Yes) or not (No).
    void EditoreChiuso(int Index, bool memorizzato);
    void TmrDatiManager_Timer();
    void TmrControlloForm_Timer();
    // One check of the manager's control files, and the state it asks for applied.
    void Controllo_Finestra_Manager();
    void ApplicaStatoManager(int stato, bool primoPiano);
    // 0 normal, 1 minimised, 2 maximised.
    int StatoFinestra() const;
    void TmrFlash_Timer();
    void Form1_Resize();
    // The refresh pass over the shown map, run at once.
    void Aggiorna_Immagine();

    // VistaClienteFinestra: what opening and saving a customer do to the window as a whole.
    bool MostraForm3() override;
    void TerminaProgramma() override;
    void BordoRidimensionabile() override;
    void ImpostaDimensioniTwips(int altezza, int larghezza) override;
    int AltezzaTwips() const override;
    int LarghezzaTwips() const override;

    // The border: sizable, or fixed at the present size.
    void BordoFisso();
    bool BordoSizable() const { return !bordoFisso_; }

    // --- State of the window ---
    QString EtichettaVersione;
    std::int32_t FlagsVoce = 0;
    SpeechVoice* Voice = nullptr;
    QString DimensioneMappaMax;
    QString CartellaFileEmailAvi;
    // The configuration panel is open.
    bool PannelloConfigAperto() const;

    // State of the editors and the manager that the frame reads and sets.
    bool ConfigurazioneModificata = false;
    bool ControlloManagerSospeso() const { return controlloManagerSospeso_; }
    bool FinestraCambiataDaManager = false;

private:
    friend class ContestoForm2Finestra;
    // The panels, built before the link that sees them.
    BarraComandi* barra_;
    AreaMappe* mappe_;
    PaginaInfo* info_;
    PannelloConfigurazione* config_;
    RigaMessaggi* messaggi_;
    RigaConsole* console_;

public:
    // The panel link with the map display over the map area, and the link state the frame reads.
    LinkFinestra collegamento_{VistaLink{*barra_, *messaggi_, *console_, *this, *this}, *mappe_,
                               VistaCatena{*mappe_, *console_}, this};
    Collegamento& Link() { return collegamento_.Link(); }
    ServiziMappa& ServiziMappe() { return collegamento_.Mappa(); }
    ServiziConsoleMinimi& Console() { return collegamento_.Console(); }

    // State of the console and the editors, kept with the map display's.
    bool& Report_Aperto = collegamento_.Mappa().Stato().Report_Aperto;
    bool& ModalitaPosizionamento = collegamento_.Mappa().Stato().ModalitaPosizionamento;
    QString& StatoLinkManager = collegamento_.Mappa().Stato().StatoLinkManager;
    QString& StatoAllarmeManager = collegamento_.Mappa().Stato().StatoAllarmeManager;
    QString& StatoZoneManager = collegamento_.Mappa().Stato().StatoZoneManager;
    QString& StatoSettoriManager = collegamento_.Mappa().Stato().StatoSettoriManager;

    // VistaFinestra: what the panel link does to the window as a whole.
    void FuocoFinestra() override;
    void PuntatoreNormale() override;
    void Messaggio(IconaMessaggio icona, const QString& titolo, const QString& testo) override;
    void ChiudiReportInfo(bool visualizzaLog) override;
    void AzzeraPosizionamento() override;
    bool FinestraNonNormale() const override;
    void AbilitaTmrFlash() override;
    void ImpostaControlloManagerSospeso(bool sospeso) override;
    void StatoManagerOffLine() override;

    // VistaStrumenti: the Report and Info windows, modeless and owned by this
    // window; asking for one that is open brings it to the front.
    void MostraReport() override;
    bool ReportCaricato() const override;
    void AbilitaSSCommand3(bool abilitato) override;
    void AbilitaSSPnInfoA(bool abilitato) override;
    int DestraColonna() const override;
    int SopraConsole() const override;
    void MostraForm6() override;
    void MostraInfo();

    // VistaDisplay: what the display pass writes on the window.
    void DisplayOffLine() override;
    void AbilitaCmdrefresh(bool abilitato) override;
    void ImpostaUtente(const QString& testo) override;
    void SfondoRossoSSCommand0() override;
    void AvviaTmrDatiManager() override;
    void ConnessioneOnLine() override;
    void ColoreRele(int i, bool acceso) override;
    void ColoreSirena(int i, bool acceso) override;
    void TestoSettoreClassico(int k, const QString& testo) override;
    void NomeSettoreClassico(int k, const QString& nome) override;
    void ColoreSettoreClassico(int k, bool acceso) override;
    void StatoSettoreX(int k, const QString& parola, bool acceso) override;
    void AttenzioneSSPnInfoA(bool attenzione) override;
    void VoceUscita(int k, bool rele, bool attenzione) override;
    void MostraStatoSistema(const BloccoStatoSistema& blocco) override;
    void LineeTelefoniche(const QString& tensione, const QString& credito, int segnale, bool guastoPSTN,
                          bool guastoGSM) override;

    // VistaPannelliStato: the link going on and off line.
    void PannelliOnLineX() override;
    void PannelliOffLineX(std::span<const uint8_t> settoriAbilitati) override;
    void InfoOffLineClassica() override;

    // The system status block for the item chosen last.
    void Aggiorna_Stato_Sistema();
    // The operator chose relay item k (0 the panel).
    void SSPnUscita_Click(int k);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    // The command bar's tool buttons 1, 2, 3, 5 and 6.
    void SSCommand_Strumento(int Index);

    void CreaNascosti();
    void CreaTimer();
    void CollegaEventi();

    void Impostazione_Voce();
    void StatoOffLine();
    void AggiornaFileEmailAvi();
    bool Form1_QueryUnload();
    bool Form1_Unload();
    void RiprendiDopoChiusuraAnnullata();
    void ImpostaDimensioniPixel(QSize pixel);
    void CentraFinestra();

    VersioneZub versione_;
    QString rigaComando_;
    std::unique_ptr<IstanzaUnica> istanza_;
    CorniceFinestra* cornice_;
    bool terminato_ = false;
    bool bordoFisso_ = true;
    bool chiusuraInCorso_ = false;
    bool chiuso_ = false;
    bool controlloManagerSospeso_ = false;

    // Hidden helpers of the window.
    QFrame* ssTastierino = nullptr;
    QLabel* Image1 = nullptr;
    QComboBox* VoiceCB = nullptr;
    QComboBox* FormatCB = nullptr;
    QComboBox* AudioOutputCB = nullptr;
    QListWidget* FileEmailAvi = nullptr;
    // Timers; Timer2 is the map chain's.
    ZubTimer* Timer2 = nullptr;
    ZubTimer* TmrControlloForm = nullptr;
    ZubTimer* TmrDatiManager = nullptr;
    ZubTimer* TmrFlash = nullptr;
    // The tool windows while they are loaded.
    QPointer<Report> report_;
    QPointer<Info> finestraInfo_;
    QPointer<Form5> form5_;
    // The editors behind SSCmdConfig(0..2) while they are loaded.
    std::array<QPointer<QWidget>, 3> editori_{};
    QPointer<Form6> form6_;
};
