#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

// The run state that the command line sets before the window is shown.
struct StatoOculo {
    QString NumCliente;
    QString IndirizzoCamera;
    QString NumTelecamera;
    QString PasswordCamera;
    QString UtenteCamera;
    QString ModoAvvio;
    int16_t TempoRegistrazione = 0;
    uint8_t RegistraPerEmail = 0;
    bool ModoManager = false;
    bool NoAvvioAutomatico = false;
};

// Values are taken untrimmed and the last repeat of a switch wins; "-t" and
// "-e" that are not whole numbers within their range read as 0.
StatoOculo ParametriRigaComando(QStringView riga);

// What the start does on its own.
enum class AvvioAutomatico { Nessuno, VistaLive, RegistrazioneTemporizzata };
AvvioAutomatico SceltaAvvio(const StatoOculo& stato);

// TimerRec's interval, in 32 bits so that every recording time is timed in full.
int IntervalloTimerRec(int16_t tempoRegistrazione);

// The compressor selected at start from the kit's names: the first "DivX..."
// wins; before it, the last "Microsoft Video 1" (blanks trimmed); else -1.
int SceltaCompressore(const QStringList& nomi);
