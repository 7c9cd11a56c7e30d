#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The one thread that calls espeak-ng: the engine keeps global state and is not
// safe from two threads, so every call of it, set-up and voice lists included,
// runs here in the order it was asked for.
class SpeechThread {
public:
    static SpeechThread& Instance();

    // Runs f there and waits for it.
    void Esegui(const std::function<void()>& f);
    // Runs f there later, after what was queued before it.
    void Accoda(std::function<void()> f);
    bool SuQuestoThread() const { return std::this_thread::get_id() == thread_.get_id(); }

    SpeechThread(const SpeechThread&) = delete;
    SpeechThread& operator=(const SpeechThread&) = delete;

private:
    SpeechThread();
    ~SpeechThread();
    void Ciclo();

    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> coda_;
    bool fine_ = false;
    std::thread thread_;
};
