#pragma once
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

#include "common/lingua.h"

class ArchivioClienti;

// Back colours of the board's cells, as red, green, blue.
struct ColoreRgb {
    int r = 255, g = 255, b = 255;
    bool operator==(const ColoreRgb&) const = default;
};
inline constexpr ColoreRgb kBianco{255, 255, 255};
inline constexpr ColoreRgb kGrigioChiaro{224, 224, 224};
inline constexpr ColoreRgb kVerde{0, 255, 0};
inline constexpr ColoreRgb kRosso{255, 0, 0};
inline constexpr ColoreRgb kGiallo{255, 255, 0};

struct CellaSinottico {
    QString testo;
    ColoreRgb sfondo = kBianco;
    bool operator==(const CellaSinottico&) const = default;
};

// Columns: 0 name, 1 account, 2 link, 3 zones, 4 alarm, 5 to 20 one sector item each.
inline constexpr int kColonneSinottico = 21;
inline constexpr int kPrimaColonnaSettori = 5;
using RigaSinottico = std::array<CellaSinottico, kColonneSinottico>;

// The board's data rows, numbered from 1 as the grid's rows; row 0, the
// header, is the window's own and holds nothing here.
class GrigliaSinottico {
public:
    int Righe() const { return static_cast<int>(righe_.size()); }  // the header included
    void ImpostaRighe(int righe);                                  // added rows are empty
    RigaSinottico& Riga(int n) { return righe_.at(static_cast<std::size_t>(n)); }
    const RigaSinottico& Riga(int n) const { return righe_.at(static_cast<std::size_t>(n)); }

private:
    std::vector<RigaSinottico> righe_ = std::vector<RigaSinottico>(1);
};

// The value of a "-L", "-Z" or "-A" token: trimmed, a whole decimal number,
// rounded half to even, 0 to 255; nothing for anything else.
std::optional<int> ValoreStato(QStringView valore);

// Applies one token of a status line to its row; any other head is ignored.
void ApplicaToken(RigaSinottico& riga, const QString& token, const TestiLingua& testi);
// The first line of a status file, split as a command line, each token applied in order.
void ApplicaRigaStato(RigaSinottico& riga, const QString& rigaStato, const TestiLingua& testi);

// One refresh of the board from Info_ZUB/*.mginf below the program folder:
// one row per status file whose account is in the archive, in name order.
// The grid then holds exactly those rows; a row that passes to another account
// starts from empty status cells, so no customer's state shows under another's name.
void AggiornaSinottico(GrigliaSinottico& griglia, const QString& cartellaProgramma,
                       const ArchivioClienti& archivio, const TestiLingua& testi);

// Asks that account's zub to bring its window forward: Info_ZUB/C<account>.mg0
// with "0" CR LF, only when absent. Nothing for an account that fails the
// customer-number check; false when nothing was written.
bool RichiediPrimoPiano(const QString& cartellaProgramma, const QString& account);
