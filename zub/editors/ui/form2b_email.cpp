// Tab 4: the mail options with their recipients, the SMTP settings and the
// test mail, which goes out on the main window's mail worker.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/controlli_finestra.h"
#include "common/ui/message_box.h"
#include "zub/editors/ui/campo_asterischi.h"
#include "zub/editors/ui/form2b.h"

void Form2b::CreaSchedaEmail(QWidget* p) {
    const auto casella = [p](const char* nome, int y) {
        auto* c = Crea<QCheckBox>(p, QLatin1String(nome));
        Posiziona(c, QRect(120, y, 4560, 330));
        return c;
    };
    const auto etichetta = [p](const char* nome, const QRect& r) {
        auto* l = Crea<QLabel>(p, QLatin1String(nome));
        Posiziona(l, r);
        return l;
    };
    const auto campo = [p](const char* nome, const QRect& r) {
        auto* c = Crea<QLineEdit>(p, QLatin1String(nome));
        Posiziona(c, r);
        return c;
    };
    ChkInviaEmailSistemaDisconesso = casella("ChkInviaEmailSistemaDisconesso", 120);
    lblIndirizzoEmailDestinatario = etichetta("lblIndirizzoEmailDestinatario", QRect(120, 480, 4560, 285));
    EmailSistemaDisconesso = campo("EmailSistemaDisconesso", QRect(120, 780, 4560, 330));
    ChkEmailsegnalazionetec = casella("ChkEmailsegnalazionetec", 1260);
    Label1 = etichetta("Label1", QRect(120, 1620, 4560, 285));
    Emailsegnalazionetecnica = campo("Emailsegnalazionetecnica", QRect(120, 1920, 4560, 330));
    chkEmailStatoSettore = casella("chkEmailStatoSettore", 2400);
    chkEmailEventiTecnici = casella("chkEmailEventiTecnici", 2820);
    chkEmailFileReport = casella("chkEmailFileReport", 3240);
    chkEmailFileAvi = casella("chkEmailFileAvi", 3660);

    const int x = 4860, xCampo = 6540, larghezza = 3000;
    lblIndirizzoHostServer = etichetta("lblIndirizzoHostServer", QRect(x, 150, 1620, 285));
    EmailHostServer = campo("EmailHostServer", QRect(xCampo, 120, larghezza, 330));
    LblPortaSMTP = etichetta("LblPortaSMTP", QRect(x, 570, 1620, 285));
    TxtPortaSMTP = campo("TxtPortaSMTP", QRect(xCampo, 540, 900, 330));
    chkReq_TLS_SSL = Crea<QCheckBox>(p, QStringLiteral("chkReq_TLS_SSL"));
    chkReq_TLS_SSL->setText(QStringLiteral("Req. SSL/TLS"));
    Posiziona(chkReq_TLS_SSL, QRect(xCampo + 1020, 540, larghezza - 1020, 330));
    LblUsernameSMTP = etichetta("LblUsernameSMTP", QRect(x, 990, 1620, 285));
    TxtUsernameSMTP = campo("TxtUsernameSMTP", QRect(xCampo, 960, larghezza, 330));
    LblPasswordSMTP = etichetta("LblPasswordSMTP", QRect(x, 1410, 1620, 285));
    TxtPasswordSMTP = campo("TxtPasswordSMTP", QRect(xCampo, 1380, larghezza, 330));
    MostraAsterischi(TxtPasswordSMTP);
    LblMittenteSMTP = etichetta("LblMittenteSMTP", QRect(x, 1830, 1620, 285));
    TxtMittenteSMTP = campo("TxtMittenteSMTP", QRect(xCampo, 1800, larghezza, 330));
    cmdTestEmail = Crea<QPushButton>(p, QStringLiteral("cmdTestEmail"));
    cmdTestEmail->setText(QStringLiteral("SMTP Test mail"));
    Posiziona(cmdTestEmail, QRect(xCampo, 2340, larghezza, 450));

    connect(chkReq_TLS_SSL, &QCheckBox::toggled, this, &Form2b::chkReq_TLS_SSL_Click);
    connect(EmailHostServer, &QLineEdit::textChanged, this, &Form2b::EmailHostServer_Change);
    connect(cmdTestEmail, &QPushButton::clicked, this, &Form2b::cmdTestEmail_Click);
}

void Form2b::chkReq_TLS_SSL_Click(bool checked) { NoSSLScelto = checked ? 0 : 1; }

void Form2b::EmailHostServer_Change() {
    cmdTestEmail->setEnabled(!provaInCorso_ && ProvaAbilitata(EmailHostServer->text()));
}

void Form2b::cmdTestEmail_Click() {
    provaInCorso_ = true;
    cmdTestEmail->setEnabled(false);
    // The window stays usable while the worker waits for the server.
    contesto_.InviaEmailProva(PreparaEmailProva(Valori()), this, [this](const QString& esito) {
        MostraMessaggio(this, QMessageBox::Information, windowTitle(), esito);
        provaInCorso_ = false;
        EmailHostServer_Change();
    });
}
