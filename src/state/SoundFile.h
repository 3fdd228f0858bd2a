// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a recording may be before it is played.
#include <QtGlobal>

// The largest recording played: ten seconds of 48 kHz 16-bit stereo (1.9 MB) and a little over.
// The longest spoken word takes under two seconds; the sound system holds a whole recording in
// memory, so a larger file (a song, an hour of talk) is silence instead.
constexpr qint64 MaxRecordingBytes = 2 * 1024 * 1024;
