// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a Qt application for the picture readers, the program's messages
// counted instead of shown, a random source that repeats itself run after run, small pictures to
// stand in for a program folder's, and the check that stops a run when a rule is broken.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Once, before the first input.
void init(int* argc, char*** argv);
// Messages the program has shown (ui::warn) since the start.
int messageCount();
QString lastMessage();
// Starts the random source afresh, so that an input always plays out the same way.
void resetRandom();
// A folder that lives as long as the fuzzer; its path ends with "/".
QString scratchDir(const char* name);
// Writes a small valid JPEG picture.
void writePicture(const QString& path);

[[noreturn]] void fail(const char* file, int line, const char* what, const QString& detail = QString());

} // namespace fuzz

#define FUZZ_CHECK(cond, detail)                                                                        \
    do {                                                                                                \
        if (!(cond))                                                                                    \
            fuzz::fail(__FILE__, __LINE__, #cond, detail);                                              \
    } while (0)

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
