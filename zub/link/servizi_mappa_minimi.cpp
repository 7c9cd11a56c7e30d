#include "zub/link/servizi_mappa_minimi.h"

#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_link.h"

ServiziMappaMinimi::ServiziMappaMinimi(Collegamento& link, QObject* parent)
    : QObject(parent), Timer2(new ZubTimer(QStringLiteral("Timer2"), 1, true, this)), link_(link) {
    connect(Timer2, &ZubTimer::timeout, this, &ServiziMappaMinimi::Aggiorna_Immagine);
}

void ServiziMappaMinimi::AvviaTimer2() {
    Timer2->setInterval(1);
    Timer2->setEnabled(true);
}

void ServiziMappaMinimi::Aggiorna_Immagine() {
    ++PassaggiAggiornamento;
    StatoLink& s = link_.Stato();
    s.AttivaClearScreen = false;
    if (s.Dlogin != OKTAR_SET) return;
    if (Cliente().MappaCliente.TipoLink == Protocollo_X) {
        s.AggiornamentoImmagine = false;
        link_.Timer().TmrScheduleX->setEnabled(true);
    }
    link_.Console().AvviaTimer1();
}
