#pragma once
#include <QImage>
#include <QWidget>

// The kit's picture area: the newest frame, scaled to the area.
class AreaVideo : public QWidget {
    Q_OBJECT
public:
    explicit AreaVideo(QWidget* parent = nullptr);
    void Mostra(const QImage& immagine);
    // Frames painted so far, for the benchmark.
    quint64 Dipinti() const { return dipinti_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QImage immagine_;
    quint64 dipinti_ = 0;
};
