#pragma once
#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "common/zub_timer.h"
#include "oculo/parametri_oculo.h"
#include "oculo/video_cap.h"

class AreaVideo;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace oculo {

// The viewer's one window. It never waits for the camera: the kit reports the
// open's status, the frames and a lost stream as signals.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(const QString& rigaComando, QWidget* parent = nullptr);
    ~Form1() override;

    // The start: reads the command line, lays out the labels and the
    // compressors and starts what the command line asks for.
    void Form1_Load();

    VideoCap& Kit() { return kit_; }
    const StatoOculo& Stato() const { return stato_; }
    int16_t EsitoConnessione() const { return EsitoConnessione_; }
    const QString& NomeFileAvi() const { return NomeFileAvi_; }
    QColor ColoreTestoRec() const { return coloreRec_; }
    ZubTimer& TimerRec() { return TimerRec_; }

signals:
    // The program ends.
    void Fine();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CMDStart_Click();
    void SSCommand1_Click();
    void CMDStop_Click();
    void CMDSnapShot_Click();
    void TimerRec_Timer();
    void CMDSnapShot_Colore(const QColor& sfondo);
    void ColoraRec(const QColor& colore);
    void Esito(int esito);
    void Avviso(const QString& testo);

    QString rigaComando_;
    StatoOculo stato_;
    VideoCap kit_;
    ZubTimer TimerRec_;
    int16_t EsitoConnessione_ = 0;
    QString NomeFileAvi_;
    QColor coloreRec_;
    bool finito_ = false;

    QFrame* SSPanel1_;
    QLabel* lblNumtelecamera_;
    QLabel* lblIPAddress_;
    QLabel* lblNumCliente_;
    AreaVideo* VideoCap1_;
    QPushButton* CMDStart_;
    QPushButton* SSCommand1_;
    QPushButton* CMDStop_;
    QPushButton* CMDSnapShot_;
    QPushButton* ChiudiPnCmd_;
    QComboBox* cboVideoCompressor_;
};

}  // namespace oculo
