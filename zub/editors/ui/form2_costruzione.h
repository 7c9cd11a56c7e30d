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
#include <QVBoxLayout>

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

// An element page: a left column of the element's fields and a right column
// of its placement controls.
struct Colonne {
    QWidget* pagina = nullptr;
    QWidget* sinistra = nullptr;
    QVBoxLayout* campi = nullptr;
    QWidget* destra = nullptr;
    QVBoxLayout* posizionamento = nullptr;
};
Colonne NuovaPagina(const char* nome, int larghezzaSinistra = 0);

// The page's number frame with its active check beside it, at the top of the left column.
void RigaNumero(const Colonne& c, QGroupBox* cornice, QCheckBox* attivo);

// The place, delete and refresh buttons over the icon panel, in the right column.
struct ComandiPosizionamento {
    QPushButton* posiziona = nullptr;
    QPushButton* elimina = nullptr;
    QPushButton* aggiorna = nullptr;
    PannelloIcone icone;
};
ComandiPosizionamento CreaComandiPosizionamento(const Colonne& c, const char* posiziona, const char* elimina,
                                                const char* aggiorna, const char* pannello,
                                                const char* rotazione, const char* opzioniRotazione,
                                                const char* zoom, const char* opzioniZoom);

// Rows of label and box.
void Riga(QGridLayout* g, int riga, QLabel* etichetta, QWidget* campo);

// The rotation options' angle captions and the zoom options' step captions.
QStringList DidascalieRotazione();
QStringList DidascalieZoom();

}  // namespace form2
