// Stands in for the camera viewer in the tests: writes its arguments, one a
// line, to $ZUB_HOME/oculo_args.txt (through a temporary file, so a reader
// never sees half of it).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* home = std::getenv("ZUB_HOME");
    if (home == nullptr) return 2;
    const std::string finale = std::string(home) + "/oculo_args.txt";
    const std::string temporaneo = finale + ".tmp";
    std::FILE* f = std::fopen(temporaneo.c_str(), "wb");
    if (f == nullptr) return 3;
    for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    if (std::fclose(f) != 0) return 4;
    return std::rename(temporaneo.c_str(), finale.c_str()) == 0 ? 0 : 5;
}
