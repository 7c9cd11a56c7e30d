// Tab 2: the element counts, arming from the sector panels and the alarm
// sound on link loss.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "common/ui/controlla_range_campo.h"
#include "common/ui/controlli_finestra.h"
#include "zub/editors/ui/form2b.h"

void Form2b::CreaSchedaConteggi(QWidget* p) {
    static const char* const etichette[] = {"lblNumZone", "lblNumOCUtilizzati", "lblNumCAMUtilizzate",
                                            "lblNumPAUtilizzati", "lblNumReleUtilizzati"};
    for (int i = 0; i < 5; ++i) {
        lblConteggio[std::size_t(i)] = Crea<QLabel>(p, QLatin1String(etichette[i]));
        Posiziona(lblConteggio[std::size_t(i)], QRect(120, 150 + i * 420, 4200, 285));
        auto* box = Crea<QLineEdit>(p, Nome("txtConfigNum", i));
        box->setMaxLength(3);
        // A paste too must leave digits only.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
        box->installEventFilter(this);
        Posiziona(box, QRect(4440, 120 + i * 420, 900, 330));
        txtConfigNum_[std::size_t(i)] = box;
    }
    chkabilitCmdPnSet = Crea<QCheckBox>(p, QStringLiteral("chkabilitCmdPnSet"));
    Posiziona(chkabilitCmdPnSet, QRect(120, 2400, 9420, 330));
    ChkAllarmeAudioDisconessione = Crea<QCheckBox>(p, QStringLiteral("ChkAllarmeAudioDisconessione"));
    Posiziona(ChkAllarmeAudioDisconessione, QRect(120, 2820, 9420, 330));
}

void Form2b::txtConfigNum_Range(int indice) {
    const RangeConteggio r = kRangeConteggi[std::size_t(indice)];
    Controlla_Range(txtConfigNum_[std::size_t(indice)], r.minimo, r.massimo);
}
