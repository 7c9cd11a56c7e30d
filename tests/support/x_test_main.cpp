#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "common/ui/carattere_programma.h"
#include "server_x.h"

namespace {
ServerX* attivo = nullptr;
QString motivo;
bool mancante = false;
}  // namespace

ServerX* ServerXAttivo() { return attivo; }
QString MotivoSenzaServerX() { return motivo; }

bool ServerXMancante() { return mancante; }

// The window tests of this program run on a real X server at 1024x768 with a
// window manager; without one they skip, naming what is missing.
int main(int argc, char** argv) {
    bool elenco = false;
    for (int i = 1; i < argc; ++i) elenco = elenco || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    ServerX server;
    if (elenco) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (server.Avvia(1024, 768)) {
        attivo = &server;
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", server.Display().toLocal8Bit());
    } else {
        motivo = server.Errore();
        mancante = server.Mancante();
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    int esito = 0;
    {
        QApplication app(argc, argv);
        ImpostaCarattereProgramma();
        esito = RUN_ALL_TESTS();
    }
    return esito;
}
