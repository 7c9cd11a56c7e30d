// The cameras page's controls and their places.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/form2_costruzione.h"

using namespace form2;

QWidget* Form2::CostruisciPaginaTelecamere() {
    ControlliTelecamera& t = *telecamera_;
    const Colonne c = NuovaPagina("SSTab1_3");
    QWidget* sinistra = c.sinistra;
    QVBoxLayout* vs = c.campi;
    t.Frame7 = CorniceNumero(sinistra, "Frame7", "txtNumCAM", "cmdCAMPrev", "cmdCAMNext", t.txtNumCAM,
                             t.cmdCAMPrev, t.cmdCAMNext);
    t.chkCAMAttivo = Spunta(sinistra, "chkCAMAttivo");
    RigaNumero(c, t.Frame7, t.chkCAMAttivo);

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

    const ComandiPosizionamento comandi =
        CreaComandiPosizionamento(c, "cmdPosizionaCAM", "cmdEliminaCAM", "SSRefreshCAM", "pnIconeCAM",
                                  "Frame10", "SSOptionRcam", "Frame11", "SSOptionZoomCam");
    cmdPosizionaCAM = comandi.posiziona;
    t.cmdEliminaCAM = comandi.elimina;
    SSRefreshCAM = comandi.aggiorna;
    pnIconeCAM = comandi.icone.pannello;
    paletteCAM = comandi.icone.palette;
    t.Frame10 = comandi.icone.rotazione;
    t.Frame11 = comandi.icone.zoom;
    SSOptionRcam = comandi.icone.opzioniRotazione;
    SSOptionZoomCam = comandi.icone.opzioniZoom;
    return c.pagina;
}
