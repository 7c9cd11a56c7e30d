// Tab 1: the connection code, the link type with the classic link's
// sectors, the serial port and the IP module.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "common/ui/controlli_finestra.h"
#include "common/ui/message_box.h"
#include "zub/editors/ui/campo_asterischi.h"
#include "zub/editors/ui/form2b.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"

namespace {
constexpr int kMsgPortaSenzaNumero = 305;
}  // namespace

void Form2b::CreaSchedaCollegamento(QWidget* p) {
    lblAccountConnessione = Crea<QLabel>(p, QStringLiteral("lblAccountConnessione"));
    Posiziona(lblAccountConnessione, QRect(120, 150, 2700, 285));
    txtAccountConnessione = Crea<QLineEdit>(p, QStringLiteral("txtAccountConnessione"));
    txtAccountConnessione->setMaxLength(6);
    MostraAsterischi(txtAccountConnessione);
    Posiziona(txtAccountConnessione, QRect(2880, 120, 1300, 330));

    frLink = Crea<QGroupBox>(p, QStringLiteral("frLink"));
    Posiziona(frLink, QRect(120, 600, 4560, 1140));
    for (int i = 0; i < 2; ++i) {
        TipoLink[std::size_t(i)] = Crea<QRadioButton>(frLink, Nome("TipoLink", i));
        Posiziona(TipoLink[std::size_t(i)], QRect(180, 240 + i * 420, 4200, 330));
        connect(TipoLink[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked) TipoLink_Click(i);
        });
    }
    TipoLink[0]->setText(QStringLiteral("Classic (serial)"));
    TipoLink[1]->setText(QStringLiteral("Kovra/Pondo"));

    frmSettoriAssociati = Crea<QGroupBox>(p, QStringLiteral("frmSettoriAssociati"));
    Posiziona(frmSettoriAssociati, QRect(4860, 600, 4680, 1140));
    for (int k = 0; k < 4; ++k) {
        auto* lista = Crea<QListWidget>(frmSettoriAssociati, Nome("listaSettoreAssociato", k));
        lista->addItem(QString::number(k + 1));
        lista->setSelectionMode(QAbstractItemView::MultiSelection);
        lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Posiziona(lista, QRect(240 + k * 1080, 420, 840, 450));
        listaSettoreAssociato[std::size_t(k)] = lista;
    }

    numPortaSeriale = Crea<QLabel>(p, QStringLiteral("numPortaSeriale"));
    Posiziona(numPortaSeriale, QRect(120, 1950, 2700, 285));
    Combo1 = Crea<QComboBox>(p, QStringLiteral("Combo1"));
    Posiziona(Combo1, QRect(2880, 1920, 6660, 345));
    connect(Combo1, &QComboBox::activated, this, &Form2b::Combo1_Click);

    chkUsoSocket = Crea<QCheckBox>(p, QStringLiteral("chkUsoSocket"));
    Posiziona(chkUsoSocket, QRect(120, 2460, 9420, 330));
    connect(chkUsoSocket, &QCheckBox::toggled, this, &Form2b::chkUsoSocket_Click);

    const auto etichetta = [p](const char* nome, const char* testo, const QRect& r) {
        auto* l = Crea<QLabel>(p, QLatin1String(nome));
        l->setText(QLatin1String(testo));
        Posiziona(l, r);
    };
    const auto campo = [p](const char* nome, const QRect& r) {
        auto* c = Crea<QLineEdit>(p, QLatin1String(nome));
        Posiziona(c, r);
        return c;
    };
    etichetta("lblIP", "IP", QRect(120, 2970, 420, 285));
    txtIP_KOVRA = campo("txtIP_KOVRA", QRect(540, 2940, 2400, 330));
    etichetta("lblNumPort", "Num. Port", QRect(3180, 2970, 1140, 285));
    TxtNumPortKovra = campo("TxtNumPortKovra", QRect(4320, 2940, 1020, 330));
    etichetta("lblDNS", "DN", QRect(5580, 2970, 420, 285));
    Txt_DNS_Name = campo("Txt_DNS_Name", QRect(6000, 2940, 3540, 330));
    connect(txtIP_KOVRA, &QLineEdit::textEdited, this, &Form2b::txtIP_KOVRA_Change);
    connect(Txt_DNS_Name, &QLineEdit::textEdited, this, &Form2b::Txt_DNS_Name_Change);
    Txt_DNS_Name->installEventFilter(this);
}

void Form2b::TipoLink_Click(int indice) {
    contesto_.MostraCMDUscite(indice == 1);
    frmSettoriAssociati->setVisible(indice == 0);
}

void Form2b::CaricaPorteSeriali() {
    porte_ = VociPorteSeriali();
    Combo1->clear();
    for (const VocePortaSeriale& v : porte_) Combo1->addItem(v.testo);
    const int scelta = VoceDellaPorta(porte_, PortaCOMScelta);
    Combo1->setCurrentIndex(scelta);
    if (scelta >= 0) Combo1_Click(scelta);
}

void Form2b::Combo1_Click(int indice) {
    if (indice < 0 || indice >= int(porte_.size())) return;
    const VocePortaSeriale& v = porte_[std::size_t(indice)];
    if (v.numero > 0) {
        PortaCOMScelta = static_cast<std::int16_t>(v.numero);
        return;
    }
    // No port number opens it: the installer names it in zub.ini.
    QString dispositivo = v.testo;
    if (const qsizetype trattino = dispositivo.indexOf(QStringLiteral(" - ")); trattino >= 0)
        dispositivo.truncate(trattino);
    MostraMessaggio(this, QMessageBox::Information, windowTitle(),
                    Msg(kMsgPortaSenzaNumero) + QStringLiteral("\nCOM<n>=") + dispositivo);
}

void Form2b::chkUsoSocket_Click(bool checked) {
    AbilitaModulo(checked);
    ClienteStato().UsoTCP = checked;
}

void Form2b::AbilitaModulo(bool socket) {
    txtIP_KOVRA->setEnabled(socket);
    TxtNumPortKovra->setEnabled(socket);
    Combo1->setEnabled(!socket);
}

void Form2b::txtIP_KOVRA_Change() { Txt_DNS_Name->clear(); }

void Form2b::Txt_DNS_Name_Change(const QString& testo) {
    if (!testo.isEmpty()) txtIP_KOVRA->setText(QStringLiteral("0.0.0.0"));
}

void Form2b::Txt_DNS_Name_MouseUp() {
    if (!Txt_DNS_Name->text().isEmpty()) txtIP_KOVRA->setText(QStringLiteral("0.0.0.0"));
}
