// Choosing, copying, placing and sizing a map picture.
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/ui/message_box.h"
#include "common/zub_timer.h"
#include "zub/editors/copia_immagine.h"
#include "zub/editors/ui/dialogo_immagine.h"
#include "zub/editors/ui/form2a.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/immagine_mappa.h"

QStringList Form2a::FiltriImmagine() {
    // "*" for every file: "*.*" would match only names with a dot.
    return {QStringLiteral("All file (*)"), QStringLiteral("File .wmf (*.wmf)"),
            QStringLiteral("File .bmp (*.bmp)"), QStringLiteral("File .jpg (*.jpg)")};
}

void Form2a::cmdpath_Click(int Index) {
    if (Index < 0 || Index >= kRigheMappe) return;
    if (SceltaImmagineAbilitata) {
        Desc_Mappa[Index]->hide();
        const QStringList filtri = FiltriImmagine();
        // A cancelled dialog chooses nothing: the next Place copies no file chosen before.
        PercorsoImmagineScelta = ApriDialogoImmagine(this, CartellaProgramma(), filtri, filtri.at(1));
        if (!PercorsoImmagineScelta.isEmpty())
            txtStringaMappaN[Index]->setText(QFileInfo(PercorsoImmagineScelta).fileName());
        SceltaImmagineAbilitata = false;
        ImmagineDaCopiare = true;
        SSCmdPosizionaMappa[Index]->show();
        SSCmdPosizionaMappa[Index]->setEnabled(true);
    } else {
        SceltaImmagineAbilitata = true;
    }
    txtStringaMappaN[Index]->setEnabled(true);
    Line8[Index]->show();
    Desc_Mappa[Index]->show();
}

QString Form2a::PercorsoDisegno(const QString& nome) const {
    return CartellaDisegni(Zub().NumCliente) + u'/' + nome;
}

void Form2a::Avviso104(const QString& dettaglio) {
    const QString testo = dettaglio.isEmpty() ? Msg(104) : Msg(104) + u'\n' + dettaglio;
    MostraMessaggio(this, QMessageBox::Warning, QStringLiteral("Zub"), testo);
}

void Form2a::SSCmdPosizionaMappa_Click(int Index) {
    if (Index < 0 || Index >= kRigheMappe || posizionamento_.Attivo()) return;
    QLineEdit* nomeBox = txtStringaMappaN[Index];
    primaDelPlace_ = {nomeBox->isEnabled(), cmdpath[Index]->isEnabled(), txtNumMappe->isEnabled(),
                      cmdChiudi->isEnabled()};
    nomeBox->setEnabled(false);
    cmdpath[Index]->setEnabled(false);
    txtNumMappe->setEnabled(false);
    cmdChiudi->setEnabled(false);
    // The name is joined to the Disegni folder: only a plain file name may lead there.
    const QString nome = NomeImmagine(nomeBox->text());
    if (!NomeImmagineAccettato(nome)) {
        Avviso104();
        RipristinaDopoPlace(Index);
        return;
    }
    if (ImmagineDaCopiare) {
        if (QFileInfo(PercorsoImmagineScelta).isFile()) {
            const EsitoCopiaImmagine copia = CopiaImmagine(PercorsoImmagineScelta, PercorsoDisegno(nome));
            if (!copia.ok) {
                Avviso104(copia.errore);
                RipristinaDopoPlace(Index);
                return;
            }
            ImmagineDaCopiare = false;
            SceltaImmagineAbilitata = true;
        } else {
            cmdpath[Index]->setEnabled(true);
            cmdChiudi->setEnabled(true);
        }
    }
    for (int n = 1; n <= kRigheMappe; ++n) contesto_->VisibileMappa(n, false);
    const QString file = TrovaFile(CartellaDisegni(Zub().NumCliente), nome);
    const ImmagineMappa letta = file.isEmpty() ? ImmagineMappa{} : LeggiImmagineMappa(file);
    if (!letta.ok()) {
        Avviso104();
        RipristinaDopoPlace(Index);
        return;
    }
    const int m = Index + 1;
    posizionamento_.Inizia(m, Cliente().MappaCliente.Mappe[m], letta.immagine.size());
    // While one picture is positioned no other row starts a browse or a Place.
    for (int k = 0; k < kRigheMappe; ++k) {
        sfogliaAbilitato_[k] = cmdpath[k]->isEnabled();
        posizionaAbilitato_[k] = SSCmdPosizionaMappa[k]->isEnabled();
        cmdpath[k]->setEnabled(false);
        SSCmdPosizionaMappa[k]->setEnabled(false);
    }
    cmdChiudi->setEnabled(false);
    pnPosizionaMappa->show();
    contesto_->ImmagineMappa(m, letta.immagine);
    MostraRiquadro();
    contesto_->VisibileMappa(m, true);
    ClienteStato().NumMappaAttiva = m;
}

