#pragma once
#include <QString>

struct SitoCliente;
struct ValoriPosizionamento;

// The values of the cameras page's controls.
struct PaginaTelecamera {
    QString txtIPCam;
    QString txtIDCam;
    QString txtPWCam;
    bool chkInviaMailVideoRec = false;
    bool chkCAMAttivo = false;
    QString txtNumMappaCAM;
    int SSOptionRcam = -1;
    int SSOptionZoomCam = -1;
    bool ChkVisNumCAM = false;
    QString txtNoteCam;
    bool operator==(const PaginaTelecamera&) const = default;
};

// The cameras page and the camera placement values into camera n and its extra record.
void Salva_Telecamera(int n, const PaginaTelecamera& pagina, const ValoriPosizionamento& valori,
                      SitoCliente& sito);
// Camera n into the cameras page and the camera placement values.
void Carica_Telecamera(int n, const SitoCliente& sito, PaginaTelecamera& pagina,
                       ValoriPosizionamento& valori);
