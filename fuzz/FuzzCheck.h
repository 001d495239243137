#pragma once

#include <cstdio>
#include <cstdlib>

// A property of the code under test: when it does not hold, the fuzzer records the input.
inline void Require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}
