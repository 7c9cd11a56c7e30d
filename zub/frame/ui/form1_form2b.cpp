// The settings window towards the main window: the voices, the relays tab,
// the map display, the test mail and the configuration panel's side of the close.
#include "zub/frame/ui/form1_form2b.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "common/ui/message_box.h"
#include "zub/console/email_mittente.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/editors/ui/form2b.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/form1.h"

ContestoForm2bFinestra::ContestoForm2bFinestra(Form1& form) : form_(form) {}

ContestoForm2bFinestra::~ContestoForm2bFinestra() {
    // The window asks this object on its way out: it goes first.
    delete finestra_;
}

Form2b* ContestoForm2bFinestra::Apri() {
    if (!finestra_) finestra_ = new Form2b(*this, &form_);
    return finestra_;
}

MittenteEmail& ContestoForm2bFinestra::MittenteProva() {
    if (!mittente_) {
        mittente_ = std::make_unique<MittenteEmail>();
        QObject::connect(mittente_.get(), &MittenteEmail::Esito, mittente_.get(),
                         [this](const EsitoEmail& esito) { Risposta(esito); });
    }
    return *mittente_;
}

QStringList ContestoForm2bFinestra::VociSintesi() const {
    QStringList voci;
    for (int i = 0; i < form_.VoiceCB->count(); ++i) voci << form_.VoiceCB->itemText(i);
    return voci;
}

void ContestoForm2bFinestra::ScegliVoce(int indice) { form_.VoiceCB->setCurrentIndex(indice); }

void ContestoForm2bFinestra::MostraCMDUscite(bool visibile) {
    if (auto* b = form_.findChild<QPushButton*>(QStringLiteral("CMDUscite"))) b->setVisible(visibile);
}

void ContestoForm2bFinestra::ImpostaCampiConteggi(CampiPosizionamento* campi) {
    form_.ServiziMappe().Passaggio().ImpostaCampiConteggi(campi);
}

void ContestoForm2bFinestra::ImpostaModalitaPosizionamento() { form_.ModalitaPosizionamento = true; }

void ContestoForm2bFinestra::NascondiPulsantiMappe() {
    for (int k = 0; k < kMaxMappe; ++k) form_.mappe_->VisibileCmdMappa(k, false);
}

void ContestoForm2bFinestra::InviaEmailProva(const EmailProva& email, QObject* richiedente,
                                             std::function<void(const QString& esito)> esito) {
    // The shared mail texts keep the test's values until the next mail sets them.
    ServiziConsoleMinimi& console = form_.Console();
    console.DestinatarioEmail = email.DestinatarioEmail;
    console.OggettoEmail = email.OggettoEmail;
    console.CorpoEmail = email.CorpoEmail;
    const DatiEmail dati{email.DestinatarioEmail, email.OggettoEmail, email.CorpoEmail, QString()};
    Attesa attesa{richiedente, std::move(esito)};
    if (const auto rifiuto = PortaRifiutata(email.impostazioni, dati)) {
        // Nothing is sent; the answer comes as a send's would, after the click.
        QTimer::singleShot(0, &form_, [this, attesa, r = *rifiuto] { Rispondi(attesa, r); });
        return;
    }
    inAttesa_.push_back(std::move(attesa));
    MittenteProva().Invia(email.impostazioni, dati);
}

void ContestoForm2bFinestra::Risposta(const EsitoEmail& esito) {
    if (inAttesa_.empty()) return;
    Attesa a = std::move(inAttesa_.front());
    inAttesa_.pop_front();
    Rispondi(a, esito);
}

void ContestoForm2bFinestra::Rispondi(const Attesa& a, const EsitoEmail& esito) {
    const QString testo = TestoEsitoProva(esito.codice, esito.testo);
    if (a.richiedente) {
        a.esito(testo);
        return;
    }
    // The window has closed meanwhile.
    MostraMessaggio(&form_, QMessageBox::Information, QStringLiteral("Zub"), testo);
}

void ContestoForm2bFinestra::Chiusa(bool memorizzato) { form_.EditoreChiuso(1, memorizzato); }

ContestoForm2bFinestra& Form1::ContestoForm2b() {
    if (!contestoForm2b_) contestoForm2b_ = std::make_unique<ContestoForm2bFinestra>(*this);
    return *contestoForm2b_;
}
