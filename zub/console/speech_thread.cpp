#include "zub/console/speech_thread.h"

#include <future>

SpeechThread& SpeechThread::Instance() {
    static SpeechThread thread;
    return thread;
}

SpeechThread::SpeechThread() : thread_([this] { Ciclo(); }) {}

SpeechThread::~SpeechThread() {
    {
        std::lock_guard lock(mutex_);
        fine_ = true;
    }
    cv_.notify_one();
    thread_.join();
}

void SpeechThread::Esegui(const std::function<void()>& f) {
    if (SuQuestoThread()) {
        f();
        return;
    }
    std::promise<void> fatto;
    Accoda([&] {
        f();
        fatto.set_value();
    });
    fatto.get_future().wait();
}

void SpeechThread::Accoda(std::function<void()> f) {
    {
        std::lock_guard lock(mutex_);
        coda_.push_back(std::move(f));
    }
    cv_.notify_one();
}

void SpeechThread::Ciclo() {
    for (;;) {
        std::function<void()> f;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [this] { return fine_ || !coda_.empty(); });
            if (coda_.empty()) return;
            f = std::move(coda_.front());
            coda_.pop_front();
        }
        f();
    }
}
