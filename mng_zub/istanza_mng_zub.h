#pragma once
#include <QLockFile>
#include <QString>

// The one running copy of the manager on a workstation: a lock file in the
// program folder, held while the object lives. A lock left by a copy that
// died is stale and taken over.
class IstanzaMngZub {
public:
    explicit IstanzaMngZub(const QString& cartellaProgramma);
    // False when another live copy holds the lock.
    bool Acquisisci();

private:
    QLockFile lock_;
};
