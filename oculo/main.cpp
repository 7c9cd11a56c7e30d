#include <QApplication>

#include "common/argomenti.h"
#include "oculo/ui/form1.h"

int main(int argc, char* argv[]) {
    // Read before the toolkit takes the switches it knows out of argv.
    const QString riga = RigaComandoDaArgv(argc, argv);
    QApplication app(argc, argv);
    oculo::Form1 finestra(riga);
    QObject::connect(&finestra, &oculo::Form1::Fine, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    finestra.Form1_Load();
    finestra.show();
    return app.exec();
}
