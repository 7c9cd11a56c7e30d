// The camera viewer's window on a real X server at 1024x768 with a window
// manager: the whole window with its frame on the screen, every control
// inside the client area, and every caption within its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <iostream>

#include "common/prompt.h"
#include "common/zub_timer.h"
#include "oculo/ui/form1.h"
#include "support/server_x.h"
#include "support/temp_program_folder.h"

namespace {

TEST(OculoX, TheWindowWithItsFrameFitsTheScreenAndItsCaptionsFit) {
    if (!ServerXAttivo()) {
        if (ServerXMancante()) GTEST_SKIP() << "no X server: " << MotivoSenzaServerX().toStdString();
        FAIL() << "no X server: " << MotivoSenzaServerX().toStdString();
    }
    TempProgramFolder cartella;
    QDir().mkpath(cartella.file(QStringLiteral("CLIENTE/C000123/Avi")));
    TempoZub::UsaTempoManuale(true);
    {
        // A camera that refuses: the start shows its box, answered here.
        RisposteTest::Attiva();
        oculo::Form1 finestra(QStringLiteral("-a000123 -n3 -i127.0.0.1:9"));
        finestra.show();
        finestra.Form1_Load();
        Assesta(finestra);
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(schermo.contains(finestra.frameGeometry()))
            << finestra.frameGeometry().x() << "," << finestra.frameGeometry().y() << " "
            << finestra.frameGeometry().width() << "x" << finestra.frameGeometry().height();
        EXPECT_GT(finestra.geometry().top() - finestra.frameGeometry().top(), 10) << "a title bar";

        for (QWidget* w : finestra.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&finestra) || w->parentWidget() != &finestra) continue;
            SCOPED_TRACE(w->objectName().toStdString());
            if (qobject_cast<QComboBox*>(w)) continue;  // placed below the client area on purpose
            EXPECT_TRUE(finestra.rect().contains(w->geometry()));
        }
        for (QWidget* w : finestra.findChildren<QWidget*>()) {
            QString testo;
            if (auto* l = qobject_cast<QLabel*>(w)) testo = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) testo = b->text();
            if (testo.isEmpty() || !w->isVisibleTo(&finestra)) continue;
            SCOPED_TRACE(w->objectName().toStdString() + ": " + testo.toStdString());
            EXPECT_LE(w->fontMetrics().horizontalAdvance(testo), w->contentsRect().width());
        }
        const QString file = QDir::temp().filePath(QStringLiteral("oculo_x_1024x768.png"));
        if (QGuiApplication::primaryScreen()->grabWindow(0).save(file))
            std::cout << "screenshot: " << file.toStdString() << "\n";
    }
    RisposteTest::Azzera();
    TempoZub::UsaTempoManuale(false);
}

}  // namespace
