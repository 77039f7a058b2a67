#pragma once
// Check(ok) for the fuzz targets: names the broken invariant before the crash report.
#include <cstdio>
#include <cstdlib>

#define Check(ok)                                                                \
    do {                                                                         \
        if (!(ok)) {                                                             \
            std::fprintf(stderr, "%s:%d: %s failed\n", __FILE__, __LINE__, #ok); \
            std::abort();                                                        \
        }                                                                        \
    } while (false)
