#pragma once
#include <QObject>
#include <QString>

class QSoundEffect;

// The alarm sound "Alarm.wav" of the program folder, played without waiting;
// a new start replaces a sound still playing. A missing or unplayable file
// plays nothing (and no other sound either).
class SuonoAllarme : public QObject {
    Q_OBJECT
public:
    explicit SuonoAllarme(QObject* parent = nullptr);
    ~SuonoAllarme() override;

    void Riproduci();
    // Times the sound was started, for the alarm's stop rules.
    int Riproduzioni() const { return riproduzioni_; }
    static QString PercorsoFile();

private:
    QSoundEffect* effetto_ = nullptr;
    QString percorso_;
    int riproduzioni_ = 0;
};
