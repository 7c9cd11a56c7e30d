#pragma once
#include <QString>
#include <QWidget>

// What the configuration editors share towards the main window: a top-level
// window owned by it, shown without blocking it, gone (deleted) once closed.
// A close from the window manager goes the way of the window's own close
// button: RichiestaChiusura asks, and only Chiudi ends the window.
class FinestraEditore : public QWidget {
    Q_OBJECT
public:
    FinestraEditore(const QString& nome, QWidget* proprietario, Qt::WindowFlags bordo = {});

    // Ends the window after the installer's answer; closeEvent then lets it go.
    void Chiudi();

protected:
    // The close button's handler. Runs for a window-manager close too.
    virtual void RichiestaChiusura() = 0;
    // False while the window must not close (the close button is disabled).
    virtual bool ChiusuraConsentita() const { return true; }

    void closeEvent(QCloseEvent* evento) override;

private:
    bool deciso_ = false;
};
