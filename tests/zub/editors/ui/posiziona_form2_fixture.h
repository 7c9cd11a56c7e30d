#pragma once
// The main window on a customer of three maps with pictures, the built icon
// set in its program folder, and the points editor over it.
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/controlli_finestra.h"
#include "mappe_fixture.h"
#include "posizionamento_prova.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/immagine_palette.h"
#include "zub/maps/mouse_mappa.h"
#include "zub/maps/valori_posizionamento.h"

// The points editor's context over the main window, as the window's own
// configuration panel gives it.
class ContestoProva : public ContestoForm2 {
public:
    explicit ContestoProva(Form1& form) : form_(form) {}
    SitoCliente& Sito() override { return Cliente(); }
    ValoriPosizionamento& Posizionamento() override {
        return form_.ServiziMappe().Passaggio().Posizionamento();
    }
    void ImpostaNumMappaAttiva(int mappa) override { ClienteStato().NumMappaAttiva = mappa; }
    void PremiMappa(int indice) override {
        if (auto* b = form_.findChild<QPushButton*>(Nome("cmdMappa", indice))) b->click();
    }
    void Aggiorna_Immagine() override { form_.Aggiorna_Immagine(); }
    void InstallaForm2(CampiPosizionamento* campi, VistaForm2* vista) override {
        form_.ServiziMappe().Passaggio().ImpostaCampiPosizionamento(campi);
        form_.findChild<MouseMappa*>()->ImpostaForm2(vista);
    }
    void Centra_Form(QWidget*) override {}
    void ImpostaModalitaPosizionamento(bool attiva) override { form_.ModalitaPosizionamento = attiva; }
    void Form2Chiuso(bool) override {}
    void Form2Scaricato() override {}

private:
    Form1& form_;
};

class PosizionaForm2 : public MappeFixture {
protected:
    void TearDown() override {
        if (form2) {
            contesto->InstallaForm2(nullptr, nullptr);
            delete form2;
        }
        MappeFixture::TearDown();
    }

    // Three maps with pictures, a zone, an output, a camera and an access point.
    static SitoCliente SitoPunti(int icone) {
        SitoCliente s = SitoMappe(3);
        s.MappaCliente.VisualizzaIcone = static_cast<int16_t>(icone);
        s.MappaCliente.NumZone = 8;
        s.MappaCliente.NumUscite = 4;
        s.MappaCliente.NumTelecamere = 2;
        s.MappaCliente.NumPuntiAccesso = 2;
        return s;
    }
    void Apri(const SitoCliente& s) {
        ASSERT_TRUE(CopiaIconeCostruite(dir));
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        contesto = std::make_unique<ContestoProva>(*form);
        form2 = new Form2(*contesto, form.get());
        contesto->InstallaForm2(form2, form2);
        form->ModalitaPosizionamento = true;
        form2->show();
        QApplication::processEvents();
    }
    ValoriPosizionamento& Valori() const { return form->ServiziMappe().Passaggio().Posizionamento(); }

    template <class T = QWidget>
    T* E(const QString& nome) const {
        T* w = form2->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QPushButton* Pulsante(const char* nome) const { return E<QPushButton>(QLatin1String(nome)); }

    // A press on map picture n at (x, y) twips.
    void Premi(int n, double x, double y) {
        const QPointF p(x / 15.0, y / 15.0);
        QMouseEvent e(QEvent::MouseButtonPress, p, Mappa(n)->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(Mappa(n), &e);
    }
    // A drag entering a widget and its drop at (x, y) twips of it.
    static void Lascia(QWidget* w, double x, double y, const QMimeData& dati) {
        const QPointF p(x / 15.0, y / 15.0);
        QDragEnterEvent entra(p.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &entra);
        QDropEvent lascia(p, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &lascia);
    }

    std::unique_ptr<ContestoProva> contesto;
    Form2* form2 = nullptr;
};
