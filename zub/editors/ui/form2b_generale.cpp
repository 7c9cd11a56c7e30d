// Tab 0: the codes, the speech and display options and the sequence time.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/controlli_finestra.h"
#include "zub/editors/ui/campo_asterischi.h"
#include "zub/editors/ui/form2b.h"
#include "zub/frame/sito_cliente.h"

void Form2b::CreaSchedaGenerale(QWidget* p) {
    for (int i = 0; i < 2; ++i) {
        lblAccountTipo[std::size_t(i)] = Crea<QLabel>(
            p, i == 0 ? QStringLiteral("lblAccountUtente") : QStringLiteral("lblAccountInstallatore"));
        Posiziona(lblAccountTipo[std::size_t(i)], QRect(120, 150 + i * 420, 2700, 285));
        auto* codice = Crea<QLineEdit>(p, Nome("txtAccountTipo", i));
        codice->setMaxLength(6);
        MostraAsterischi(codice);
        Posiziona(codice, QRect(2880, 120 + i * 420, 1300, 330));
        txtAccountTipo[std::size_t(i)] = codice;
    }
    const auto casella = [p](const char* nome, int x, int y, int larghezza) {
        auto* c = Crea<QCheckBox>(p, QLatin1String(nome));
        Posiziona(c, QRect(x, y, larghezza, 330));
        return c;
    };
    chkAudioAttivo = casella("chkAudioAttivo", 120, 960, 2700);
    cmbListaVoice = Crea<QComboBox>(p, QStringLiteral("cmbListaVoice"));
    Posiziona(cmbListaVoice, QRect(2880, 945, 1800, 345));
    chkBloccoTastiera = casella("chkBloccoTastiera", 120, 1380, 4560);
    chkVisualizzaIcone = casella("chkVisualizzaIcone", 120, 1800, 4560);
    chkVistaNuovoAllarme = casella("chkVistaNuovoAllarme", 120, 2220, 4560);
    chkRST_STOP_ALLARMI = casella("chkRST_STOP_ALLARMI", 120, 2640, 4560);
    chkVisualizzaLog = casella("chkVisualizzaLog", 4860, 120, 4680);
    chkSalvaLogEventi = casella("chkSalvaLogEventi", 4860, 540, 4680);
    for (int i = 0; i < 3; ++i)
        chkConfig[std::size_t(i)] =
            casella(Nome("chkConfig", i).toLatin1().constData(), 4860, 960 + i * 420, 4680);
    chkTouchscreen = casella("chkTouchscreen", 4860, 2220, 4680);
    Label3 = Crea<QLabel>(p, QStringLiteral("Label3"));
    Posiziona(Label3, QRect(4860, 2670, 3700, 285));
    txtTempoSeqAuto = Crea<QLineEdit>(p, QStringLiteral("txtTempoSeqAuto"));
    txtTempoSeqAuto->setMaxLength(3);
    Posiziona(txtTempoSeqAuto, QRect(8640, 2640, 800, 330));

    connect(chkAudioAttivo, &QCheckBox::toggled, this, &Form2b::chkAudioAttivo_Click);
    connect(cmbListaVoice, &QComboBox::currentIndexChanged, this, &Form2b::cmbListaVoice_Click);
    // Written at once: the points editor and the map drawing read it from now on.
    connect(chkVisualizzaIcone, &QCheckBox::toggled, this,
            [](bool checked) { Cliente().MappaCliente.VisualizzaIcone = checked ? 1 : 0; });
}

void Form2b::chkAudioAttivo_Click(bool checked) { cmbListaVoice->setVisible(checked); }

void Form2b::cmbListaVoice_Click(int indice) {
    if (indice >= 0) contesto_.ScegliVoce(indice);
}
