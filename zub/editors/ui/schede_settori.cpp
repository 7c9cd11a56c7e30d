#include "zub/editors/ui/schede_settori.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/controlli_finestra.h"
#include "zub/frame/run_state.h"

namespace {

constexpr int kMsgZone = 53;
constexpr int kMsgLinee = 94;
constexpr int kMsgSettori = 95;
constexpr int kMsgSettoriAttivi = 131;
// The rows of a sector tab stand in columns of this many.
constexpr int kRigheColonna = 11;
constexpr int kRigheZone = (kZoneSettore + SchedeSettori::kColonneZone - 1) / SchedeSettori::kColonneZone;
constexpr int kUltimaRigaTab1 = 32;

}  // namespace

SchedeSettori::SchedeSettori(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("SSTabSettori"));
    addTab(CostruisciRighe(QStringLiteral("PnAssLinee_Part1"), 0, kUltimaRigaTab1, frPartAttive1), QString());
    addTab(
        CostruisciRighe(QStringLiteral("PnAssLinee_Part2"), kUltimaRigaTab1 + 1, kMaxSettori, frPartAttive2),
        QString());
    addTab(CostruisciZone(), QString());
    frPartAttive1->setObjectName(QStringLiteral("frPartAttive1"));
    frPartAttive2->setObjectName(QStringLiteral("frPartAttive2"));
}

QWidget* SchedeSettori::CostruisciRighe(const QString& nome, int prima, int ultima, QGroupBox*& riquadro) {
    auto* pannello = new QWidget;
    pannello->setObjectName(nome);
    riquadro = new QGroupBox(pannello);
    auto* esterno = new QVBoxLayout(pannello);
    esterno->addWidget(riquadro);
    esterno->addStretch();
    auto* griglia = new QGridLayout(riquadro);
    griglia->setHorizontalSpacing(4);
    for (int s = prima; s <= ultima; ++s) {
        const int riga = (s - prima) % kRigheColonna;
        // Each column of rows is check, name, audio check and a gap before the next.
        const int colonna = (s - prima) / kRigheColonna * 4;
        SSChkSettore[s] = Crea<QCheckBox>(riquadro, Nome("SSChkSettore", s));
        SSChkSettore[s]->setText(QString::number(s));
        StringaSet[s] = Crea<QLineEdit>(riquadro, Nome("StringaSet", s));
        StringaSet[s]->setMinimumWidth(120);
        // As long as the customer file can hold it: the file's writer decides the cut.
        StringaSet[s]->setMaxLength(0xFFFF);
        griglia->addWidget(SSChkSettore[s], riga, colonna);
        griglia->addWidget(StringaSet[s], riga, colonna + 1);
        if (s > 0) {
            chkAbilAudioSett[s] = Crea<QCheckBox>(riquadro, Nome("chkAbilAudioSett", s));
            griglia->addWidget(chkAbilAudioSett[s], riga, colonna + 2);
        }
        if (riga == 0 && s + kRigheColonna <= ultima) griglia->setColumnMinimumWidth(colonna + 3, 16);
    }
    return pannello;
}

QWidget* SchedeSettori::CostruisciZone() {
    auto* pannello = new QWidget;
    pannello->setObjectName(Nome("PnAssZoneSett", 0));
    auto* griglia = new QGridLayout(pannello);
    griglia->setHorizontalSpacing(6);
    for (int c = 0; c < kColonneZone; ++c) {
        lblLinee[c] = Crea<QLabel>(pannello, Nome("lblLinee", c));
        lblPartizione[c] = Crea<QLabel>(pannello, Nome("lblPartizione", c));
        griglia->addWidget(lblLinee[c], 0, c * 2);
        griglia->addWidget(lblPartizione[c], 0, c * 2 + 1);
    }
    for (int i = 0; i < kZoneSettore; ++i) {
        const int riga = i % kRigheZone + 1;
        const int colonna = i / kRigheZone * 2;
        auto* zona = new QLabel(QString::number(i + 1), pannello);
        zona->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        NumPart[i] = Crea<QLineEdit>(pannello, Nome("NumPart", i));
        NumPart[i]->setMaximumWidth(48);
        griglia->addWidget(zona, riga, colonna);
        griglia->addWidget(NumPart[i], riga, colonna + 1);
    }
    griglia->setRowStretch(kRigheZone + 1, 1);
    return pannello;
}

void SchedeSettori::Imposta_Testi() {
    setTabText(kTabSettori1, Msg(kMsgSettori) + QStringLiteral(" 0-32"));
    setTabText(kTabSettori2, Msg(kMsgSettori) + QStringLiteral(" 33-64"));
    setTabText(kTabZone, Msg(kMsgZone));
    frPartAttive1->setTitle(Msg(kMsgSettoriAttivi));
    frPartAttive2->setTitle(Msg(kMsgSettoriAttivi));
    for (QLabel* l : lblLinee) l->setText(Msg(kMsgLinee));
    for (QLabel* l : lblPartizione) l->setText(Msg(kMsgSettori));
}

void SchedeSettori::MostraRiga(int s, bool mostrata) {
    SSChkSettore[s]->setVisible(mostrata);
    StringaSet[s]->setVisible(mostrata);
    if (chkAbilAudioSett[s]) chkAbilAudioSett[s]->setVisible(mostrata);
}

void SchedeSettori::Mostra(const PaginaSettoriPunti& p, bool layoutX) {
    setCurrentIndex(kTabSettori1);
    setTabVisible(kTabSettori1, true);
    setTabVisible(kTabSettori2, layoutX);
    setTabVisible(kTabZone, !layoutX);
    for (int s = 0; s <= kMaxSettori; ++s) {
        MostraRiga(s, layoutX || s < kRigheSettoriClassici);
        SSChkSettore[s]->setChecked(p.SSChkSettore[s]);
        if (chkAbilAudioSett[s]) chkAbilAudioSett[s]->setChecked(p.chkAbilAudioSett[s]);
        StringaSet[s]->setText(p.StringaSet[s]);
    }
    for (int i = 0; i < kZoneSettore; ++i) NumPart[i]->setText(p.NumPart[i]);
}

PaginaSettoriPunti SchedeSettori::Leggi() const {
    PaginaSettoriPunti p;
    for (int s = 0; s <= kMaxSettori; ++s) {
        p.SSChkSettore[s] = SSChkSettore[s]->isChecked();
        p.chkAbilAudioSett[s] = chkAbilAudioSett[s] && chkAbilAudioSett[s]->isChecked();
        p.StringaSet[s] = StringaSet[s]->text();
    }
    for (int i = 0; i < kZoneSettore; ++i) p.NumPart[i] = NumPart[i]->text();
    return p;
}
