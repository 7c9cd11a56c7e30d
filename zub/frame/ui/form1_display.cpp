// What the display pass writes on the main window: it forwards to the panels.
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/zub_timer.h"

void Form1::DisplayOffLine() {
    console_->AbilitaCmdrefresh(false);
    info_->InfoOffLineClassica();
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
