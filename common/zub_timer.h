#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

// The window timers of the programs, with the system's rules:
// - enabling a disabled timer starts its countdown;
// - enabling a running timer keeps its countdown;
// - setting the interval of a running timer restarts it with the new interval;
// - disabling stops it;
// - a one-shot timer disables itself before its handler runs, so the handler
//   may enable it again.
// Time is real (QTimer) unless a test switches to manual time, which only moves
// when the test calls TempoZub::Avanza.
class ZubTimer : public QObject {
    Q_OBJECT
public:
    ZubTimer(const QString& nome, int intervalloMs, bool unoSolo, QObject* parent = nullptr);
    ~ZubTimer() override;

    void setEnabled(bool attivo);
    bool isEnabled() const { return attivo_; }
    void setInterval(int ms);
    int interval() const { return intervallo_; }
    bool isOneShot() const { return unoSolo_; }
    const QString& nome() const { return nome_; }
    // Milliseconds left before it fires, -1 when it is disabled.
    qint64 rimanenteMs() const;

signals:
    void timeout();

private:
    friend class TempoZub;
    void avvia();
    void scatta();

    QString nome_;
    int intervallo_;
    bool unoSolo_;
    bool attivo_ = false;
    QTimer reale_;
    qint64 scadenza_ = 0;  // manual time
    quint64 ordine_ = 0;   // ties fire in the order they were started
};

// The time source of the timers, of the waits that depend on them and of the
// date and time of day that the logs and the event lines carry.
class TempoZub {
public:
    // Manual time, for tests; call before the timers are started. Switching it
    // on sets the manual date and time to the system's.
    static void UsaTempoManuale(bool manuale);
    static bool Manuale();
    // Milliseconds of a monotonic clock (manual time when it is on).
    static qint64 AdessoMs();
    // Moves manual time forward, firing every timer that falls due, in order,
    // each at its own time. Does nothing with real time.
    static void Avanza(qint64 ms);

    // The local date and time of day: the system clock, or in manual time the
    // value last set, moved on by Avanza.
    static QDateTime DataOra();
    static QDate Data() { return DataOra().date(); }
    static QTime Ora() { return DataOra().time(); }
    // Manual time only: the date and time of day from now on. Does nothing with
    // real time or an invalid value.
    static void ImpostaDataOra(const QDateTime& dataOra);
};
