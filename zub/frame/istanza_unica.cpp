#include "istanza_unica.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QUuid>

#include "common/nomi_validi.h"
#include "common/program_folder.h"

IstanzaUnica::IstanzaUnica() = default;
IstanzaUnica::~IstanzaUnica() = default;

QString IstanzaUnica::Cartella() { return CartellaProgramma() + QStringLiteral("/.zub_istanze"); }

namespace {

// True when the lock's owner is alive; a lock left by a copy that died is removed.
bool LockVivo(const QString& percorso) {
    QLockFile altro(percorso);
    // Only a dead owner makes a lock stale, never its age: a copy may run for months.
    altro.setStaleLockTime(0);
    if (altro.tryLock(0)) {
        altro.unlock();
        return false;
    }
    return altro.error() == QLockFile::LockFailedError;
}

}  // namespace

bool IstanzaUnica::ClienteInUso(const QString& cliente) {
    if (!NumeroClienteValido(cliente)) return false;
    const QDir cartella(Cartella());
    const QString proprio = QStringLiteral("zub-%1-").arg(QCoreApplication::applicationPid());
    const QString filtro = QStringLiteral("zub-*-C") + cliente + QStringLiteral(".lock");
    for (const QString& nome : cartella.entryList({filtro}, QDir::Files)) {
        if (nome.startsWith(proprio)) continue;
        if (LockVivo(cartella.filePath(nome))) return true;
    }
    return false;
}

bool IstanzaUnica::AltraIstanzaAttiva() const {
    const QDir cartella(Cartella());
    for (const QString& nome : cartella.entryList({QStringLiteral("zub-*.lock")}, QDir::Files)) {
        if (nome == nomeFile_) continue;
        if (LockVivo(cartella.filePath(nome))) return true;
    }
    return false;
}

bool IstanzaUnica::Registra(const QString& cliente) {
    if (Registrata()) return true;
    if (!QDir().mkpath(Cartella())) return false;
    // Held only while this copy looks and registers; a copy that died holding it leaves it stale.
    QLockFile passo(QDir(Cartella()).filePath(QStringLiteral("registrazione.lock")));
    passo.setStaleLockTime(0);
    passo.tryLock(5000);  // without it the copy still looks and registers
    altraPrima_ = AltraIstanzaAttiva();
    // One file per copy, so several manager copies can be registered at once.
    nomeFile_ = QStringLiteral("zub-%1-%2%3.lock")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QUuid::createUuid().toString(QUuid::Id128).left(8))
                    .arg(NumeroClienteValido(cliente) ? QStringLiteral("-C") + cliente : QString());
    auto lock = std::make_unique<QLockFile>(QDir(Cartella()).filePath(nomeFile_));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        nomeFile_.clear();
        return false;
    }
    lock_ = std::move(lock);
    return true;
}

bool IstanzaUnica::Registrata() const { return lock_ && lock_->isLocked(); }
