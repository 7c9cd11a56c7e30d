#pragma once
// The settings window opened from the real main window's configuration panel
// on a customer written by the test; keys and focus as the user gives them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/ui/controlli_finestra.h"
#include "form1_fixture.h"
#include "zub/editors/porte_seriali.h"
#include "zub/editors/ui/form2b.h"
#include "zub/frame/ui/form1_form2b.h"

class Form2bFixture : public Form1Fixture {
public:
    static SitoCliente SitoDiProva(int tipoLink = 0) { return Sito("1024x768", tipoLink, 1); }

protected:
    Form2b* f2b = nullptr;

    void SetUp() override {
        Form1Fixture::SetUp();
        // No system device unless a test gives one.
        SostituisciDispositiviDiSistema([] { return std::vector<DispositivoSeriale>{}; });
    }
    void TearDown() override {
        Form1Fixture::TearDown();
        SostituisciDispositiviDiSistema(nullptr);
    }

    // The installer's session on the site, the configuration panel and the settings window open.
    void Apri(const SitoCliente& sito) {
        ScriviCliente(sito);
        ASSERT_EQ(Avvia(Riga(sito.MappaCliente.CodiceInstallatore.toLatin1().constData())),
                  EsitoAvvio::Avviato);
        RiApri();
    }
    void RiApri() {
        SSCommand(1)->click();
        SSCmdConfig(1)->click();
        f2b = form->ContestoForm2b().Finestra();
        ASSERT_NE(f2b, nullptr);
        ASSERT_TRUE(f2b->isVisible());
    }
    // The close button answered; the window is gone after Yes and No.
    void Chiudi(QMessageBox::StandardButton risposta) {
        RisposteTest::Accoda(risposta);
        B("cmdChiudi")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The panel closed and the customer saved, as the installer does after Yes.
    void ChiudiPannelloESalva() {
        SSCmdConfig(13)->click();
        ASSERT_TRUE(SSCommand(2)->isEnabled());
        RisposteTest::Accoda(QMessageBox::Yes);
        SSCommand(2)->click();
        ASSERT_FALSE(SSCommand(2)->isEnabled()) << Messaggi().join(u'|').toStdString();
    }
    static SitoCliente SuDisco() {
        SitoCliente letto;
        EXPECT_TRUE(LeggiFileCliente(FileCliente(QString::fromLatin1(kCliente)), letto).ok);
        return letto;
    }

    template <class T>
    T* C(const QString& nome) const {
        return Controllo<T>(*f2b, nome);
    }
    QLineEdit* E(const QString& nome) const { return C<QLineEdit>(nome); }
    QCheckBox* K(const QString& nome) const { return C<QCheckBox>(nome); }
    QPushButton* B(const QString& nome) const { return C<QPushButton>(nome); }

    // A key as the keyboard gives it to the focused box.
    static bool Tasto(QWidget* w, int tasto, const QString& testo = {}) {
        QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
        QApplication::sendEvent(w, &premuto);
        return premuto.isAccepted();
    }
    static void Digita(QLineEdit* w, const QString& testo) {
        for (QChar c : testo) Tasto(w, c.toUpper().unicode(), QString(c));
    }
    // The whole window with its frame within the screen; every shown control
    // inside its tab, none over another, every caption within its control.
    void ControllaCheEntri(QSize schermo) {
        const QSize esterno = f2b->frameGeometry().size();
        EXPECT_LE(esterno.width(), schermo.width());
        EXPECT_LE(esterno.height(), schermo.height());
        auto* schede = C<QTabWidget>("SSTab1");
        for (int t = 0; t < schede->count(); ++t) {
            schede->setCurrentIndex(t);
            QWidget* pagina = schede->widget(t);
            QList<QWidget*> controlli;
            for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden()) controlli << w;
            for (QWidget* w : controlli) {
                EXPECT_TRUE(pagina->rect().contains(w->geometry())) << w->objectName().toStdString();
                if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                    EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
                }
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
                }
                for (QWidget* altro : controlli) {
                    if (altro == w) continue;
                    EXPECT_FALSE(w->geometry().intersects(altro->geometry()))
                        << w->objectName().toStdString() << " " << altro->objectName().toStdString();
                }
            }
        }
    }
    static void Lascia(QWidget* w) {
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &uscita);
    }
};
