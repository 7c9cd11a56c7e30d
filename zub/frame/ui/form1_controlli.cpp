// The window's own hidden helpers and timers, and the wiring of the panels'
// signals to the window's procedures.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>

#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/clic_finestra.h"
#include "zub/frame/ui/console_finestra.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/pagina_settori.h"
#include "zub/frame/ui/pagina_uscite.h"
#include "zub/frame/ui/pannello_configurazione.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/ui/tastierino.h"
#include "zub/frame/zub_timer.h"
#include "zub/maps/mouse_mappa.h"

void Form1::CreaNascosti() {
    ssTastierino = new Tastierino(this);
    Image1 = Crea<QLabel>(this, QStringLiteral("Image1"));
    Image1->hide();
    VoiceCB = Crea<QComboBox>(this, QStringLiteral("VoiceCB"));
    FormatCB = Crea<QComboBox>(this, QStringLiteral("FormatCB"));
    AudioOutputCB = Crea<QComboBox>(this, QStringLiteral("AudioOutputCB"));
    for (QComboBox* lista : {VoiceCB, FormatCB, AudioOutputCB}) lista->hide();
    FileEmailAvi = Crea<QListWidget>(this, QStringLiteral("FileEmailAvi"));
    FileEmailAvi->hide();
}

void Form1::CreaTimer() {
    Timer2 = ServiziMappe().Catena().Timer2.get();
    TmrControlloForm = new ZubTimer(QStringLiteral("TmrControlloForm"), 5000, false, this);
    TmrDatiManager = new ZubTimer(QStringLiteral("TmrDatiManager"), 100, true, this);
    TmrFlash = new ZubTimer(QStringLiteral("TmrFlash"), 1000, false, this);
}

void Form1::CollegaEventi() {
    connect(barra_, &BarraComandi::SSCommand_Premuto, this, &Form1::SSCommand_Click);
    connect(barra_, &BarraComandi::SSCommand_PremutoDestro, this, &Form1::Apri_Cartella_Cliente);
    connect(config_, &PannelloConfigurazione::SSCmdConfig_Premuto, this, &Form1::SSCmdConfig_Click);
    connect(mappe_, &AreaMappe::CMDMappe_Premuto, this, &Form1::CMDMappe_Click);
    connect(mappe_, &AreaMappe::SSPnInfoA_Premuto, this, &Form1::MostraInfo);
    connect(mappe_, &AreaMappe::SSPnInfoA_PremutoDestro, this, &Form1::SSPnInfoA_ClickDestro);
    connect(mappe_, &AreaMappe::CMDSettori_Premuto, this, &Form1::CMDSettori_Click);
    connect(console_, &RigaConsole::Cmdrefresh_Premuto, this, &Form1::Cmdrefresh_Click);
    connect(mappe_, &AreaMappe::CMDUscite_Premuto, this, &Form1::CMDUscite_Click);
    connect(&mappe_->Uscite(), &PaginaUscite::SSPnUscita_Premuto, this, &Form1::SSPnUscita_Click);
    CatenaMappe* catena = &ServiziMappe().Catena();
    connect(mappe_, &AreaMappe::cmdMappa_Premuto, catena, &CatenaMappe::cmdMappa_Click);
    connect(console_, &RigaConsole::Cmdtmrsequenza_Premuto, catena, &CatenaMappe::Cmdtmrsequenza_Click);
    connect(TmrControlloForm, &ZubTimer::timeout, this, &Form1::TmrControlloForm_Timer);
    connect(TmrDatiManager, &ZubTimer::timeout, this, &Form1::TmrDatiManager_Timer);
    connect(TmrFlash, &ZubTimer::timeout, this, &Form1::TmrFlash_Timer);
    connect(VoiceCB, &QComboBox::currentIndexChanged, this, &Form1::VoiceCB_Click);
    connect(FormatCB, &QComboBox::currentIndexChanged, this, &Form1::FormatCB_Click);
    connect(AudioOutputCB, &QComboBox::currentIndexChanged, this, &Form1::AudioOutputCB_Click);
    auto* consoleFinestra = new ConsoleFinestra(*this, Console(), *mappe_, mappe_->Settori());
    auto* clic = new ClicFinestra(*this, *mappe_, *consoleFinestra, Console(), *TmrFlash);
    auto* mouse = new MouseMappa(Link(), ServiziMappe(), *clic, this);
    connect(mappe_, &AreaMappe::Mappa_MouseDown, mouse, &MouseMappa::MouseDown);
    connect(mappe_, &AreaMappe::Mappa_MouseUp, mouse, &MouseMappa::MouseUp);
    connect(mappe_, &AreaMappe::Mappa_DragOver, mouse, &MouseMappa::DragOver);
    connect(mappe_, &AreaMappe::Mappa_DragDrop, mouse, &MouseMappa::DragDrop);
}
