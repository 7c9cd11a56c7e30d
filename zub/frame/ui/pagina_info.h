#pragma once
#include <QLabel>
#include <array>

#include "zub/frame/layout_settori.h"

class QFrame;

// The info page SSPnInfo of the left column: link and user, the sectors, the
// relays and the sirens.
class PaginaInfo : public QLabel {
    Q_OBJECT
public:
    explicit PaginaInfo(QWidget* colonna);

    // The captions from the message table.
    void Imposta_Testi();
    // Places the labels for the page's width in twips.
    void Disponi(int larghezzaPagina);

    // Off line: "OFF LINE" on green, the user " -- ", the relay, siren and
    // sector cells on button face.
    void InfoOffLineClassica();

    // What the display pass writes: the user, the classic link, relays,
    // sirens and sector rows (red for on or armed, green for off).
    void ImpostaUtente(const QString& testo);
    void ConnessioneOnLine();
    void ColoreRele(int i, bool acceso);
    void ColoreSirena(int i, bool acceso);
    void TestoSettoreClassico(int k, const QString& testo);
    void NomeSettoreClassico(int k, const QString& nome);
    void ColoreSettoreClassico(int k, bool acceso);
    // The sectors tab of a classic site: the configured rows shown.
    void MostraRigheSettori(const RigheSettoriClassici& righe);

private:
    QLabel* lblConnessione = nullptr;
    QLabel* lblUtente = nullptr;
    std::array<QLabel*, 5> lblsettore{};
    std::array<QLabel*, 5> lblStrSettore{};
    std::array<QLabel*, 6> lblrele{};
    std::array<QLabel*, 5> lblsirene{};
    std::array<QFrame*, 5> Line1{};  // 0, 2, 3 and 4
};
