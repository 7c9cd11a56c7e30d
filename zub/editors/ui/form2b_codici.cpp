// Tab 3: the operator codes, in two columns of ten rows.
#include <QLabel>
#include <QLineEdit>

#include "common/ui/controlli_finestra.h"
#include "common/ui/message_box.h"
#include "zub/editors/codici_operatore.h"
#include "zub/editors/ui/campo_asterischi.h"
#include "zub/editors/ui/form2b.h"
#include "zub/editors/ui/testo_caricato.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"

void Form2b::CreaSchedaCodici(QWidget* p) {
    LblNumCodOpAbil = Crea<QLabel>(p, QStringLiteral("LblNumCodOpAbil"));
    Posiziona(LblNumCodOpAbil, QRect(120, 150, 4200, 285));
    NumCodOpAbil = Crea<QLineEdit>(p, QStringLiteral("NumCodOpAbil"));
    NumCodOpAbil->setMaxLength(2);
    NumCodOpAbil->setToolTip(QStringLiteral("0..20"));
    Posiziona(NumCodOpAbil, QRect(4440, 120, 600, 330));
    connect(NumCodOpAbil, &QLineEdit::textChanged, this, &Form2b::NumCodOpAbil_Change);
    for (int i = 0; i < kMaxCodiciOperatore; ++i) {
        const int x = 120 + (i / 10) * 4740;
        const int y = 600 + (i % 10) * 405;
        auto* numero = Crea<QLabel>(p, Nome("lblNumOp", i));
        numero->setText(QString::number(i + 1));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Posiziona(numero, QRect(x, y, 420, 330));
        auto* codice = Crea<QLineEdit>(p, Nome("CodiceOP", i));
        codice->setMaxLength(6);
        MostraAsterischi(codice);
        codice->installEventFilter(this);
        Posiziona(codice, QRect(x + 540, y, 1200, 330));
        auto* nome = Crea<QLineEdit>(p, Nome("StrCodiceOP", i));
        nome->setMaxLength(25);
        Posiziona(nome, QRect(x + 1860, y, 2700, 330));
        lblNumOp[std::size_t(i)] = numero;
        CodiceOP[std::size_t(i)] = codice;
        StrCodiceOP[std::size_t(i)] = nome;
    }
}

void Form2b::MostraRighe(int n) {
    righeMostrate_ = n;
    for (int i = 0; i < kMaxCodiciOperatore; ++i) {
        const bool visibile = i < n;
        lblNumOp[std::size_t(i)]->setVisible(visibile);
        CodiceOP[std::size_t(i)]->setVisible(visibile);
        StrCodiceOP[std::size_t(i)]->setVisible(visibile);
    }
}

void Form2b::NumCodOpAbil_Change() {
    const auto righe = RigheDelConteggio(NumCodOpAbil->text());
    if (!righe) return;
    if (NumCodOpAbil->text().isEmpty()) {
        NumCodOpAbil->setText(QStringLiteral("0"));
        return;
    }
    MostraRighe(*righe);
}

void Form2b::Carica_Codici_Operatore() {
    MostraRighe(0);
    ControlliImpostazioni c = Valori();
    const int n = ::Carica_Codici_Operatore(Cliente().CodiciOperatore, c);
    NumCodOpAbil->setText(c.NumCodOpAbil);
    for (int i = 0; i < n; ++i) {
        MostraTestoCaricato(CodiceOP[std::size_t(i)], c.CodiceOP[std::size_t(i)]);
        MostraTestoCaricato(StrCodiceOP[std::size_t(i)], c.StrCodiceOP[std::size_t(i)]);
    }
    MostraRighe(n);
}

void Form2b::CodiceOP_LostFocus(int indice) {
    QLineEdit* box = CodiceOP[std::size_t(indice)];
    // Rows hidden by a lower count are not checked.
    if (box->isHidden()) return;
    const EsitoCodice esito = ControllaCodiceOperatore(Valori(), righeMostrate_, indice);
    if (esito == EsitoCodice::Valido) return;
    const int motivo = esito == EsitoCodice::NonSeiCifre ? 224 : 222;
    MostraMessaggio(this, QMessageBox::Warning, windowTitle(), Msg(223) + u' ' + Msg(motivo));
    box->clear();
}
