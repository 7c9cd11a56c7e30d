// The points editor behind SSCmdConfig(2) and what it asks of the main window.
#include "zub/frame/ui/form1_form2.h"

#include "zub/editors/ui/form2.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form_helpers.h"
#include "zub/maps/mouse_mappa.h"
#include "zub/maps/stato_mappe.h"

namespace {
constexpr int kSSCmdConfigForm2 = 2;
constexpr int kSSCommandConfigurazione = 1;
}  // namespace

ContestoForm2Finestra::ContestoForm2Finestra(Form1& form1) : QObject(&form1), form1_(form1) {}

void ContestoForm2Finestra::Apri() {
    if (!form2_) {
        form2_ = new Form2(*this, &form1_);
        form1_.editori_[kSSCmdConfigForm2] = form2_;
    }
    form2_->MostraEditore();
}

SitoCliente& ContestoForm2Finestra::Sito() { return Cliente(); }

ValoriPosizionamento& ContestoForm2Finestra::Posizionamento() {
    return form1_.ServiziMappe().Passaggio().Posizionamento();
}

void ContestoForm2Finestra::ImpostaNumMappaAttiva(int mappa) { ClienteStato().NumMappaAttiva = mappa; }

void ContestoForm2Finestra::PremiMappa(int indice) {
    if (indice >= 0 && indice < kMaxMappe) form1_.mappe_->PremiCmdMappa(indice);
}

void ContestoForm2Finestra::Aggiorna_Immagine() { form1_.Aggiorna_Immagine(); }

void ContestoForm2Finestra::InstallaForm2(CampiPosizionamento* campi, VistaForm2* vista) {
    form1_.ServiziMappe().Passaggio().ImpostaCampiPosizionamento(campi);
    if (auto* mouse = form1_.findChild<MouseMappa*>()) mouse->ImpostaForm2(vista);
}

void ContestoForm2Finestra::Centra_Form(QWidget* finestra) { ::Centra_Form(finestra); }

void ContestoForm2Finestra::ImpostaModalitaPosizionamento(bool attiva) {
    form1_.ModalitaPosizionamento = attiva;
}

void ContestoForm2Finestra::Form2Chiuso(bool memorizzato) {
    form1_.EditoreChiuso(kSSCmdConfigForm2, memorizzato);
}

void ContestoForm2Finestra::Form2Scaricato() {
    form1_.barra_->AbilitaSSCommand(kSSCommandConfigurazione, true);
    form1_.ModalitaPosizionamento = false;
}
