#pragma once
// The main window on a customer of three maps with pictures, the built icon
// set in its program folder, and the points editor over it.
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <vector>

#include "mappe_fixture.h"
#include "posizionamento_prova.h"
#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/immagine_palette.h"
#include "zub/maps/disegni_mappa.h"
#include "zub/maps/valori_posizionamento.h"

class PosizionaForm2 : public MappeFixture {
protected:
    // Three maps with pictures; zone, output, camera and access point 1 in use
    // on map 1, so their placement controls are enabled.
    static SitoCliente SitoPunti(int icone) {
        SitoCliente s = SitoMappe(3);
        s.MappaCliente.VisualizzaIcone = static_cast<int16_t>(icone);
        s.MappaCliente.NumZone = 8;
        s.MappaCliente.NumUscite = 4;
        s.MappaCliente.NumTelecamere = 2;
        s.MappaCliente.NumPuntiAccesso = 2;
        s.ElencoZone[1].Attivo = s.ElencoUscite[1].Attivo = true;
        s.ElencoTelecamere[1].Attivo = s.ElencoPuntiAccesso[1].Attivo = true;
        s.ElencoZone[1].NumMappa = s.ElencoUscite[1].NumMappa = 1;
        s.ElencoTelecamere[1].NumMappa = s.ElencoPuntiAccesso[1].NumMappa = 1;
        return s;
    }
    // The editor opened from the configuration panel, its load run.
    void Apri(const SitoCliente& s) {
        ASSERT_TRUE(CopiaIconeCostruite(dir));
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        SSCommand(1)->click();
        SSCmdConfig(2)->click();
        QApplication::processEvents();
        TempoZub::Avanza(100);
        form2 = form->findChild<Form2*>(QStringLiteral("Form2"));
        ASSERT_NE(form2, nullptr);
        ASSERT_TRUE(form2->isVisible());
    }
    // The editor's close button, answered; the editor is gone afterwards.
    void Chiudi(QMessageBox::StandardButton risposta) {
        RisposteTest::Accoda(risposta);
        Pulsante("cmdChiudi")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form2 = nullptr;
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
    // The drawing calls of one procedure that a press of the editor's button makes.
    std::vector<ChiamataDisegno> Disegni(const char* pulsante, const QString& procedura) {
        std::vector<ChiamataDisegno> disegni;
        OsservaDisegni([&](const ChiamataDisegno& c) {
            if (c.procedura == procedura) disegni.push_back(c);
        });
        Pulsante(pulsante)->click();
        OsservaDisegni({});
        return disegni;
    }

    Form2* form2 = nullptr;
};
