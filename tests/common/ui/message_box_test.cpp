#include "common/ui/message_box.h"

#include <gtest/gtest.h>

TEST(MessageBox, QueuedAnswersAreTakenInOrderAndRecorded) {
    RisposteTest::Azzera();
    RisposteTest::Accoda(QMessageBox::No);
    RisposteTest::Accoda(QMessageBox::Yes);
    const auto yn = QMessageBox::Yes | QMessageBox::No;
    EXPECT_EQ(MostraMessaggio(nullptr, QMessageBox::Question, "Zub", "primo", yn), QMessageBox::No);
    EXPECT_EQ(MostraMessaggio(nullptr, QMessageBox::Question, "Zub", "secondo", yn), QMessageBox::Yes);
    // nothing left: the default button, else the first one offered
    EXPECT_EQ(MostraMessaggio(nullptr, QMessageBox::Question, "Zub", "terzo", yn, QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(MostraMessaggio(nullptr, QMessageBox::Critical, "Zub", "quarto"), QMessageBox::Ok);
    // an answer the box does not offer falls back too
    RisposteTest::Accoda(QMessageBox::Cancel);
    EXPECT_EQ(MostraMessaggio(nullptr, QMessageBox::Question, "Zub", "quinto", yn), QMessageBox::Yes);
    EXPECT_EQ(RisposteTest::Mostrati(), (QStringList{"primo", "secondo", "terzo", "quarto", "quinto"}));
    RisposteTest::Azzera();
}
