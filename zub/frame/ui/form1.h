#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "zub/frame/avvio_versione.h"
#include "zub/frame/ui/link_finestra.h"
#include "zub/frame/vista_cliente.h"
#include "zub/link/collegamento.h"
#include "zub/link/vista_link.h"

class IstanzaUnica;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SpeechVoice;
class ZubTimer;

enum class EsitoAvvio { Avviato, Terminato };

// Ends the running event loop, so the program leaves exec() without closing windows.
void EsciDalCiclo();

// The main window of zub: its life is the life of the program. Load() is the
// start-up, closing it is the shut-down. Controls carry their system names as
// object names ("SSCommand_0" for SSCommand(0)).
class Form1 : public QWidget,
              public VistaClienteFinestra,
              public VistaClienteBarra,
              public VistaClienteMappe,
              public VistaBarraComandi,
              public VistaRigaMessaggi,
              public VistaRigaConsole,
              public VistaPannelliStato,
              public VistaFinestra {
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
    void SSCommand_Click(int Index);
    void SSCmdConfig_Click(int Index);
    void Timer2_Timer();
    void TmrDatiManager_Timer();
    void TmrControlloForm_Timer();
    void TmrFlash_Timer();
    void Form1_Resize();

    // VistaCliente: what opening and saving a customer do to the window.
    bool MostraForm3() override;
    void TerminaProgramma() override;
    void BordoRidimensionabile() override;
    void ImpostaDimensioniTwips(int altezza, int larghezza) override;
    int AltezzaTwips() const override;
    int LarghezzaTwips() const override;
    void VisibileSSCommand(int indice, bool visibile) override;
    void VisibileCmdMappa(int k, bool visibile) override;
    void ColoreTestoCmdMappa(int k, const QColor& colore) override;
    void VisibileLblDescMappa(int k, bool visibile) override;
    void TestoLblDescMappa(int k, const QString& testo) override;
    bool CaricaImmagineMappa(int i, const QString& percorsoFile) override;

    // The border: sizable, or fixed at the present size.
    void BordoFisso();
    bool BordoSizable() const { return !bordoFisso_; }

    // --- Controls ---
    // Left column.
    QLabel* SSPanel1 = nullptr;
    std::array<QPushButton*, 7> SSCommand{};
    QPushButton* CMDMappe = nullptr;
    QPushButton* CMDSettori = nullptr;
    QPushButton* CMDUscite = nullptr;
    QLabel* SSPnMappe = nullptr;
    QLabel* SSPnStatoSettori = nullptr;
    QLabel* SSPnUscite = nullptr;
    QLabel* SSPnInfo = nullptr;
    QLabel* SSPnConfig = nullptr;
    std::array<QPushButton*, 64> cmdMappa{};
    std::array<QLabel*, 16> LblDesc_Mappa{};
    std::array<QPushButton*, 14> SSCmdConfig{};
    QLabel* SSPnGSM = nullptr;
    QLabel* SSPnPSTN = nullptr;
    QLabel* SSPnUscita_ASS_6 = nullptr;
    // Info page.
    QLabel* lblConnessione = nullptr;
    QLabel* lblUtente = nullptr;
    std::array<QLabel*, 5> lblsettore{};
    std::array<QLabel*, 5> lblStrSettore{};
    std::array<QLabel*, 6> lblrele{};
    std::array<QLabel*, 5> lblsirene{};
    std::array<QFrame*, 5> Line1{};  // 0, 2, 3 and 4
    // Status bar.
    QLabel* SSPanel2 = nullptr;
    QLabel* lblVisualizzaMess = nullptr;
    QLabel* ImgInfo = nullptr;
    QLabel* ImgAttesa = nullptr;
    QLabel* ImgVisMess = nullptr;
    // Console row.
    QLabel* SSPanel3 = nullptr;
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
    // Map area: Mappa(1) .. Mappa(64), index 0 unused.
    std::array<QLabel*, 65> Mappa{};
    // Hidden helpers of the window.
    QFrame* ssTastierino = nullptr;
    QLabel* Image1 = nullptr;
    QComboBox* VoiceCB = nullptr;
    QComboBox* FormatCB = nullptr;
    QComboBox* AudioOutputCB = nullptr;
    QListWidget* FileEmailAvi = nullptr;
    QString CartellaFileEmailAvi;
    // Timers.
    ZubTimer* Timer2 = nullptr;
    ZubTimer* TmrControlloForm = nullptr;
    ZubTimer* TmrDatiManager = nullptr;
    ZubTimer* TmrFlash = nullptr;

    // --- State of the window ---
    QString EtichettaVersione;
    std::int32_t FlagsVoce = 0;
    SpeechVoice* Voice = nullptr;
    bool PannelloConfigAperto = false;
    QString DimensioneMappaMax;

    // State of the console and the editors that the frame reads and sets.
    bool Report_Aperto = false;
    bool ModalitaPosizionamento = false;
    bool ConfigurazioneModificata = false;
    bool ControlloManagerSospeso = false;
    bool FinestraCambiataDaManager = false;
    QString StatoLinkManager;
    QString StatoAllarmeManager;
    QString StatoZoneManager;
    QString StatoSettoriManager;

    // The panel link, and the link state the frame reads.
    LinkFinestra collegamento_{VistaLink{*this, *this, *this, *this, *this}};
    Collegamento& Link() { return collegamento_.Link(); }

    // The command bar's tool buttons 1, 2, 3, 5 and 6.
    void SSCommand_Strumento(int Index);
    // tmrVisMes: empties the message line 10 s after it is started.
    ZubTimer* tmrVisMes = nullptr;
    void tmrVisMes_Timer();

    // VistaLink: what the panel link does to the window.
    void AbilitaSSCommand(int indice, bool abilitato) override;
    bool SSCommandAbilitato(int indice) const override;
    void ColoreFacciaSSCommand0() override;
    void FuocoSSCommand(int indice) override;
    void FuocoFinestra() override;
    QString TestoMessaggio() const override;
    void ImpostaTestoMessaggio(const QString& testo) override;
    void VisibileImgVisMess(bool visibile) override;
    void VisibileImgAttesa(bool visibile) override;
    void VisibileImgInfo(bool visibile) override;
    void AbilitaTmrVisMes(bool abilitato) override;
    void PuntatoreNormale() override;
    void Messaggio(IconaMessaggio icona, const QString& titolo, const QString& testo) override;
    void ConsoleOnLine(bool resetAllarmi) override;
    void ConsoleOffLine() override;
    void VisibiliComandiX(bool visibili) override;
    void AbilitaComandiX() override;
    void MemoriaLetta() override;
    void AbilitaCmdMEM() override;
    void PannelliOnLineX() override;
    void PannelliOffLineX(std::span<const uint8_t> settoriAbilitati) override;
    void ChiudiReportInfo(bool visualizzaLog) override;
    void AzzeraPosizionamento() override;
    bool FinestraNonNormale() const override;
    void InfoOffLineClassica() override;
    void ImpostaControlloManagerSospeso(bool sospeso) override;
    void StatoManagerOffLine() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void CreaControlli();
    void CreaColonna();
    void CreaPagine();
    void CreaPaginaInfo();
    void CreaBarraStato();
    void CreaConsole();
    void CreaMappe();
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

    VersioneZub versione_;
    QString rigaComando_;
    std::unique_ptr<IstanzaUnica> istanza_;
    bool terminato_ = false;
    bool bordoFisso_ = true;
    bool chiusuraInCorso_ = false;
    bool chiuso_ = false;
};
