#include "controllo_manager.h"

#include <QFile>

#include "common/cp1252.h"
#include "common/nomi_validi.h"
#include "common/program_folder.h"

namespace {
RichiestaManager Minimizza(bool righeLette = false) {
    RichiestaManager r;
    r.applica = true;
    r.stato = kFinestraMinimizzata;
    r.righeLette = righeLette;
    return r;
}
}  // namespace

QString PercorsoRichiestaManager(const QString& numCliente) {
    if (!NumeroClienteValido(numCliente)) return {};
    return CartellaProgramma() + QStringLiteral("/Info_ZUB/C") + numCliente + QStringLiteral(".mg0");
}

QString PercorsoRotazioneManager() { return CartellaProgramma() + QStringLiteral("/MG_ZUB_R.txt"); }

RichiestaManager StatoDaRotazione(const QByteArray& contenuto, const QString& numCliente, int statoAttuale) {
    RichiestaManager r;
    const QString cliente = QStringLiteral("C") + numCliente;
    const QString testo = DaCp1252(contenuto);
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        qsizetype fine = inizio;
        while (fine < testo.size() && testo[fine] != u'\r' && testo[fine] != u'\n') ++fine;
        const QStringView riga = QStringView(testo).sliced(inizio, fine - inizio);
        // A CR LF ends one line, not two.
        inizio =
            fine + ((fine + 1 < testo.size() && testo[fine] == u'\r' && testo[fine + 1] == u'\n') ? 2 : 1);
        r.righeLette = true;
        if (!riga.contains(cliente)) continue;
        const QChar c = riga.size() >= 9 ? riga[8] : QChar();
        const int voluto = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
        if (voluto > kFinestraMassimizzata) return Minimizza(true);
        if (voluto == statoAttuale) continue;
        r.applica = true;
        r.stato = voluto;
        return r;
    }
    return r;
}

RichiestaManager Controllo_Finestra_Manager(const QString& numCliente, int statoAttuale) {
    const QString richiesta = PercorsoRichiestaManager(numCliente);
    if (richiesta.isEmpty()) return {};
    if (QFile::exists(richiesta)) {
        if (!QFile::remove(richiesta)) return Minimizza();
        RichiestaManager r;
        r.applica = true;
        r.stato = kFinestraNormale;
        r.primoPiano = true;
        return r;
    }
    QFile rotazione(PercorsoRotazioneManager());
    if (!rotazione.exists()) return {};
    // Gone since the test (the manager replaces it whole), a folder, or unreadable.
    if (!rotazione.open(QIODevice::ReadOnly)) return Minimizza();
    const QByteArray contenuto = rotazione.readAll();
    if (rotazione.error() != QFileDevice::NoError) return Minimizza();
    return StatoDaRotazione(contenuto, numCliente, statoAttuale);
}
