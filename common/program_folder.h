#pragma once
#include <QString>

// The folder every path of the system is relative to: $ZUB_HOME when set,
// else the folder that holds the running executable. No trailing "/".
QString CartellaProgramma();
