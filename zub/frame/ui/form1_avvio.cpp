// The start-up of zub: every step runs on its own, a failing one is skipped.
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTranslator>

#include "common/ui/message_box.h"
#include "common/ui/traduzioni_qt.h"
#include "zub/console/email_clip.h"
#include "zub/frame/avvio_attesa.h"
#include "zub/frame/avvio_cartelle.h"
#include "zub/frame/avvio_stato.h"
#include "zub/frame/cliente_carica.h"
#include "zub/frame/impostazioni_zub.h"
#include "zub/frame/istanza_unica.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/pannello_configurazione.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/zub_timer.h"

namespace {
void Traccia(const QString& testo) { ZUB_TRACE(QStringLiteral(" >> Form1.Load : ") + testo); }

// Qt's own texts in the run's language; a later start-up replaces the catalogue.
void TraduzioniQtPerLingua(const QString& codiceLingua) {
    static QPointer<QTranslator> installato;
    if (installato) {
        QCoreApplication::removeTranslator(installato);
        delete installato;
    }
    installato = InstallaTraduzioniQt(codiceLingua);
}
}  // namespace

EsitoAvvio Form1::Load() {
    StatoAvvio& avvio = Avvio();
    StatoZub& zub = Zub();
    avvio.CaricamentoInCorso = true;
    zub.ModoManager = false;
    ParametriRigaComando(rigaComando_, zub);
    ZUB_TRACE(QStringLiteral(" >> ParametriRigaComando : cliente ") + zub.NumCliente +
              QStringLiteral(" lingua ") + zub.CodiceLingua +
              (zub.ModoManager ? QStringLiteral(" manager") : QString()));
    // Before any message box can show.
    TraduzioniQtPerLingua(zub.CodiceLingua);
    Carica_Lingua_Zub();
    Imposta_Testi_Form();
    if (zub.ModoManager) CreaCartellaInfoZub();
    EtichettaVersione = ::EtichettaVersione(versione_);

    Carica_Cliente(VistaCliente{*this, *barra_, *mappe_});
    if (terminato_) return EsitoAvvio::Terminato;
    const bool caricato = ClienteStato().ClienteCaricato;
    avvio.ModelloCentrale = static_cast<std::uint8_t>(ImpostazioniZub::ModelloCentrale());

    // Every copy registers, so a copy that must run alone sees the manager's too.
    istanza_->Registra(zub.NumCliente);
    if (!zub.DebugAttivo && !zub.ModoManager && istanza_->AltraIstanzaPrima()) {
        Traccia(QStringLiteral("altra istanza in esecuzione"));
        MostraMessaggio(this, QMessageBox::Information, QStringLiteral("Zub"), Msg(10));
        TerminaProgramma();
        return EsitoAvvio::Terminato;
    }

    Imposta_Risoluzione();
    if (terminato_) return EsitoAvvio::Terminato;
    Impostazione_Voce();

    if (!caricato) {
        barra_->AbilitaSSCommand(1, true);
        barra_->AbilitaSSCommand(2, false);
    }
    console_->VisibiliComandiX(Cliente().MappaCliente.TipoLink != 0);

    QString titolo =
        zub.ModoManager ? QStringLiteral("C") + zub.NumCliente : QStringLiteral("Zub ") + EtichettaVersione;
    console_->show();
    mappe_->MostraSchedaUscite();
    barra_->AbilitaSSCommand(5, true);
    barra_->setText(QString());
    // The version information carries no comment text.
    if (zub.DebugAttivo) titolo += QStringLiteral(" << !!! DEBUG !!! >> C") + zub.NumCliente;
    setWindowTitle(titolo);

    collegamento_.AzzeraStatoRicezione();
    StatoOffLine();
    Report_Aperto = false;
    mappe_->ColoreSfondoMappe(ColoreVB(kColoreSfondoForm));

    if (caricato) {
        avvio.PosizioneInizialeFinestraLeft = TwipDaPixel(x());
        avvio.PosizioneInizialeFinestraTop = TwipDaPixel(y());
        Timer2->setEnabled(true);
        mappe_->PremiCMDMappe();
        ModalitaPosizionamento = false;
        console_->AbilitaResetAllarmi(Cliente().MappaCliente.RST_STOP_ALLARMI == 1);
        // Suspended until ON LINE hands the window to the manager: set after an
        // automatic logon, it would leave the window deaf to the manager for as
        // long as the link stays up.
        if (zub.ModoManager) controlloManagerSospeso_ = true;
        if (Cliente().MappaCliente.LogonAutomatico == 1) {
            // The connection starts before the window is first shown.
            AttesaSenzaEventi(2000);
            barra_->PremiSSCommand(0);
        }
        if (zub.ModoManager) {
            TmrControlloForm->setEnabled(true);
            StatoLinkManager = QStringLiteral("-L0");
            StatoAllarmeManager = QStringLiteral("-A0");
            StatoZoneManager = QStringLiteral("-Z0");
            StatoSettoriManager = QStringLiteral("-S");
            TmrDatiManager->setEnabled(true);
        }
    }

    CreaCartelleAvi(zub.NumCliente);
    AggiornaFileEmailAvi();
    avvio.DimensioniFinestraAltezza = AltezzaTwips();
    avvio.DimensioniFinestraLarghezza = LarghezzaTwips();
    avvio.CaricamentoInCorso = false;
    Traccia(QStringLiteral("FINE"));
    return EsitoAvvio::Avviato;
}

// Every command control off line, as after a link that went down.
void Form1::StatoOffLine() {
    mappe_->ColoreSchedaMappe();
    barra_->AbilitaSSCommand(0, true);
    barra_->AbilitaSSCommand(4, false);
    barra_->AbilitaSSCommand(2, false);
    console_->DisabilitaComandi();
    ssTastierino->hide();
    Image1->hide();
    mappe_->MostraPaginaMappe();
    mappe_->NascondiAltrePagine();
    info_->hide();
    config_->hide();
}

void Form1::AggiornaFileEmailAvi() {
    CartellaFileEmailAvi = CartellaAviMail(Zub().NumCliente);
    FileEmailAvi->clear();
    if (CartellaFileEmailAvi.isEmpty()) return;
    FileEmailAvi->addItems(ClipInAttesa(CartellaFileEmailAvi));
}
