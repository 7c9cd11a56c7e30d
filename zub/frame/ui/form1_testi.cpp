#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/pannello_configurazione.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/ui/riga_messaggi.h"

// The fixed captions of the main window from the message table.
void Form1::Imposta_Testi_Form() {
    barra_->Imposta_Testi();
    messaggi_->Imposta_Testi();
    info_->Imposta_Testi();
    console_->Imposta_Testi();
    mappe_->Imposta_Testi();
    config_->Imposta_Testi();
}
