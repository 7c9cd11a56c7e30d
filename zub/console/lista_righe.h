#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <deque>

// The lines a tool window shows, newest on top. A merge puts a few lines above
// many: a deque takes them at its front without moving the others.
class ListaRighe : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& genitore = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    int Conteggio() const { return static_cast<int>(righe_.size()); }
    const QString& Riga(int i) const { return righe_[static_cast<std::size_t>(i)]; }
    QStringList Righe() const;

    // The lines, in their order, above every line shown.
    void InserisciInCima(const QStringList& righe);

private:
    std::deque<QString> righe_;
};
