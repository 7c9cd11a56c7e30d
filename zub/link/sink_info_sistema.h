#pragma once
#include <QString>

// Where the system-record parser leaves its attention lines for the Info
// window and the event e-mail; the windows provide the real one.
class SinkInfoSistema {
public:
    virtual ~SinkInfoSistema() = default;
    // Info_Aperto: the Info window is open and takes new lines.
    virtual bool Info_Aperto() const = 0;
    // One line for the Info window's incoming list InfoList.
    virtual void AggiungiInfoList(const QString& riga) = 0;
    // Text to append to TestoEmail as it stands (it carries its own line feed).
    virtual void AggiungiTestoEmail(const QString& testo) = 0;
};
