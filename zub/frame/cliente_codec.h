#pragma once
#include <QByteArray>

#include "zub/frame/sito_cliente.h"

class QIODevice;

// The nine blocks of a customer file, in file order from byte 0.
// Reads into a site that the caller has cleared; a file that ends early
// leaves the missing fields zero or empty. Returns false when it ended early.
bool LeggiSitoCliente(QIODevice& dati, SitoCliente& sito);
QByteArray ScriviSitoCliente(const SitoCliente& sito);

// Size of a customer file whose texts are all empty.
constexpr qint64 kLunghezzaFileClienteVuoto = 468904;
