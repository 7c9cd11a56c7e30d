#pragma once
#include <QTabWidget>
#include <array>

#include "zub/editors/pagina_settori.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The sectors page's tab strip SSTabSettori: sectors 0 to 32, sectors 33 to
// 64, and the sectors of zones 1 to 88. Its controls carry their system names
// ("SSChkSettore_3" for SSChkSettore(3)).
class SchedeSettori : public QTabWidget {
    Q_OBJECT
public:
    static constexpr int kTabSettori1 = 0;
    static constexpr int kTabSettori2 = 1;
    static constexpr int kTabZone = 2;
    // The zone table's columns, each headed by lblLinee and lblPartizione.
    static constexpr int kColonneZone = 6;

    explicit SchedeSettori(QWidget* parent);

    // The captions: messages 95, 131, 94 and 53.
    void Imposta_Testi();
    // Tab 0 on top, the rows and tabs of the site's layout shown, every row's
    // values from the page, shown or hidden.
    void Mostra(const PaginaSettoriPunti& pagina, bool layoutX);
    PaginaSettoriPunti Leggi() const;

    std::array<QCheckBox*, kMaxSettori + 1> SSChkSettore{};
    std::array<QCheckBox*, kMaxSettori + 1> chkAbilAudioSett{};  // row 0 has none
    std::array<QLineEdit*, kMaxSettori + 1> StringaSet{};
    std::array<QLineEdit*, kZoneSettore> NumPart{};

private:
    QWidget* CostruisciRighe(const QString& nome, int prima, int ultima, QGroupBox*& riquadro);
    QWidget* CostruisciZone();
    void MostraRiga(int s, bool mostrata);

    QGroupBox* frPartAttive1 = nullptr;
    QGroupBox* frPartAttive2 = nullptr;
    std::array<QLabel*, kColonneZone> lblLinee{};
    std::array<QLabel*, kColonneZone> lblPartizione{};
};
