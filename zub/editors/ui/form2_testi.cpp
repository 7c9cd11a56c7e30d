// The captions of the points editor.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/frame/run_state.h"

namespace {
template <class T>
void Testo(T* controllo, int messaggio) {
    if constexpr (std::is_same_v<T, QGroupBox>)
        controllo->setTitle(Msg(messaggio));
    else
        controllo->setText(Msg(messaggio));
}
}  // namespace

void Form2::Imposta_Testi_Punti() {
    setWindowTitle(Msg(48) + QStringLiteral(" - ") + Msg(237));
    static const int pagine[] = {52, 145, 54, 135, 210};
    for (int i = 0; i < 5; ++i) SSTab1->setTabText(i, Msg(pagine[i]));

    ControlliZona& z = *zona_;
    Testo(z.lblStringaZona, 77);
    Testo(z.lblStringaZonaCentrale, 78);
    Testo(z.frNumero, 79);
    Testo(z.lblNumMappa, 80);
    Testo(z.chkZonaAttiva, 81);
    Testo(z.EventiLogZona, 82);
    Testo(z.chkLogAllarmeZona, 83);
    Testo(z.chkLogStatoZona, 84);
    Testo(z.chkLogEsclZona, 85);
    Testo(z.EventiAudioZona, 86);
    Testo(z.chkAudioAllarmeZona, 83);
    Testo(z.chkAudioStatoZona, 84);
    Testo(z.chkAudioEsclZona, 85);
    Testo(z.AttivaCamZona, 143);
    Testo(z.chkCamAllarmeZona, 83);
    Testo(z.chkCamStatoZona, 84);
    Testo(z.lblCAMAssociata, 142);
    Testo(z.lblTempoRecCam, 144);
    Testo(cmdPosiziona, 87);
    Testo(z.cmdElimina, 88);
    Testo(SSRefresh, 89);
    Testo(z.frmRotazione, 90);
    Testo(z.Frame2, 91);
    Testo(chkIconaDoppia, 129);
    Testo(z.chkBoxMessaggi, 130);
    Testo(z.lblZonaAssociata, 139);
    Testo(z.ChkVisNumZona, 170);
    Testo(z.lblNoteZona, 172);
    Testo(z.chkInviaEmailEventiZona, 248);
    Testo(z.SSConfigMessaggiZona, 242);
    Testo(z.cmdChiudiPNcfgMesszone, 101);
    Testo(z.chkvis_mess_zonaattiva, 243);
    Testo(z.chkvis_mess_anomalia, 239);
    Testo(z.chkvis_mess_disqualifica, 240);
    Testo(z.chkvis_mess_soppravvivenza, 126);
    Testo(z.chkvis_mess_lentisporche, 241);
    Testo(z.chkvis_mess_battbassa, 125);
    Testo(z.chkvis_mess_antimask, 127);

    ControlliUscita& u = *uscita_;
    Testo(u.lblStringaOC, 96);
    Testo(u.lblStringaOCcentrale, 78);
    Testo(u.Frame1, 98);
    Testo(u.lblNumMappa1, 80);
    Testo(u.chkOCAttivo, 99);
    Testo(u.EventiLogOC, 82);
    Testo(u.chkLogStatoOC, 97);
    Testo(u.EventiAudioOC, 86);
    Testo(u.chkAudioStatoOC, 97);
    Testo(u.AttivaCamOC, 143);
    Testo(u.lblAttivaCAM[0], 142);
    Testo(u.lblAttivaCAM[1], 144);
    Testo(u.chkStatoOC[0], 229);
    Testo(u.chkStatoOC[1], 230);
    Testo(cmdPosiziona1, 87);
    Testo(u.cmdElimina1, 88);
    Testo(SSRefreshOC, 89);
    Testo(u.Frame4, 90);
    Testo(u.Frame3, 91);
    Testo(u.chkVisNome, 118);
    Testo(u.chkbypassBloccoTast, 117);
    Testo(u.lblOCAssociato, 149);
    Testo(u.lblNoteOC, 173);
    Testo(u.chkEmailEventOC, 256);

    ControlliTelecamera& t = *telecamera_;
    Testo(t.Frame7, 136);
    Testo(t.chkCAMAttivo, 137);
    Testo(t.lblNumMappaCAM, 80);
    Testo(t.Frame10, 90);
    Testo(t.Frame11, 91);
    Testo(cmdPosizionaCAM, 87);
    Testo(t.cmdEliminaCAM, 88);
    Testo(SSRefreshCAM, 89);
    Testo(t.lblNoteCAM, 174);
    Testo(t.ChkVisNumCAM, 175);
    Testo(t.chkInviaMailVideoRec, 269);

    ControlliPuntoAccesso& a = *puntoAccesso_;
    Testo(a.LblStringaPA, 211);
    Testo(a.FramePA, 212);
    Testo(a.lblNumMappaPA, 80);
    Testo(a.chkPAAttivo, 213);
    Testo(a.lblNumPartAssociata, 214);
    Testo(a.Frame12, 90);
    Testo(a.Frame6, 91);
    Testo(a.chkVisNomePA, 215);
    Testo(a.chkbypassBloccoTastPA, 117);
    Testo(a.Frame8[0], 218);
    Testo(a.Frame8[1], 219);
    Testo(SSRefreshPA, 89);
    Testo(a.cmdEliminaPA, 88);
    Testo(cmdPosizionaPA, 87);
    Testo(cmdChiudi, 101);
    Imposta_Testi_Settori();
}
