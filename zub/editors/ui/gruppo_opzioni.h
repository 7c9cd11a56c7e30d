#pragma once
#include <QObject>
#include <QString>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QWidget;

// An option group of the editor: buttons 0 to n-1 of one choice, named
// "<nome>_<k>". It can also show no option at all (a stored value that no
// button stands for): a hidden button takes the check then, since an
// exclusive group cannot be cleared.
class GruppoOpzioni : public QObject {
    Q_OBJECT
public:
    GruppoOpzioni(QWidget* contenitore, const char* nome, const QStringList& didascalie);

    // -1: no option.
    void Seleziona(int indice);
    int Selezionata() const;
    QRadioButton* Opzione(int indice) const { return opzioni_[std::size_t(indice)]; }
    int Conteggio() const { return static_cast<int>(opzioni_.size()); }

signals:
    // The selection changed, by the installer or by the program; -1 none.
    void Cambiata(int indice);

private:
    QButtonGroup* gruppo_;
    QRadioButton* nessuna_;
    std::vector<QRadioButton*> opzioni_;
};
