#pragma once
#include <QObject>
#include <QPointer>

#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2.h"

class Form1;

// The main window as the points editor sees it.
class ContestoForm2Finestra : public QObject, public ContestoForm2 {
    Q_OBJECT
public:
    explicit ContestoForm2Finestra(Form1& form1);

    // SSCmdConfig(2): the editor created at the first press, shown and raised at every press.
    void Apri();
    Form2* Editore() const { return form2_; }

    SitoCliente& Sito() override;
    ValoriPosizionamento& Posizionamento() override;
    void ImpostaNumMappaAttiva(int mappa) override;
    void PremiMappa(int indice) override;
    void Aggiorna_Immagine() override;
    void InstallaForm2(CampiPosizionamento* campi, VistaForm2* vista) override;
    void Centra_Form(QWidget* finestra) override;
    void ImpostaModalitaPosizionamento(bool attiva) override;
    void Form2Chiuso(bool memorizzato) override;
    void Form2Scaricato() override;

private:
    Form1& form1_;
    QPointer<Form2> form2_;
};
