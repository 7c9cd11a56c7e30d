#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "zub/frame/cliente_dati.h"

// The values of the settings window's controls, by the controls' names, so
// its load and store are plain code. A check box is true when checked.
struct ControlliImpostazioni {
    // Codes, options and voice.
    std::array<QString, 2> txtAccountTipo;  // 0 user code, 1 installer code
    bool chkAudioAttivo = false;
    QStringList cmbListaVoce_Voci;  // the main window's voices, in order
    int cmbListaVoice = -1;         // list index, -1 none
    bool chkBloccoTastiera = false;
    bool chkVisualizzaIcone = false;
    bool chkVistaNuovoAllarme = false;
    bool chkRST_STOP_ALLARMI = false;
    bool chkVisualizzaLog = false;
    bool chkSalvaLogEventi = false;
    std::array<bool, 3> chkConfig{};  // map rotation, automatic logon, reconnection
    bool chkTouchscreen = false;
    QString txtTempoSeqAuto;

    // The link.
    QString txtAccountConnessione;
    int TipoLink = -1;  // the option selected, -1 none
    std::array<bool, 4> listaSettoreAssociato{};
    std::int16_t PortaCOMScelta = 0;
    bool chkUsoSocket = false;
    QString txtIP_KOVRA;
    QString TxtNumPortKovra;
    QString Txt_DNS_Name;

    // Counts: zones, outputs, cameras, access points, relays.
    std::array<QString, 5> txtConfigNum;
    bool chkabilitCmdPnSet = false;
    bool ChkAllarmeAudioDisconessione = false;

    // Operator codes: the count box and the 20 rows (row n at index n - 1).
    QString NumCodOpAbil;
    std::array<QString, kMaxCodiciOperatore> CodiceOP;
    std::array<QString, kMaxCodiciOperatore> StrCodiceOP;

    // E-mail.
    bool ChkInviaEmailSistemaDisconesso = false;
    QString EmailSistemaDisconesso;
    bool ChkEmailsegnalazionetec = false;
    QString Emailsegnalazionetecnica;
    bool chkEmailStatoSettore = false;
    bool chkEmailEventiTecnici = false;
    bool chkEmailFileReport = false;
    bool chkEmailFileAvi = false;
    QString EmailHostServer;
    QString TxtPortaSMTP;
    bool chkReq_TLS_SSL = false;
    QString TxtUsernameSMTP;
    QString TxtPasswordSMTP;
    QString TxtMittenteSMTP;
    std::uint8_t NoSSLScelto = 0;

    bool operator==(const ControlliImpostazioni&) const = default;
};

// The ranges of the count boxes txtConfigNum(0..4).
struct RangeConteggio {
    int minimo, massimo;
};
inline constexpr std::array<RangeConteggio, 5> kRangeConteggi{
    {{1, kMaxZone}, {0, kMaxUscite}, {0, kMaxTelecamere}, {0, kMaxPuntiAccesso}, {0, 32}}};

// The module port shown when none is stored.
inline constexpr int kPortaModuloPredefinita = 2101;
