#pragma once
#include <QObject>
#include <QPointer>

#include "zub/editors/posiziona_punti.h"

class ContestoForm2;
class Form2;

// Placing as the points editor does it towards the main window, its owner:
// the map buttons and the pass through the editor's context, the map
// pictures by their names. It also enables the camera icon panel on a mouse
// release over txtIPCam.
class PosizionamentoForm2 : public QObject, public VistaPosizionamento {
    Q_OBJECT
public:
    PosizionamentoForm2(Form2& editore, ContestoForm2& contesto);

    void PremiMappa(int indice) override;
    void PuntatoreCroce(int n) override;
    void RidisegnaMappa(int n) override;
    void Aggiorna_Immagine() override;
    void NascondiEditore() override;
    void MostraEditore() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* Mappa(int n) const;

    Form2& editore_;
    ContestoForm2& contesto_;
    // Held apart from the editor: the filter also sees the events of its destruction.
    QPointer<QWidget> txtIPCam_;
    QPointer<QWidget> pnIconeCAM_;
};
