#pragma once
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

class ListaRighe;
class QListView;
struct GeometriaStrumento;

// What the Report and Info windows share: a sizable tool window of the main
// window, without a maximize button, filled by its shown list List3 (light
// grey, blue text), which prints on a right-button release. It keeps its
// size at the end of every resize the operator makes, and its place whenever
// it loses the focus or closes, in twips with its frame.
class FinestraElenco : public QWidget {
    Q_OBJECT
public:
    // True from its opening until it closes.
    bool Caricata() const { return aperta_; }

    // The printing of List3: message 202, the print dialog, the printer.
    void Stampa();

protected:
    FinestraElenco(const QString& nome, GeometriaStrumento& geometria, QWidget* finestra);

    // The shown list, a member of the window that derives.
    void ImpostaElenco(ListaRighe& righe);
    // Caption, place (twips, frame included) and shown.
    void Mostra(const QString& titolo, QRect postoTwip);

    // The header's title of the printed list ("ZUB REPORT ").
    virtual QString TitoloStampa() const = 0;
    // The window's own steps of closing, after its place was saved.
    virtual void Form_Unload() = 0;

    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void SalvaPosto();
    // The outer place aimed at, with the frame the window system shows now.
    void Applica();
    void SeguiCornice();

    GeometriaStrumento& geometria_;
    QListView* List3;
    ListaRighe* righe_ = nullptr;
    QRect esterno_;  // pixels, frame included
    QMargins margini_;
    bool interno_ = false;  // a resize of ours, not the operator's
    bool aperta_ = false;
};
