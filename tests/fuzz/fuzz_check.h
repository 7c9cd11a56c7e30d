#pragma once
#include <cstdio>
#include <cstdlib>

// A broken invariant in a fuzz target: say which, then abort so that the
// fuzzer (or our driver) keeps the input.
#define FUZZ_CHECK(condizione)                                                                  \
    do {                                                                                        \
        if (!(condizione)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condizione); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)
