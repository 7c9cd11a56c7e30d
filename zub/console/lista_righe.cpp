#include "zub/console/lista_righe.h"

int ListaRighe::rowCount(const QModelIndex& genitore) const { return genitore.isValid() ? 0 : Conteggio(); }

QVariant ListaRighe::data(const QModelIndex& indice, int ruolo) const {
    if (ruolo != Qt::DisplayRole || !indice.isValid() || indice.row() >= Conteggio()) return {};
    return Riga(indice.row());
}

QStringList ListaRighe::Righe() const {
    QStringList l;
    l.reserve(Conteggio());
    for (const QString& r : righe_) l.append(r);
    return l;
}

void ListaRighe::InserisciInCima(const QStringList& righe) {
    if (righe.isEmpty()) return;
    beginInsertRows(QModelIndex(), 0, static_cast<int>(righe.size()) - 1);
    righe_.insert(righe_.begin(), righe.begin(), righe.end());
    endInsertRows();
}
