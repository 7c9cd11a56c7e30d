#include "common/ui/traduzioni_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTranslator>

namespace {

QString TestoPulsante(QMessageBox::StandardButton pulsante) {
    QMessageBox box;
    box.setStandardButtons(pulsante);
    return box.button(pulsante)->text().remove(u'&');
}

}  // namespace

// Under Italian texts the buttons of a box speak Italian too.
TEST(TraduzioniQt, MessageBoxButtonsFollowTheRunsLanguage) {
    const QString yes = TestoPulsante(QMessageBox::Yes);
    QTranslator* italiano = InstallaTraduzioniQt("it");
    ASSERT_NE(italiano, nullptr);
    EXPECT_EQ(TestoPulsante(QMessageBox::Yes), QString::fromUtf8("Sì"));
    EXPECT_EQ(TestoPulsante(QMessageBox::Cancel), QStringLiteral("Annulla"));
    QCoreApplication::removeTranslator(italiano);
    delete italiano;
    EXPECT_EQ(TestoPulsante(QMessageBox::Yes), yes);

    for (const char* codice : {"", "../it", "xx"}) EXPECT_EQ(InstallaTraduzioniQt(codice), nullptr) << codice;
}
