#include "avvio_cartelle.h"

#include <QDir>

#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "zub/frame/cartella_cliente.h"

bool CreaCartellaInfoZub() { return QDir().mkpath(CartellaProgramma() + QStringLiteral("/Info_ZUB")); }

bool CreaCartelleAvi(const QString& numCliente) {
    // The number becomes part of a path.
    if (!NumeroClienteValido(numCliente)) return false;
    const QString cliente = CartellaCliente(numCliente);
    // Only inside an existing customer folder: a missing one is not made up here.
    if (!QDir(cliente).exists()) return false;
    bool ok = true;
    for (const char* sotto : {"/Avi", "/Avi/AviTmp", "/Avi/AviMail"})
        ok = QDir().mkpath(cliente + QLatin1String(sotto)) && ok;
    return ok;
}

QString CartellaAviMail(const QString& numCliente) {
    if (!NumeroClienteValido(numCliente)) return {};
    return CartellaCliente(numCliente) + QStringLiteral("/Avi/AviMail");
}
