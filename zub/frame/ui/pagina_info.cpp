#include "pagina_info.h"

#include <QFrame>

#include "zub/frame/layout_info.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1_colori.h"

PaginaInfo::PaginaInfo(QWidget* colonna) : QLabel(colonna) {
    setObjectName(QStringLiteral("SSPnInfo"));
    ImpostaPannello(this);
    auto etichetta = [&](const QString& nome) {
        auto* l = Crea<QLabel>(this, nome);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    lblConnessione = etichetta(QStringLiteral("lblConnessione"));
    lblUtente = etichetta(QStringLiteral("lblUtente"));
    for (int i = 0; i < 5; ++i) {
        lblsettore[i] = etichetta(Nome("lblsettore", i));
        lblStrSettore[i] = etichetta(Nome("lblStrSettore", i));
    }
    for (int k = 0; k < int(lblrele.size()); ++k) lblrele[k] = etichetta(Nome("lblrele", k));
    for (int k = 0; k < int(lblsirene.size()); ++k) lblsirene[k] = etichetta(Nome("lblsirene", k));
    for (int i : {0, 2, 3, 4}) {
        Line1[i] = Crea<QFrame>(this, Nome("Line1", i));
        Line1[i]->setFrameShape(QFrame::HLine);
    }
}

void PaginaInfo::Imposta_Testi() {
    lblrele[0]->setText(Msg(6));
    lblsirene[0]->setText(Msg(7));
}

void PaginaInfo::Disponi(int larghezzaPagina) {
    const LayoutInfo info = CalcolaLayoutInfo(larghezzaPagina);
    Posiziona(lblConnessione, info.lblConnessione);
    Posiziona(lblUtente, info.lblUtente);
    for (int i = 0; i < 5; ++i) {
        Posiziona(lblsettore[i], info.lblsettore[i]);
        Posiziona(lblStrSettore[i], info.lblStrSettore[i]);
    }
    for (int k = 0; k < int(lblrele.size()); ++k) Posiziona(lblrele[k], info.lblrele[k]);
    for (int k = 0; k < int(lblsirene.size()); ++k) Posiziona(lblsirene[k], info.lblsirene[k]);
    for (int i : {0, 2, 3, 4}) PosizionaLinea(Line1[i], info.Line1[i]);
}

void PaginaInfo::InfoOffLineClassica() {
    lblConnessione->setText(QStringLiteral("OFF LINE"));
    ImpostaColoreSfondo(lblConnessione, ColoreVB(0x00FF00));
    lblUtente->setText(QStringLiteral(" -- "));
    for (int k = 1; k <= 5 && k < int(lblrele.size()); ++k) ColoreFacciaPulsante(lblrele[k]);
    for (int k = 1; k <= 4 && k < int(lblsirene.size()); ++k) ColoreFacciaPulsante(lblsirene[k]);
    for (int i = 0; i < int(lblsettore.size()); ++i) {
        ColoreFacciaPulsante(lblsettore[i]);
        ColoreFacciaPulsante(lblStrSettore[i]);
        lblsettore[i]->setText(QStringLiteral(" -- "));
        lblStrSettore[i]->setText(QStringLiteral(" -- "));
    }
}

namespace {

void ColoreStato(QLabel* l, bool acceso) {
    if (l) ImpostaColoreSfondo(l, acceso ? QColor(255, 0, 0) : QColor(0, 192, 0));
}

template <std::size_t N>
QLabel* Voce(const std::array<QLabel*, N>& a, int i) {
    return i >= 0 && i < int(N) ? a[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

void PaginaInfo::ImpostaUtente(const QString& testo) { lblUtente->setText(testo); }

void PaginaInfo::ConnessioneOnLine() {
    lblConnessione->setText(QStringLiteral("ON LINE"));
    ImpostaColoreSfondo(lblConnessione, QColor(255, 0, 0));
}

void PaginaInfo::ColoreRele(int i, bool acceso) { ColoreStato(Voce(lblrele, i), acceso); }

void PaginaInfo::ColoreSirena(int i, bool acceso) { ColoreStato(Voce(lblsirene, i), acceso); }

void PaginaInfo::TestoSettoreClassico(int k, const QString& testo) {
    if (QLabel* l = Voce(lblsettore, k)) l->setText(testo);
}

void PaginaInfo::NomeSettoreClassico(int k, const QString& nome) {
    if (QLabel* l = Voce(lblStrSettore, k)) l->setText(nome);
}

void PaginaInfo::ColoreSettoreClassico(int k, bool acceso) {
    ColoreStato(Voce(lblsettore, k), acceso);
    ColoreStato(Voce(lblStrSettore, k), acceso);
}

void PaginaInfo::MostraRigheSettori(const RigheSettoriClassici& righe) {
    for (int i = 0; i < int(lblsettore.size()); ++i) {
        const RigheSettoriClassici::Riga& r = righe.righe[std::size_t(i)];
        if (r.stato) lblsettore[std::size_t(i)]->setText(*r.stato);
        if (r.nomeImpostato) lblStrSettore[std::size_t(i)]->setText(r.nome);
        lblsettore[std::size_t(i)]->setVisible(r.visibile);
        lblStrSettore[std::size_t(i)]->setVisible(r.visibile);
    }
}
