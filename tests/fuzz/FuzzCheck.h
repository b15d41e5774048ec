// FUZZ_CHECK: a broken invariant stops the fuzzer as a crash would.
#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant stops the fuzzer like a crash, with the condition named.
#define FUZZ_CHECK(condition)                                                                        \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "invariant broken at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (0)
