#pragma once
#include <QString>

// Checks for values that become part of a path.
// A customer number: exactly six ASCII letters or digits.
bool NumeroClienteValido(const QString& numero);
// A language code: only ASCII letters, digits, "_" and "-" (empty is allowed).
bool CodiceLinguaValido(const QString& codice);
