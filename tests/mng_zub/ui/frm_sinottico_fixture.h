#pragma once
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include "../archivio_prova.h"
#include "common/zub_timer.h"
#include "frm_archivio_fixture.h"

// The window shown on an archive of two customers, 000101 Rossi and 000103
// Bianchi, with manual time unless a test asks for real timers; the grid is
// clicked with real mouse events.
class FormSinottico : public FormArchivio {
protected:
    void SetUp() override {
        FormArchivio::SetUp();
        TempoZub::UsaTempoManuale(manuale);
        CreaArchivio();
        ArchivioClienti a;
        ASSERT_TRUE(a.Apri(Archivio()).ok());
        ASSERT_TRUE(a.Aggiungi(Cliente("000101", "Rossi")).ok());
        ASSERT_TRUE(a.Aggiungi(Cliente("000103", "Bianchi")).ok());
        a.Chiudi();
        Avvia();
        form->show();
    }
    void TearDown() override {
        FormArchivio::TearDown();
        form.reset();
        TempoZub::UsaTempoManuale(false);
    }
    void Stato(const char* account, const QByteArray& riga) {
        cartella.write(QStringLiteral("Info_ZUB/C%1.mginf").arg(QLatin1String(account)), riga);
    }
    void Mouse(int riga, int colonna, QEvent::Type tipo, Qt::MouseButton pulsante) {
        QTableWidget* g = form->MSFlexGrid1;
        const QPointF p = g->visualRect(g->model()->index(riga, colonna)).center();
        const Qt::MouseButtons premuti =
            tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(pulsante);
        QMouseEvent e(tipo, p, g->viewport()->mapToGlobal(p), pulsante, premuti, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &e);
    }
    void Clic(int riga, int colonna, Qt::MouseButton pulsante = Qt::LeftButton) {
        Mouse(riga, colonna, QEvent::MouseButtonPress, pulsante);
        Mouse(riga, colonna, QEvent::MouseButtonRelease, pulsante);
    }
    void DoppioClic(int riga, int colonna) {
        Clic(riga, colonna);
        Mouse(riga, colonna, QEvent::MouseButtonDblClick, Qt::LeftButton);
        Mouse(riga, colonna, QEvent::MouseButtonRelease, Qt::LeftButton);
    }
    QString Testo(int riga, int colonna) const {
        const QTableWidgetItem* c = form->MSFlexGrid1->item(riga, colonna);
        return c ? c->text() : QStringLiteral("<none>");
    }
    QColor Sfondo(int riga, int colonna) const {
        return form->MSFlexGrid1->item(riga, colonna)->background().color();
    }
    bool VistaArchivio() const {
        return form->ListaClienti->isVisible() && form->fr1->isVisible() && form->fr2->isVisible() &&
               form->CmdSinotico->isVisible() && !form->MSFlexGrid1->isVisible();
    }

    // Runs the event loop for that long, asleep between events.
    static void Gira(int ms) {
        QEventLoop giro;
        QTimer::singleShot(ms, &giro, &QEventLoop::quit);
        giro.exec();
    }

    bool manuale = true;
};
