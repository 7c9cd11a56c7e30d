// Stands in for zub in the tests: writes its working folder and then its
// arguments, one a line, to $ZUB_HOME/zub_args.txt (through a temporary file,
// so a reader never sees half of it).
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* home = std::getenv("ZUB_HOME");
    if (home == nullptr) return 2;
    const std::string finale = std::string(home) + "/zub_args.txt";
    const std::string temporaneo = finale + ".tmp";
    std::FILE* f = std::fopen(temporaneo.c_str(), "wb");
    if (f == nullptr) return 3;
    char cartella[PATH_MAX] = {};
    if (getcwd(cartella, sizeof cartella) == nullptr) return 6;
    std::fprintf(f, "%s\n", cartella);
    for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    if (std::fclose(f) != 0) return 4;
    return std::rename(temporaneo.c_str(), finale.c_str()) == 0 ? 0 : 5;
}
