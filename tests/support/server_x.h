#pragma once
#include <QProcess>
#include <QString>
#include <memory>

// A real X server (Xvfb) on a free display, with a small window manager
// (openbox) on it, for the tests where the frame's geometry counts. Both are
// stopped by their process id when the object goes.
class ServerX {
public:
    ServerX() = default;
    ~ServerX();
    ServerX(const ServerX&) = delete;
    ServerX& operator=(const ServerX&) = delete;

    // Starts the server with one screen of that size, then the manager when asked.
    // False, with the reason in Errore(), when a binary is missing or does not start.
    bool Avvia(int larghezza, int altezza, bool conManager = true);
    void Ferma();

    QString Display() const { return display_; }  // ":N"
    QString Errore() const { return errore_; }
    // The failure was a binary that is not installed.
    bool Mancante() const { return mancante_; }

private:
    bool AttendiManager();

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> manager_;
    QString display_;
    QString errore_;
    bool mancante_ = false;
};

class QWidget;

// Lets the window manager frame and place the window, until its geometry holds still.
void Assesta(QWidget& finestra);

// The whole screen as shown, frames included, saved under the temporary folder for a look.
void SalvaSchermo(const char* nome);

// The server of the running test program; nullptr when it could not start,
// with the reason in MotivoSenzaServerX().
ServerX* ServerXAttivo();
QString MotivoSenzaServerX();
// The server is missing because a binary is not installed: the tests skip.
// Otherwise a server that did not start fails them.
bool ServerXMancante();