void Form2a::RipristinaDopoPlace(int Index) {
    txtStringaMappaN[Index]->setEnabled(primaDelPlace_.nome);
    cmdpath[Index]->setEnabled(primaDelPlace_.sfoglia);
    txtNumMappe->setEnabled(primaDelPlace_.numero);
    cmdChiudi->setEnabled(primaDelPlace_.chiudi);
}

void Form2a::MostraRiquadro() {
    const RiquadroMappa& r = posizionamento_.Riquadro();
    contesto_->PosizionaMappa(posizionamento_.MappaInPosizionamento(), r.Left, r.Top, r.Width, r.Height);
}

void Form2a::SSCommand1_Click(int Index) {
    if (posizionamento_.Sposta(Index)) MostraRiquadro();
}

void Form2a::SSCommand1_MouseDown(int Index) {
    if (!posizionamento_.Attivo()) return;
    TastoFrecciaPremuto = Index;
    Timer1->setEnabled(true);
}

void Form2a::SSCommand1_MouseUp(int) { Timer1->setEnabled(false); }

void Form2a::Timer1_Timer() { SSCommand1_Click(TastoFrecciaPremuto); }

void Form2a::Command1_Click() {
    if (posizionamento_.Ridimensiona(NumeroNelTesto(FactorX->text()))) MostraRiquadro();
}

void Form2a::cmdConfermaPosizione_Click() {
    const int m = posizionamento_.MappaInPosizionamento();
    if (m < 1) return;
    posizionamento_.Conferma(Cliente().MappaCliente.Mappe[m], txtStringaMappaN[m - 1]->text());
    FinePosizionamento(m - 1);
    SSCmdPosizionaMappa[m - 1]->hide();
    Desc_Mappa[m - 1]->show();
}

void Form2a::cmdAnnullaPosizione_Click() {
    const int m = posizionamento_.MappaInPosizionamento();
    if (m < 1) return;
    Dati_Mappa& voce = Cliente().MappaCliente.Mappe[m];
    RiquadroMappa r;
    if (posizionamento_.Annulla(voce, r)) {
        contesto_->PosizionaMappa(m, r.Left, r.Top, r.Width, r.Height);
        // The picture of its own name again, should Place have shown another.
        const QString file = TrovaFile(CartellaDisegni(Zub().NumCliente), NomeImmagine(voce.NomeFile));
        const ImmagineMappa prima = file.isEmpty() ? ImmagineMappa{} : LeggiImmagineMappa(file);
        if (prima.ok()) contesto_->ImmagineMappa(m, prima.immagine);
    }
    contesto_->VisibileMappa(m, false);
    FinePosizionamento(m - 1);
    SSCmdPosizionaMappa[m - 1]->setEnabled(false);
}

void Form2a::FinePosizionamento(int riga) {
    Timer1->setEnabled(false);
    pnPosizionaMappa->hide();
    for (int k = 0; k < kRigheMappe; ++k) {
        cmdpath[k]->setEnabled(sfogliaAbilitato_[k]);
        SSCmdPosizionaMappa[k]->setEnabled(posizionaAbilitato_[k]);
    }
    txtStringaMappaN[riga]->setEnabled(false);
    cmdpath[riga]->setEnabled(true);
    txtNumMappe->setEnabled(true);
    cmdChiudi->setEnabled(true);
}
