#pragma once
#include <QString>

// The first IPv4 address of a host in dotted decimal form, or the empty text
// when the name does not resolve. The name is taken without leading and
// trailing blanks and cut to 256 characters; an empty name (or blanks only)
// stands for this computer's own host name. Blocks until the system's
// resolver answers.
QString IP_Da_Nome_Host(const QString& NomeHost);
