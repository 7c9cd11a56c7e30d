#pragma once
// The main window with marks on its maps, clicked and dropped on with
// synthetic events at twip positions, and a plain window in the points
// editor's place.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include "mappe_collegamento_fixture.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/maps/mouse_mappa.h"
#include "zub/maps/palette_mappa.h"
#include "zub/maps/valori_posizionamento.h"
#include "zub/maps/vista_form2.h"

// The points editor's stand-in: a plain window.
class Form2Prova : public QWidget, public VistaForm2 {
public:
    Form2Prova() { setObjectName(QStringLiteral("Form2")); }
    void MostraForm2() override { show(); }
    void NascondiForm2() override { hide(); }
};

class ClicMappaFixture : public MappeCollegamento {
protected:
    // A top-level window: the fixture's tear-down deletes it after the main window.
    Form2Prova* form2 = new Form2Prova;

    MouseMappa* Mouse() const { return form->findChild<MouseMappa*>(); }
    void InstallaForm2() {
        Mouse()->ImpostaForm2(form2);
        form2->show();
    }
    // Element i of a table placed at (x, y) on a map, in use, and counted.
    template <class Elemento>
    static Elemento& Segno(std::vector<Elemento>& elenco, int16_t& numero, int i, int mappa, float x,
                           float y) {
        numero = std::max<int16_t>(numero, int16_t(i));
        Elemento& e = elenco[std::size_t(i)];
        e.Attivo = true;
        e.NumMappa = uint8_t(mappa);
        e.PosX = x;
        e.PosY = y;
        return e;
    }
    static Dati_Zona_Oc& Zona(SitoCliente& s, int z, int mappa, float x, float y) {
        return Segno(s.ElencoZone, s.MappaCliente.NumZone, z, mappa, x, y);
    }
    static Dati_Zona_Oc& Uscita(SitoCliente& s, int u, int mappa, float x, float y) {
        return Segno(s.ElencoUscite, s.MappaCliente.NumUscite, u, mappa, x, y);
    }
    static Dati_Telecamera& Telecamera(SitoCliente& s, int c, int mappa, float x, float y) {
        return Segno(s.ElencoTelecamere, s.MappaCliente.NumTelecamere, c, mappa, x, y);
    }
    static Dati_Punto_Accesso& Punto(SitoCliente& s, int p, int mappa, float x, float y) {
        return Segno(s.ElencoPuntiAccesso, s.MappaCliente.NumPuntiAccesso, p, mappa, x, y);
    }

    // A press or a release on map picture n at (x, y) twips, fractions of a pixel kept.
    void Mouse(QEvent::Type tipo, int n, double x, double y, Qt::MouseButton b) {
        const QPointF p(x / 15.0, y / 15.0);
        const Qt::MouseButtons premuti =
            tipo == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::NoButton;
        QMouseEvent e(tipo, p, Mappa(n)->mapToGlobal(p), b, premuti, Qt::NoModifier);
        QApplication::sendEvent(Mappa(n), &e);
    }
    void Clic(int n, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, n, x, y, b);
        Mouse(QEvent::MouseButtonRelease, n, x, y, b);
    }
    void Premi(int n, double x, double y) { Mouse(QEvent::MouseButtonPress, n, x, y, Qt::LeftButton); }
    void Passa(int n, const QMimeData& dati) {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Mappa(n), &e);
    }
    // A real drop comes after the drag entered the picture.
    void Lascia(int n, double x, double y, const QMimeData& dati) {
        Passa(n, dati);
        QDropEvent e(QPointF(x / 15.0, y / 15.0), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Mappa(n), &e);
    }

    QString Linea() const { return W<QLabel>("lblVisualizzaMess")->text(); }
    bool Visibile(const char* nome) const { return !W<QLabel>(nome)->isHidden(); }
    ValoriPosizionamento& Valori() const { return Servizi().Passaggio().Posizionamento(); }
    StatoConsole& Console() const { return form->Console().StatoComandi; }
    TimerLink& Timer() const { return form->Link().Timer(); }

    void InstallaOculo() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(OCULO_STAND_IN), dir.file("oculo")));
        ASSERT_TRUE(QFile::setPermissions(
            dir.file("oculo"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // The payload (bytes 3 to L - 2) of the requests of that code the peer heard since da.
    std::vector<std::vector<uint8_t>> Carichi(int codice, std::size_t da) {
        std::vector<std::vector<uint8_t>> carichi;
        for (const panel_peer::LogEntry& e : peer.log(da))
            if (e.direction == panel_peer::Direction::FromPc && e.code == codice && e.crcGood)
                carichi.emplace_back(e.bytes.begin() + 3, e.bytes.end() - 2);
        return carichi;
    }
    int Richieste(int codice, std::size_t da) { return int(Carichi(codice, da).size()); }
};
