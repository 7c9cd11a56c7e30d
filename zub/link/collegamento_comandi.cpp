// Operator commands: the request and its time-out.
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"

void Collegamento::RichiediComando(uint8_t codice, int16_t parametro, uint8_t settore, int attesaMs) {
    casella_.comandoTP = codice;
    casella_.comandoTPX = codice;
    casella_.ParametroComando = parametro;
    casella_.SettoreComando = settore;
    stato_.EseguitoComandoManuale = true;
    stato_.AttesaRispostaComandoManuale = 0;
    stato_.RichiestaStatoInviata = false;
    // Left-overs of an earlier command that ended without its tail must not end this one.
    stato_.ArrivataRispostaComandoManuale = false;
    stato_.ComandoNonEseguito = false;
    stato_.RispostaNegativa = false;
    timer_.TmrScheduleX->setEnabled(false);
    timer_.TmrNONEseguitoComandoManuale->setEnabled(false);
    timer_.TmrNONEseguitoComandoManuale->setInterval(attesaMs);
    timer_.TmrNONEseguitoComandoManuale->setEnabled(true);
    timer_.tmrCMD->setEnabled(true);
}

void Collegamento::TmrNONEseguitoComandoManuale_Timer() {
    timer_.TmrNONEseguitoComandoManuale->setEnabled(false);
    stato_.ComandoNonEseguito = true;
}
