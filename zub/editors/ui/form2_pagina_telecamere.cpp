// The cameras page's controls and their places.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/form2_costruzione.h"

using namespace form2;

QWidget* Form2::CostruisciPaginaTelecamere() {
    ControlliTelecamera& t = *telecamera_;
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("SSTab1_3"));
    auto* radice = new QHBoxLayout(pagina);
    radice->setContentsMargins(6, 6, 6, 6);
    radice->setSpacing(8);

    auto* sinistra = new QWidget(pagina);
    auto* vs = new QVBoxLayout(sinistra);
    vs->setContentsMargins(0, 0, 0, 0);
    auto* numero = new QHBoxLayout;
    t.Frame7 = CorniceNumero(sinistra, "Frame7", "txtNumCAM", "cmdCAMPrev", "cmdCAMNext", t.txtNumCAM,
                             t.cmdCAMPrev, t.cmdCAMNext);
    numero->addWidget(t.Frame7);
    t.chkCAMAttivo = Spunta(sinistra, "chkCAMAttivo");
    numero->addWidget(t.chkCAMAttivo);
    vs->addLayout(numero);

    auto* g = new QGridLayout;
    auto* lblIP = Etichetta(sinistra, "lblIPCam");
    lblIP->setText(QStringLiteral("IP/URL :"));
    txtIPCam = Casella(sinistra, "txtIPCam");
    auto* lblID = Etichetta(sinistra, "lblIDCam");
    lblID->setText(QStringLiteral("ID :"));
    t.txtIDCam = Casella(sinistra, "txtIDCam");
    auto* lblPW = Etichetta(sinistra, "lblPWCam");
    lblPW->setText(QStringLiteral("PWD :"));
    t.txtPWCam = Casella(sinistra, "txtPWCam");
    t.txtPWCam->setEchoMode(QLineEdit::Password);
    t.lblNumMappaCAM = Etichetta(sinistra, "lblNumMappaCAM");
    txtNumMappaCAM = Casella(sinistra, "txtNumMappaCAM");
    t.lblNoteCAM = Etichetta(sinistra, "lblNoteCAM");
    t.txtNoteCam = Casella(sinistra, "txtNoteCam");
    Riga(g, 0, lblIP, txtIPCam);
    Riga(g, 1, lblID, t.txtIDCam);
    Riga(g, 2, lblPW, t.txtPWCam);
    Riga(g, 3, t.lblNumMappaCAM, txtNumMappaCAM);
    Riga(g, 4, t.lblNoteCAM, t.txtNoteCam);
    vs->addLayout(g);
    t.ChkVisNumCAM = Spunta(sinistra, "ChkVisNumCAM");
    t.chkInviaMailVideoRec = Spunta(sinistra, "chkInviaMailVideoRec");
    vs->addWidget(t.ChkVisNumCAM);
    vs->addWidget(t.chkInviaMailVideoRec);
    vs->addStretch(1);
    radice->addWidget(sinistra, 1);

    auto* destra = new QWidget(pagina);
    auto* vd = new QVBoxLayout(destra);
    vd->setContentsMargins(0, 0, 0, 0);
    auto* comandi = new QHBoxLayout;
    cmdPosizionaCAM = Pulsante(destra, "cmdPosizionaCAM");
    t.cmdEliminaCAM = Pulsante(destra, "cmdEliminaCAM");
    SSRefreshCAM = Pulsante(destra, "SSRefreshCAM");
    for (QWidget* w : {static_cast<QWidget*>(cmdPosizionaCAM), static_cast<QWidget*>(t.cmdEliminaCAM),
                       static_cast<QWidget*>(SSRefreshCAM)})
        comandi->addWidget(w);
    vd->addLayout(comandi);
    const PannelloIcone icone =
        CreaPannelloIcone(destra, "pnIconeCAM", "Frame10", "SSOptionRcam", "Frame11", "SSOptionZoomCam");
    pnIconeCAM = icone.pannello;
    paletteCAM = icone.palette;
    t.Frame10 = icone.rotazione;
    t.Frame11 = icone.zoom;
    SSOptionRcam = icone.opzioniRotazione;
    SSOptionZoomCam = icone.opzioniZoom;
    vd->addWidget(pnIconeCAM);
    vd->addStretch(1);
    radice->addWidget(destra, 1);
    return pagina;
}
