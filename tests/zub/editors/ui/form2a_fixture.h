#pragma once
// The map manager opened from the real main window's configuration panel, on
// a customer of a temporary program folder, with the browse dialog answered
// by the test.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <vector>

#include "common/ui/controlli_finestra.h"
#include "form1_fixture.h"
#include "support/immagini_prova.h"
#include "zub/editors/ui/dialogo_immagine.h"
#include "zub/editors/ui/form2a.h"
#include "zub/frame/cartella_cliente.h"

struct AperturaDialogo {
    QString cartella;
    QStringList filtri;
    QString selezionato;
};

class Form2aFixture : public Form1Fixture {
protected:
    std::vector<AperturaDialogo> aperture;
    QStringList risposteDialogo;  // an empty answer cancels

    void SetUp() override {
        Form1Fixture::SetUp();
        ImpostaDialogoImmagine(
            [this](QWidget*, const QString& cartella, const QStringList& filtri, const QString& selezionato) {
                aperture.push_back({cartella, filtri, selezionato});
                return risposteDialogo.isEmpty() ? QString() : risposteDialogo.takeFirst();
            });
    }
    void TearDown() override {
        ImpostaDialogoImmagine(nullptr);
        Form1Fixture::TearDown();
    }

    // The customer started as installer, the panel opened and button 0 pressed.
    Form2a* Apri(const SitoCliente& s, const std::function<void()>& primaDelAvvio = {}) {
        ScriviCliente(s);
        if (primaDelAvvio) primaDelAvvio();
        if (Avvia(Riga(kCodiceInstallatore)) != EsitoAvvio::Avviato) return nullptr;
        form->show();
        SSCommand(1)->click();
        return ApriForm2a();
    }
    Form2a* ApriForm2a() {
        SSCmdConfig(0)->click();
        return form->findChild<Form2a*>(QStringLiteral("Form2a"));
    }

    static QString Disegni(const QString& nome = {}) {
        const QString d = CartellaDisegni(QString::fromLatin1(kCliente));
        return nome.isEmpty() ? d : d + u'/' + nome;
    }
    static void ScriviFile(const QString& percorso, const QByteArray& dati) {
        QDir().mkpath(QFileInfo(percorso).path());
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    static QByteArray LeggiFile(const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    // Controls of the map manager, by name and index.
    template <class T = QWidget>
    static T* C(Form2a* f, const char* nome, int indice = -1) {
        return Controllo<T>(*f, indice < 0 ? QString::fromLatin1(nome) : Nome(nome, indice));
    }
    static QLineEdit* NomeBox(Form2a* f, int k) { return C<QLineEdit>(f, "txtStringaMappaN", k); }
    static QLineEdit* Descrizione(Form2a* f, int k) { return C<QLineEdit>(f, "Desc_Mappa", k); }
    static QPushButton* Sfoglia(Form2a* f, int k) { return C<QPushButton>(f, "cmdpath", k); }
    static QPushButton* Posiziona(Form2a* f, int k) { return C<QPushButton>(f, "SSCmdPosizionaMappa", k); }
    static QPushButton* Freccia(Form2a* f, int a) { return C<QPushButton>(f, "SSCommand1", a); }
    static QPushButton* Chiudi(Form2a* f) { return C<QPushButton>(f, "cmdChiudi"); }

    // A key typed into the count box: its press, then its release.
    static void Digita(QWidget* w, Qt::Key tasto, const QString& testo) {
        QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
        QApplication::sendEvent(w, &giu);
        QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
        QApplication::sendEvent(w, &su);
    }
    static void Mouse(QWidget* w, QEvent::Type tipo) {
        const QPointF centro(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(tipo, centro, w->mapToGlobal(centro), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // The main window's map picture n in twips.
    QRect MappaTwip(int n) const {
        const QRect g = Mappa(n)->geometry();
        return {g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15};
    }
    static Dati_Mappa& Voce(int n) { return Cliente().MappaCliente.Mappe[n]; }
};
