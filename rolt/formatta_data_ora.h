#pragma once
#include <QString>

#include "rec_evento.h"

struct DataOra {
    QString data;  // dd/mm/yy, or --/--/-- for an impossible day or month
    QString ora;   // hh:mm, a part out of range left out
};

DataOra Formatta_DataOra(const RecEvento& rec);
