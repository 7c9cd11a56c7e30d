#pragma once
#include <QString>
#include <QWidget>

class QFileSystemWatcher;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

// The memory-report window: the event-memory reports of the customer's
// Report folder, the newest shown as text, any other on a double click, and
// the shown text printed on a right-button release. While it is open a new or
// rewritten report is listed and shown, so a memory read shows its own report.
class Form6 : public QWidget {
    Q_OBJECT
public:
    // cartellaCliente: CLIENTE/C<account> below the program folder.
    Form6(const QString& cartellaCliente, QWidget* proprietario);

    // The name of the report shown last.
    const QString& RapportoMostrato() const { return mostrato_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Aggiorna();
    void Mostra(const QString& nome);
    void Stampa();

    QString cartellaReport_;
    QPlainTextEdit* DispMem = nullptr;
    QListWidget* FileListMEM = nullptr;
    QFileSystemWatcher* osservatore_ = nullptr;
    QString mostrato_;
};
