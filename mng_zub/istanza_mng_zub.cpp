#include "mng_zub/istanza_mng_zub.h"

IstanzaMngZub::IstanzaMngZub(const QString& cartellaProgramma)
    : lock_(cartellaProgramma + QStringLiteral("/mng_zub.lock")) {
    // Only a dead holder makes the lock stale, never its age.
    lock_.setStaleLockTime(0);
}

bool IstanzaMngZub::Acquisisci() { return lock_.tryLock(0); }
