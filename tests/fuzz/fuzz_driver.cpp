// Runs a fuzz target where libFuzzer is not available: over the files named on
// the command line (to replay a crash), or over seeded random inputs, each one
// either fresh, a file of the corpus folders named on the command line, or a
// mutation of the one before. Options as libFuzzer's: -seed=N, -runs=N,
// -max_total_time=S, -max_len=N. A target's LLVMFuzzerInitialize runs first,
// as under libFuzzer (it may write the seed corpus).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*)(void));

namespace {

std::vector<uint8_t> g_input;

// Leaves the input being run as crash-input, so that it can be replayed.
void SaveInput() {
    const int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (!g_input.empty()) {
        [[maybe_unused]] const ssize_t n = ::write(fd, g_input.data(), g_input.size());
    }
    ::close(fd);
    static const char msg[] = "fuzz driver: input saved as crash-input\n";
    [[maybe_unused]] const ssize_t n = ::write(2, msg, sizeof msg - 1);
}

void OnSignal(int sig) {
    SaveInput();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

long Option(int argc, char** argv, const char* name, long fallback) {
    const std::size_t len = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=') return std::atol(argv[i] + len + 1);
    return fallback;
}

bool IsDirectory(const char* path) {
    struct stat s {};
    return ::stat(path, &s) == 0 && S_ISDIR(s.st_mode);
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void ReadCorpus(const char* folder, std::vector<std::vector<uint8_t>>& corpus) {
    DIR* d = ::opendir(folder);
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string path = std::string(folder) + '/' + e->d_name;
        if (e->d_name[0] != '.' && !IsDirectory(path.c_str())) corpus.push_back(ReadFile(path));
    }
    ::closedir(d);
}

void Mutate(std::vector<uint8_t>& v, std::mt19937& rng, std::size_t maxLen) {
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k) {
        switch (rng() % 4) {
            case 0:
                if (!v.empty()) v[pick(v.size())] ^= static_cast<uint8_t>(1 + rng() % 255);
                break;
            case 1:
                if (v.size() < maxLen)
                    v.insert(v.begin() + static_cast<std::ptrdiff_t>(pick(v.size() + 1)),
                             static_cast<uint8_t>(rng()));
                break;
            case 2:
                if (!v.empty()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(pick(v.size())));
                break;
            default:
                if (!v.empty())
                    v[pick(v.size())] = static_cast<uint8_t>(rng() % 16);  // small values: lengths, counts
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveInput);

    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    bool files = false;
    std::vector<std::vector<uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        if (IsDirectory(argv[i])) {
            ReadCorpus(argv[i], corpus);
            continue;
        }
        files = true;
        g_input = ReadFile(argv[i]);
        LLVMFuzzerTestOneInput(g_input.data(), g_input.size());
        std::printf("fuzz driver: ran %s\n", argv[i]);
    }
    if (files) return 0;

    const auto seed = static_cast<uint32_t>(Option(argc, argv, "-seed", 1));
    const long runs = Option(argc, argv, "-runs", -1);
    const long seconds = Option(argc, argv, "-max_total_time", runs < 0 ? 10 : 0);
    const auto maxLen = static_cast<std::size_t>(Option(argc, argv, "-max_len", 4096));
    std::mt19937 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    long n = 0;
    for (; runs < 0 || n < runs; ++n) {
        if (seconds > 0 && (n & 63) == 0 &&
            std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds))
            break;
        if (!corpus.empty() && rng() % 4 == 0) {
            g_input = corpus[rng() % corpus.size()];
        } else if (g_input.empty() || rng() % 3 == 0) {
            // mostly short inputs, now and then a long one
            const std::size_t len = std::min<std::size_t>(maxLen, rng() % (std::size_t{1} << (rng() % 13)));
            g_input.resize(len);
            for (auto& b : g_input) b = static_cast<uint8_t>(rng());
        } else {
            Mutate(g_input, rng, maxLen);
        }
        LLVMFuzzerTestOneInput(g_input.data(), g_input.size());
    }
    std::printf("fuzz driver: %ld inputs, seed %u\n", n, seed);
    return 0;
}
