#pragma once
// The main window started for an installer on a customer file written by the
// test, with the points editor opened from the configuration panel.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "common/ui/segnale_acustico.h"
#include "form1_fixture.h"
#include "zub/editors/ui/form2.h"
#include "zub/maps/stato_mappe.h"

class Form2Fixture : public Form1Fixture {
protected:
    // A site of three maps with pictures, its options as given.
    static SitoCliente SitoPunti(int icone = 1, int log = 1, int audio = 1) {
        SitoCliente s = Sito("1024x768", 1, 3);
        for (int i = 1; i <= 3; ++i) s.MappaCliente.Mappe[i].NomeFile = QStringLiteral("m%1.bmp").arg(i);
        s.MappaCliente.VisualizzaIcone = std::int16_t(icone);
        s.MappaCliente.VisualizzaLog = std::int16_t(log);
        s.MappaCliente.AudioAttivo = std::int16_t(audio);
        s.MappaCliente.NumTelecamere = 4;
        s.MappaCliente.NumPuntiAccesso = 3;
        return s;
    }

    // Writes the customer, starts the main window and opens the editor.
    Form2* Apri(const SitoCliente& s) {
        // A test may open the editor on several sites in turn.
        if (QFile::exists(FileCliente(QString::fromLatin1(kCliente))))
            EXPECT_TRUE(ScriviFileCliente(FileCliente(QString::fromLatin1(kCliente)), s).ok);
        else
            ScriviCliente(s);
        EXPECT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
        SSCommand(1)->click();
        beepPrima = BeepEmessi();
        SSCmdConfig(2)->click();
        QApplication::processEvents();
        return Editore();
    }
    static Form2* Editore() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form2*>(w); f && w->objectName() == QLatin1String("Form2")) return f;
        return nullptr;
    }
    long Beep() const { return BeepEmessi() - beepPrima; }
    void AzzeraBeep() { beepPrima = BeepEmessi(); }

    template <class T = QWidget>
    static T* E(const QString& nome) {
        Form2* f = Editore();
        EXPECT_NE(f, nullptr);
        return f ? Controllo<T>(*f, nome) : nullptr;
    }
    static QLineEdit* Box(const char* nome) { return E<QLineEdit>(QLatin1String(nome)); }
    static QCheckBox* Spunta(const char* nome) { return E<QCheckBox>(QLatin1String(nome)); }
    static QPushButton* Pulsante(const char* nome) { return E<QPushButton>(QLatin1String(nome)); }
    static QRadioButton* Opzione(const char* gruppo, int k) {
        return E<QRadioButton>(QStringLiteral("%1_%2").arg(QLatin1String(gruppo)).arg(k));
    }

    // A key pressed in a box, through its filters, as the installer types it.
    static void Tasto(QWidget* w, Qt::Key tasto, const QString& testo = {}) {
        QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
        QApplication::sendEvent(w, &premuto);
        QKeyEvent rilasciato(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
        QApplication::sendEvent(w, &rilasciato);
    }
    static void Digita(QWidget* w, const QString& testo) {
        for (QChar c : testo) Tasto(w, Qt::Key(c.toUpper().unicode()), QString(c));
    }
    static void Lascia(QWidget* w) {
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &uscita);
    }
    // A click on tab i of the page control, released over its tab bar.
    static void ClicScheda(int i) {
        auto* tab = E<QTabWidget>(QStringLiteral("SSTab1"));
        QTabBar* barra = tab->tabBar();
        const QPoint punto = barra->tabRect(i).center();
        QMouseEvent premuto(QEvent::MouseButtonPress, punto, barra->mapToGlobal(punto), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(barra, &premuto);
        QMouseEvent rilasciato(QEvent::MouseButtonRelease, punto, barra->mapToGlobal(punto), Qt::LeftButton,
                               Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(barra, &rilasciato);
    }
    // The close button answered.
    static void ChiudiCon(QMessageBox::StandardButton risposta) {
        RisposteTest::Accoda(risposta);
        Pulsante("cmdChiudi")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // On every page: each caption fits its control and no two controls of one container overlap.
    static void ControllaPagine() {
        auto* tab = E<QTabWidget>(QStringLiteral("SSTab1"));
        for (int i = 0; i < tab->count(); ++i) {
            tab->setCurrentIndex(i);
            QApplication::processEvents();
            const QList<QWidget*> controlli = tab->widget(i)->findChildren<QWidget*>();
            for (QWidget* w : controlli) {
                if (!w->isVisible() || w->objectName().isEmpty()) continue;
                EXPECT_TRUE(TestoEntra(w)) << w->objectName().toStdString();
                for (QWidget* altro : controlli) {
                    if (altro == w || altro->parentWidget() != w->parentWidget() || !altro->isVisible() ||
                        altro->objectName().isEmpty())
                        continue;
                    EXPECT_FALSE(w->geometry().intersects(altro->geometry()))
                        << w->objectName().toStdString() << " " << altro->objectName().toStdString();
                }
            }
        }
        tab->setCurrentIndex(0);
    }
    // The text a control shows does not need more room than it has.
    static bool TestoEntra(QWidget* w) {
        if (auto* b = qobject_cast<QPushButton*>(w))
            return b->fontMetrics().horizontalAdvance(b->text()) + 12 <= b->width();
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w))
            return w->sizeHint().width() <= w->width() + 1 &&
                   w->minimumSizeHint().height() <= w->height() + 1;
        return true;
    }

    bool Posizionamento() const { return form->ServiziMappe().Stato().ModalitaPosizionamento; }
    ValoriPosizionamento& Valori() const { return form->ServiziMappe().Passaggio().Posizionamento(); }

    long beepPrima = 0;
};
