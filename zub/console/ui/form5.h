#pragma once
#include <QString>
#include <QWidget>
#include <functional>

class QListWidget;
class QListWidgetItem;

// The camera-file window: the customer's clips (Avi) and snapshots (SnapShot),
// each opened with the program the system associates with it.
class Form5 : public QWidget {
    Q_OBJECT
public:
    using Apritore = std::function<void(QWidget* finestra, const QString& percorso)>;
    // cartellaCliente: CLIENTE/C<account> below the program folder.
    Form5(const QString& cartellaCliente, Apritore apri, QWidget* proprietario);

    // The full path of the file last opened.
    const QString& FileAperto() const { return fileAperto_; }

private:
    void Apri(const QString& cartella, QListWidgetItem* voce);

    QString cartellaAvi_, cartellaSnapShot_;
    Apritore apri_;
    QListWidget* FileVideo = nullptr;
    QListWidget* FileImage = nullptr;
    QString fileAperto_;
};
