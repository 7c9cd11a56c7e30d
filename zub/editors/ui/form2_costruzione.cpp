#include "zub/editors/ui/form2_costruzione.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace form2 {

QGroupBox* CorniceNumero(QWidget* c, const char* cornice, const char* casella, const char* prec,
                         const char* succ, QLineEdit*& numero, QPushButton*& precedente,
                         QPushButton*& successivo) {
    QGroupBox* f = Cornice(c, cornice);
    auto* h = new QHBoxLayout(f);
    precedente = Pulsante(f, prec);
    precedente->setText(QStringLiteral("<"));
    numero = Casella(f, casella);
    numero->setText(QStringLiteral("000"));
    numero->setMaxLength(6);
    numero->setAlignment(Qt::AlignCenter);
    successivo = Pulsante(f, succ);
    successivo->setText(QStringLiteral(">"));
    for (QPushButton* b : {precedente, successivo}) b->setFixedWidth(40);
    h->addWidget(precedente);
    h->addWidget(numero);
    h->addWidget(successivo);
    return f;
}

PannelloIcone CreaPannelloIcone(QWidget* c, const char* nome, const char* rotazione,
                                const char* opzioniRotazione, const char* zoom, const char* opzioniZoom) {
    PannelloIcone p;
    p.pannello = Crea<QWidget>(c, QLatin1String(nome));
    auto* v = new QVBoxLayout(p.pannello);
    v->setContentsMargins(0, 0, 0, 0);
    p.palette = Crea<QWidget>(p.pannello, QLatin1String(nome) + QStringLiteral("_palette"));
    p.palette->setMinimumSize(300, 84);
    v->addWidget(p.palette);
    p.rotazione = Cornice(p.pannello, rotazione);
    p.opzioniRotazione = new GruppoOpzioni(p.rotazione, opzioniRotazione, DidascalieRotazione());
    auto* gr = new QGridLayout(p.rotazione);
    for (int k = 0; k < p.opzioniRotazione->Conteggio(); ++k)
        gr->addWidget(p.opzioniRotazione->Opzione(k), k / 4, k % 4);
    v->addWidget(p.rotazione);
    p.zoom = Cornice(p.pannello, zoom);
    p.opzioniZoom = new GruppoOpzioni(p.zoom, opzioniZoom, DidascalieZoom());
    auto* gz = new QHBoxLayout(p.zoom);
    for (int k = 0; k < p.opzioniZoom->Conteggio(); ++k) gz->addWidget(p.opzioniZoom->Opzione(k));
    v->addWidget(p.zoom);
    return p;
}

Colonne NuovaPagina(const char* nome, int larghezzaSinistra) {
    Colonne c;
    c.pagina = new QWidget;
    c.pagina->setObjectName(QLatin1String(nome));
    auto* radice = new QHBoxLayout(c.pagina);
    radice->setContentsMargins(6, 6, 6, 6);
    radice->setSpacing(8);
    c.sinistra = new QWidget(c.pagina);
    if (larghezzaSinistra > 0) c.sinistra->setFixedWidth(larghezzaSinistra);
    c.campi = new QVBoxLayout(c.sinistra);
    c.campi->setContentsMargins(0, 0, 0, 0);
    c.destra = new QWidget(c.pagina);
    c.posizionamento = new QVBoxLayout(c.destra);
    c.posizionamento->setContentsMargins(0, 0, 0, 0);
    radice->addWidget(c.sinistra, larghezzaSinistra > 0 ? 0 : 1);
    radice->addWidget(c.destra, 1);
    return c;
}

void RigaNumero(const Colonne& c, QGroupBox* cornice, QCheckBox* attivo) {
    auto* riga = new QHBoxLayout;
    riga->addWidget(cornice);
    riga->addWidget(attivo);
    c.campi->addLayout(riga);
}

ComandiPosizionamento CreaComandiPosizionamento(const Colonne& c, const char* posiziona, const char* elimina,
                                                const char* aggiorna, const char* pannello,
                                                const char* rotazione, const char* opzioniRotazione,
                                                const char* zoom, const char* opzioniZoom) {
    ComandiPosizionamento p;
    auto* comandi = new QHBoxLayout;
    p.posiziona = Pulsante(c.destra, posiziona);
    p.elimina = Pulsante(c.destra, elimina);
    p.aggiorna = Pulsante(c.destra, aggiorna);
    for (QPushButton* b : {p.posiziona, p.elimina, p.aggiorna}) comandi->addWidget(b);
    c.posizionamento->addLayout(comandi);
    p.icone = CreaPannelloIcone(c.destra, pannello, rotazione, opzioniRotazione, zoom, opzioniZoom);
    c.posizionamento->addWidget(p.icone.pannello);
    c.posizionamento->addStretch(1);
    return p;
}

void Riga(QGridLayout* g, int riga, QLabel* etichetta, QWidget* campo) {
    g->addWidget(etichetta, riga, 0);
    g->addWidget(campo, riga, 1);
}

QStringList DidascalieRotazione() {
    QStringList d;
    for (int k = 0; k < 8; ++k) d << QStringLiteral("%1°").arg(45 * k);
    return d;
}

QStringList DidascalieZoom() {
    return {QStringLiteral("0"), QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("-1"),
            QStringLiteral("-2")};
}

}  // namespace form2
