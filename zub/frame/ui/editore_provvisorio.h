#pragma once
#include <QString>
#include <QWidget>
#include <functional>

// The window the configuration panel opens for an editor not built yet: it
// behaves as an editor does towards the main window. Closing it asks whether
// to store the changes; Cancel keeps it open.
class EditoreProvvisorio : public QWidget {
    Q_OBJECT
public:
    // chiuso(true) after Yes, chiuso(false) after No, before the window goes.
    EditoreProvvisorio(const QString& nome, const QString& titolo, std::function<void(bool)> chiuso,
                       QWidget* proprietario);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    std::function<void(bool)> chiuso_;
    bool deciso_ = false;
};
