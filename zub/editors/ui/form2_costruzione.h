#pragma once
// Small builders for the editor's pages: a control of its kind carrying its
// system name, in the container it belongs to.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "common/ui/controlli_finestra.h"
#include "zub/editors/ui/gruppo_opzioni.h"

namespace form2 {

inline QCheckBox* Spunta(QWidget* c, const char* nome) { return Crea<QCheckBox>(c, QLatin1String(nome)); }
inline QLabel* Etichetta(QWidget* c, const char* nome) { return Crea<QLabel>(c, QLatin1String(nome)); }
inline QLineEdit* Casella(QWidget* c, const char* nome) { return Crea<QLineEdit>(c, QLatin1String(nome)); }
inline QPushButton* Pulsante(QWidget* c, const char* nome) {
    return Crea<QPushButton>(c, QLatin1String(nome));
}
inline QGroupBox* Cornice(QWidget* c, const char* nome) { return Crea<QGroupBox>(c, QLatin1String(nome)); }

// A number box with its previous and next buttons, in its frame.
QGroupBox* CorniceNumero(QWidget* c, const char* cornice, const char* casella, const char* prec,
                         const char* succ, QLineEdit*& numero, QPushButton*& precedente,
                         QPushButton*& successivo);

// An icon panel: the palette area above its rotation and zoom options.
struct PannelloIcone {
    QWidget* pannello = nullptr;
    QWidget* palette = nullptr;
    QGroupBox* rotazione = nullptr;
    QGroupBox* zoom = nullptr;
    GruppoOpzioni* opzioniRotazione = nullptr;
    GruppoOpzioni* opzioniZoom = nullptr;
};
PannelloIcone CreaPannelloIcone(QWidget* c, const char* nome, const char* rotazione,
                                const char* opzioniRotazione, const char* zoom, const char* opzioniZoom);

// Rows of label and box.
void Riga(QGridLayout* g, int riga, QLabel* etichetta, QWidget* campo);

// The rotation options' angle captions and the zoom options' step captions.
QStringList DidascalieRotazione();
QStringList DidascalieZoom();

}  // namespace form2
