#pragma once
#include <QString>
#include <array>

#include "zub/frame/cliente_dati.h"

struct SitoCliente;
struct StatoCliente;

// The zones whose sector the page edits.
constexpr int kZoneSettore = 88;
// The rows the classic layout shows: sector 0 and sectors 1 to 4.
constexpr int kRigheSettoriClassici = 5;

// The values of the sectors page's controls. Row s is sector s, 0 to 64;
// row 0's check is tied to nothing and it has no audio check.
struct PaginaSettoriPunti {
    std::array<bool, kMaxSettori + 1> SSChkSettore{};
    std::array<bool, kMaxSettori + 1> chkAbilAudioSett{};
    std::array<QString, kMaxSettori + 1> StringaSet;
    // NumPart(i): the sector of zone i + 1.
    std::array<QString, kZoneSettore> NumPart;
    bool operator==(const PaginaSettoriPunti&) const = default;
};

// The layout of 64 sectors (protocol X); any other link type has the classic
// four sectors and the table of zone sectors.
bool LayoutSettoriX(const Dati_Cliente& cliente);

// The site's sectors into the page, every row, shown or hidden; the count of
// configured sectors as the page shows them.
void Carica_Settori(const SitoCliente& sito, StatoCliente& stato, PaginaSettoriPunti& pagina);

// The page into the site's sectors and the sectors of zones 1 to 88. A zone's
// box that holds no number from 0 to 255 leaves its sector as it was.
void Salva_Settori(const PaginaSettoriPunti& pagina, SitoCliente& sito, StatoCliente& stato);
