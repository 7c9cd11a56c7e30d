// What the display pass and the link's on- and off-line steps write on the
// main window: they forward to the panels.
#include "zub/console/blocco_stato_sistema.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/pagina_settori.h"
#include "zub/frame/ui/pagina_uscite.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/ui/riga_messaggi.h"
#include "zub/frame/zub_timer.h"

void Form1::DisplayOffLine() {
    console_->AbilitaCmdrefresh(false);
    info_->InfoOffLineClassica();
    mappe_->AttenzioneSSPnInfoA(false);
    mappe_->Uscite().OffLine();
}

void Form1::AbilitaCmdrefresh(bool abilitato) { console_->AbilitaCmdrefresh(abilitato); }
void Form1::ImpostaUtente(const QString& testo) { info_->ImpostaUtente(testo); }
void Form1::SfondoRossoSSCommand0() { barra_->SfondoRossoSSCommand0(); }
void Form1::AvviaTmrDatiManager() { TmrDatiManager->setEnabled(true); }
void Form1::ConnessioneOnLine() { info_->ConnessioneOnLine(); }
void Form1::ColoreRele(int i, bool acceso) { info_->ColoreRele(i, acceso); }
void Form1::ColoreSirena(int i, bool acceso) { info_->ColoreSirena(i, acceso); }
void Form1::TestoSettoreClassico(int k, const QString& testo) { info_->TestoSettoreClassico(k, testo); }
void Form1::NomeSettoreClassico(int k, const QString& nome) { info_->NomeSettoreClassico(k, nome); }
void Form1::ColoreSettoreClassico(int k, bool acceso) { info_->ColoreSettoreClassico(k, acceso); }

void Form1::StatoSettoreX(int k, const QString& parola, bool acceso) {
    mappe_->Settori().StatoSettoreX(k, parola, acceso);
}

void Form1::AttenzioneSSPnInfoA(bool attenzione) { mappe_->AttenzioneSSPnInfoA(attenzione); }

void Form1::VoceUscita(int k, bool rele, bool attenzione) {
    mappe_->Uscite().VoceUscita(k, rele, attenzione);
}

void Form1::MostraStatoSistema(const BloccoStatoSistema& blocco) {
    mappe_->Uscite().MostraStatoSistema(blocco);
}

void Form1::LineeTelefoniche(const QString& tensione, const QString& credito, int segnale, bool guastoPSTN,
                             bool guastoGSM) {
    mappe_->Uscite().LineeTelefoniche(tensione, credito, segnale, guastoPSTN, guastoGSM);
}

void Form1::PannelliOnLineX() {
    ServiziMappe().Stato().UscitaSelezionata = 0;
    mappe_->Uscite().OnLineX();
}

void Form1::PannelliOffLineX(std::span<const uint8_t> settoriAbilitati) {
    StatoMappe& stato = ServiziMappe().Stato();
    for (const uint8_t s : settoriAbilitati) {
        if (s < 1 || s > stato.DidascaliaStatoSettore.size()) continue;
        stato.DidascaliaStatoSettore[s - 1u] = QStringLiteral("--");
        mappe_->Settori().SettoreOffLine(s - 1);
    }
    mappe_->AttenzioneSSPnInfoA(false);
    mappe_->Uscite().OffLineX();
}

void Form1::InfoOffLineClassica() { info_->InfoOffLineClassica(); }

void Form1::Aggiorna_Stato_Sistema() {
    MostraStatoSistema(CalcolaBloccoStatoSistema(Link().Sistema(), ServiziMappe().Stato().UscitaSelezionata));
}

void Form1::SSPnUscita_Click(int k) {
    ::SSPnUscita_Click(k, ServiziMappe().Stato(), Link().Sistema(), *this, *messaggi_);
}
