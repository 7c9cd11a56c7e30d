#include "zub/frame/ui/editore_provvisorio.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/message_box.h"
#include "zub/frame/run_state.h"

EditoreProvvisorio::EditoreProvvisorio(const QString& nome, const QString& titolo,
                                       std::function<void(bool)> chiuso, QWidget* proprietario)
    : QWidget(proprietario, Qt::Window), chiuso_(std::move(chiuso)) {
    setObjectName(nome);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titolo);
    auto* cmdChiudi = new QPushButton(Msg(101), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    auto* disposizione = new QVBoxLayout(this);
    disposizione->addStretch();
    disposizione->addWidget(cmdChiudi);
    resize(320, 120);
    connect(cmdChiudi, &QPushButton::clicked, this, &QWidget::close);
}

void EditoreProvvisorio::closeEvent(QCloseEvent* evento) {
    if (deciso_) {
        evento->accept();
        return;
    }
    const auto risposta = MostraMessaggio(this, QMessageBox::Question, QStringLiteral("Zub"), Msg(102),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (risposta != QMessageBox::Yes && risposta != QMessageBox::No) {
        evento->ignore();
        return;
    }
    deciso_ = true;
    evento->accept();
    if (chiuso_) chiuso_(risposta == QMessageBox::Yes);
}
