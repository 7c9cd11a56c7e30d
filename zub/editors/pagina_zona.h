#pragma once
#include <QString>

struct SitoCliente;
struct ValoriPosizionamento;

// The values of the zones page's controls: texts of the boxes, check boxes
// ticked or not, the selected option of each option group (-1: none).
struct PaginaZona {
    QString txtStringaZona;
    QString txtStringaZonaCentrale;
    bool chkZonaAttiva = false;
    bool chkBoxMessaggi = false;
    bool chkIconaDoppia = false;
    QString txtNumMappa;
    QString txtZonaAssociata;
    int SSOption1 = -1;
    int SSOptionZoom = -1;
    bool chkLogAllarmeZona = false;
    bool chkLogStatoZona = false;
    bool chkLogEsclZona = false;
    bool chkAudioAllarmeZona = false;
    bool chkAudioStatoZona = false;
    bool chkAudioEsclZona = false;
    bool ChkVisNumZona = false;
    bool chkCamAllarmeZona = false;
    bool chkCamStatoZona = false;
    QString txtCAMAssociata;
    QString TempoRecCam;
    QString txtNoteZona;
    bool chkvis_mess_zonaattiva = false;
    bool chkvis_mess_anomalia = false;
    bool chkvis_mess_disqualifica = false;
    bool chkvis_mess_soppravvivenza = false;
    bool chkvis_mess_lentisporche = false;
    bool chkvis_mess_battbassa = false;
    bool chkvis_mess_antimask = false;
    bool chkInviaEmailEventiZona = false;
    bool operator==(const PaginaZona&) const = default;
};

// The zones page and the zone placement values into zone n. A number outside
// the table changes nothing.
void Salva_Zona(int n, const PaginaZona& pagina, const ValoriPosizionamento& valori, SitoCliente& sito);

// Zone n into the zones page and the zone placement values; the zone's message
// flags above 1 become 1 in the record. Fields that an option keeps off the
// page are left as the page held them.
void Carica_Zona(int n, SitoCliente& sito, PaginaZona& pagina, ValoriPosizionamento& valori);
