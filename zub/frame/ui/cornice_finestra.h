#pragma once
#include <QMargins>
#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

// The outer size of a top-level window, the window manager's frame included.
// The frame is known only once the manager has drawn it, and may change with
// the border: the outer size stays and the client area gives way. A window
// centred before its frame was known is centred again by its frame.
class CorniceFinestra : public QObject {
public:
    // Gives the window a client size (a fixed-size window sets it as fixed).
    using Ridimensiona = std::function<void(QSize cliente)>;
    CorniceFinestra(QWidget* finestra, Ridimensiona ridimensiona);

    // The outer size in pixels, less the frame known now.
    void ImpostaDimensioniEsterne(QSize esterne);
    // Centres the window by its outer size (Centra_Form).
    void Centra();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void SeguiCornice();

    QWidget* finestra_;
    Ridimensiona ridimensiona_;
    QMargins margini_;
    bool daCentrare_ = false;
};

// The frame round the window's client area as the window system reports it.
QMargins MarginiCornice(const QWidget* finestra);
