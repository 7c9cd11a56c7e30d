#pragma once
#include <QLabel>

#include "zub/link/vista_link.h"

class ZubTimer;

// The status bar SSPanel2: the message line lblVisualizzaMess, its pictures
// ImgInfo, ImgAttesa and ImgVisMess, and tmrVisMes, which empties the line.
class RigaMessaggi : public QLabel, public VistaRigaMessaggi {
    Q_OBJECT
public:
    explicit RigaMessaggi(QWidget* finestra);

    // The status pictures' tooltips from the message table.
    void Imposta_Testi();

    // VistaRigaMessaggi
    QString TestoMessaggio() const override;
    void ImpostaTestoMessaggio(const QString& testo) override;
    void VisibileImgVisMess(bool visibile) override;
    void VisibileImgAttesa(bool visibile) override;
    void VisibileImgInfo(bool visibile) override;
    void AbilitaTmrVisMes(bool abilitato) override;

private:
    // Empties the message line 10 s after it is started.
    void tmrVisMes_Timer();

    QLabel* lblVisualizzaMess = nullptr;
    QLabel* ImgInfo = nullptr;
    QLabel* ImgAttesa = nullptr;
    QLabel* ImgVisMess = nullptr;
    ZubTimer* tmrVisMes = nullptr;
};
