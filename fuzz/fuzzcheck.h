/*
 * Gives the fuzz targets one check that prints the file, line and text of a false condition to
 * stderr before it aborts.
 */
#pragma once
// A failed property aborts, so that libFuzzer saves the input that broke it.

#include <cstdio>
#include <cstdlib>

// The do/while (false) makes the macro a single statement, usable in an if without braces.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
