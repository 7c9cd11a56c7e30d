// The close question and the unload.
#include "common/ui/message_box.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2.h"
#include "zub/frame/run_state.h"

void Form2::RichiestaChiusura() {
    const auto risposta = MostraMessaggio(this, QMessageBox::Question, QStringLiteral("Zub"), Msg(102),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (risposta != QMessageBox::Yes && risposta != QMessageBox::No) return;
    const bool memorizzato = risposta == QMessageBox::Yes;
    if (memorizzato) {
        Salva_Settori();
        Salva_Zona(navigazione_->Corrente(PaginaPunti::Zone));
        Salva_Uscita(navigazione_->Corrente(PaginaPunti::Uscite));
        Salva_Telecamera(navigazione_->Corrente(PaginaPunti::Telecamere));
        Salva_Punto_Accesso(navigazione_->Corrente(PaginaPunti::PuntiAccesso));
    }
    Form2_Unload();
    Chiudi();
    contesto_.Form2Chiuso(memorizzato);
}

void Form2::Form2_Unload() {
    contesto_.InstallaForm2(nullptr, nullptr);
    contesto_.Form2Scaricato();
}
