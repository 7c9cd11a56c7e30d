#include "cartella_cliente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "zub/frame/istanza_unica.h"
#include "zub/frame/messaggi_cliente.h"
#include "zub/frame/run_state.h"

namespace fs = std::filesystem;

namespace {

fs::path Percorso(const QString& q) { return fs::path(QFile::encodeName(q).toStdString()); }

QString Testo(const fs::path& p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

EsitoCartella Errore(const fs::path& p, const std::error_code& ec) {
    return {false, QStringLiteral("%1: %2").arg(Testo(p), QString::fromLocal8Bit(ec.message()))};
}

EsitoCartella NumeroRifiutato(const QString& numero) {
    return {false, QStringLiteral("C%1: %2").arg(numero, QStringLiteral("Invalid argument"))};
}

}  // namespace

QString CartellaCliente(const QString& numero) {
    return CartellaProgramma() + QStringLiteral("/CLIENTE/C") + numero;
}

QString FileCliente(const QString& numero) {
    return CartellaCliente(numero) + u'/' + numero + QStringLiteral(".zub");
}

QString CartellaDisegni(const QString& numero) {
    return CartellaCliente(numero) + QStringLiteral("/Disegni");
}

EsitoCartella EliminaCartellaCliente(const QString& numero) {
    if (!NumeroClienteValido(numero)) return NumeroRifiutato(numero);
    // Never under a running copy: it would lose its customer file and maps.
    if (IstanzaUnica::ClienteInUso(numero))
        return {false, CartellaCliente(numero) + u'\n' + Msg(kMsgClienteInUso)};
    const fs::path cartella = Percorso(CartellaCliente(numero));
    std::error_code ec;
    const fs::file_status stato = fs::symlink_status(cartella, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return Errore(cartella, ec);
    if (!fs::exists(stato)) return {true, {}};
    if (fs::is_directory(stato)) {
        // Look first, so a read-only file leaves the whole tree as it was.
        fs::recursive_directory_iterator it(cartella, fs::directory_options::none, ec);
        if (ec) return Errore(cartella, ec);
        for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const fs::file_status s = it->symlink_status(ec);
            if (ec) return Errore(it->path(), ec);
            if (fs::is_regular_file(s) && (s.permissions() & fs::perms::owner_write) == fs::perms::none)
                return Errore(it->path(), std::make_error_code(std::errc::permission_denied));
        }
        if (ec) return Errore(cartella, ec);
    }
    // remove_all deletes symbolic links themselves and never follows them.
    fs::remove_all(cartella, ec);
    if (ec) return Errore(cartella, ec);
    return {true, {}};
}

EsitoCartella CreaCartellaCliente(const QString& numero) {
    if (!NumeroClienteValido(numero)) return NumeroRifiutato(numero);
    const fs::path cartella = Percorso(CartellaCliente(numero));
    std::error_code ec;
    // The CLIENTE folder itself is missing on a fresh installation.
    fs::create_directories(cartella.parent_path(), ec);
    if (ec) return Errore(cartella.parent_path(), ec);
    if (!fs::create_directory(cartella, ec))
        return Errore(cartella, ec ? ec : std::make_error_code(std::errc::file_exists));
    for (const char* sotto : {"Disegni", "Report", "SnapShot", "Avi"}) {
        const fs::path p = cartella / sotto;
        if (!fs::create_directory(p, ec))
            return Errore(p, ec ? ec : std::make_error_code(std::errc::file_exists));
    }
    return {true, {}};
}

bool NomeFileSemplice(const QString& nome) {
    return !nome.isEmpty() && nome != u"." && nome != u".." && !nome.contains(u'/') &&
           !nome.contains(u'\\') && !nome.contains(QChar(0));
}

QString TrovaFile(const QString& cartella, const QString& nome) {
    const QString esatto = cartella + u'/' + nome;
    if (QFileInfo(esatto).isFile()) return esatto;
    const QStringList nomi = QDir(cartella).entryList(QDir::Files | QDir::Hidden);
    for (const QString& n : nomi)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return cartella + u'/' + n;
    return {};
}
