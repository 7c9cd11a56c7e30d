#pragma once
#include <QString>
#include <QStringList>

struct Dati_Telecamera;
struct Dati_Telecamera_Extra;

// The switches of a timed recording of camera c for s seconds, one argument
// each, as the viewer reads them: -a -n -i -p -c -r1 -t -e.
QStringList ArgomentiRegistrazione(const QString& numCliente, int c, const Dati_Telecamera& telecamera,
                                   const Dati_Telecamera_Extra& extra, int s);
// The same switches joined as Tmpcmd, without the value of " -p": what a trace may show.
QString TmpcmdSenzaPassword(const QStringList& argomenti);

// Starts the camera viewer without waiting; tests record the starts instead.
class AvvioOculo {
public:
    virtual ~AvvioOculo() = default;
    virtual void Avvia(const QStringList& argomenti) = 0;
};

// The viewer oculo of the program folder, never through a shell; a missing
// program starts nothing and says nothing.
class AvvioOculoProcesso : public AvvioOculo {
public:
    void Avvia(const QStringList& argomenti) override;
    static QString PercorsoOculo();
};
