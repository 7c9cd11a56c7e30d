#include "zub/link/riga_attesa.h"

#include "zub/frame/run_state.h"

QString RigaAttesa(const QString& testo) { return testo.size() > 55 ? Msg(123) : testo + u'>'; }
