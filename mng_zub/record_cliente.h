#pragma once
#include <QString>
#include <optional>

// One row of "Archivio". A column without a value (a hand-made file) reads as
// nothing, so the view can tell it from an empty text.
struct RecordCliente {
    std::optional<QString> Codice;
    std::optional<QString> Nome;
    std::optional<QString> Indirizzo;
    std::optional<QString> Citta;
    std::optional<QString> Telefono;
    std::optional<QString> Note;
    std::optional<int> Rotazione;
};
