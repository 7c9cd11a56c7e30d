#pragma once
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

// The seed corpus a target makes for itself: written into the first folder
// named on its command line (the corpus folder), before the fuzzing starts.
inline void ScriviSemi(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& semi) {
    for (int i = 1; i < argc; ++i) {
        struct stat s {};
        if (argv[i][0] == '-' || ::stat(argv[i], &s) != 0 || !S_ISDIR(s.st_mode)) continue;
        for (const auto& [nome, bytes] : semi)
            std::ofstream(std::string(argv[i]) + '/' + nome, std::ios::binary) << bytes;
        return;
    }
}
