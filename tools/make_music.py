#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the menu tune as a MIDI file: "Alle meine Entchen" (a traditional German children's
song, in the public domain), 10 bars at 150 beats a minute = 16 seconds, so that it loops
with the menu's 16-second music timer."""
import struct
import sys

TICKS = 480
C, D, E, F, G, A = 72, 74, 76, 77, 79, 81
# (note, beats) per bar
MELODY = [
    [(C, 1), (D, 1), (E, 1), (F, 1)], [(G, 2), (G, 2)],
    [(A, 1), (A, 1), (A, 1), (A, 1)], [(G, 4)],
    [(A, 1), (A, 1), (A, 1), (A, 1)], [(G, 4)],
    [(F, 1), (F, 1), (F, 1), (F, 1)], [(E, 2), (E, 2)],
    [(D, 1), (D, 1), (D, 1), (D, 1)], [(C, 4)],
]
# bass roots per half bar
CHORDS = ["C", "C", "C", "C", "F", "F", "C", "C", "F", "F", "C", "C", "F", "G", "C", "C", "G", "G", "C", "C"]
ROOT = {"C": 48, "F": 53, "G": 43}
THIRD = {"C": 64, "F": 69, "G": 71}
FIFTH = {"C": 67, "F": 72, "G": 74}


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def track(events):
    """events: (tick, bytes); returns an MTrk chunk."""
    data = b""
    last = 0
    for tick, msg in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 == 0x90)):
        data += vlq(tick - last) + msg
        last = tick
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def note(events, ch, start, length, key, vel):
    events.append((start, bytes([0x90 | ch, key, vel])))
    events.append((start + length, bytes([0x80 | ch, key, 0])))


def main(out):
    tempo = [(0, b"\xff\x51\x03" + (400000).to_bytes(3, "big"))]  # 150 bpm
    mel = [(0, bytes([0xC0, 12])), (0, bytes([0xC1, 73]))]  # marimba doubled by a soft flute
    bass = [(0, bytes([0xC2, 32])), (0, bytes([0xC3, 0]))]  # acoustic bass, piano chords
    drums = []
    t = 0
    for bar in MELODY:
        for key, beats in bar:
            note(mel, 0, t, beats * TICKS - 30, key, 100)
            note(mel, 1, t, beats * TICKS - 30, key, 55)
            t += beats * TICKS
    for i, chord in enumerate(CHORDS):
        start = i * 2 * TICKS
        note(bass, 2, start, 2 * TICKS - 40, ROOT[chord], 90)
        for k in (THIRD[chord] - 12, FIFTH[chord] - 12):
            note(bass, 3, start + TICKS, TICKS - 60, k, 50)
    for beat in range(40):
        note(drums, 9, beat * TICKS, 100, 42, 45)  # closed hi-hat
        if beat % 4 == 0:
            note(drums, 9, beat * TICKS, 100, 36, 60)  # soft kick
    tracks = [track(tempo), track(mel), track(bass), track(drums)]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    with open(out, "wb") as f:
        f.write(header + b"".join(tracks))


if __name__ == "__main__":
    main(sys.argv[1])
