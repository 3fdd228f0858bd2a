#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the word-list kit tools/make_word_list.

    test_kit.py KIT rules          the reading rules (needs only python3)
    test_kit.py KIT make OUTDIR    whole runs on a folder of odd pictures (needs ImageMagick,
                                   espeak-ng and sox; exits 77, skipped, without them). Leaves
                                   OUTDIR/Tiere-Lexikatz for the program's own loading test.
"""
import hashlib
import importlib.machinery
import importlib.util
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import zlib

KIT = None
OUTDIR = None
WORDS = ["der Bär", "die Möwe", "das Eichhörnchen", "der Löwe", "die Kuh", "der Fuchs", "die Maus",
         "der Igel", "das Schaf"]
# Nine pictures of odd sizes, named as a teacher might: capitals, articles, ae for ä, NFD letters.
PICTURES = [("Bär.png", 333, 77), ("moewe.PNG", 40, 300), ("Eichho\u0308rnchen.png", 1024, 768),
            ("der Löwe.png", 17, 17), ("KUH.png", 251, 181), ("fuchs.png", 600, 601),
            ("Maus.png", 3000, 90), ("igel.png", 90, 400), ("das_Schaf.png", 500, 120)]


def load_kit():
    loader = importlib.machinery.SourceFileLoader("make_word_list", KIT)
    spec = importlib.util.spec_from_loader("make_word_list", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def write_png(path, w, h, colour, alpha=False):
    rows = []
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            edge = x < 2 or y < 2 or x >= w - 2 or y >= h - 2
            r, g, b = (0, 0, 0) if edge else colour
            a = 255 if not alpha or (x + y) % 3 else 0
            row += bytes([r, g, b, a])
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def write_wav(path, seconds=0.2, rate=8000):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"\x10\x00\xf0\xff" * int(seconds * rate / 2))


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class Rules(unittest.TestCase):
    def setUp(self):
        self.kit = load_kit()

    def test_fields_as_the_program_reads_them(self):
        cases = [
            ("der Hund\ndie Katze\n", ["der Hund", "die Katze"]),
            ("der Hund\r\ndie Katze", ["der Hund", "die Katze"]),
            ("  der Hund  ,die Katze\r", ["der Hund", "die Katze"]),
            ('"Hallo, Welt" trailing,x', ["Hallo, Welt", "x"]),
            ("a\n\nb\n", ["a", "", "b"]),
            ("a,,b", ["a", "", "b"]),
        ]
        for text, fields in cases:
            self.assertEqual(self.kit.read_fields(text), fields, text)

    def test_character_sets(self):
        word = "die Möwe"
        for data, name in [(word.encode("utf-8"), "UTF-8"), (b"\xef\xbb\xbf" + word.encode("utf-8"), "UTF-8"),
                           (word.encode("utf-16"), "UTF-16"), (word.encode("cp1252"), "Windows-1252")]:
            self.assertEqual(self.kit.decode_list(data), (word, name))
        self.assertIsNone(self.kit.decode_list(b"\x81\x8d\x8f")[0])

    def test_word_file_is_windows_1252(self):
        data = self.kit.word_file_bytes(["der Bär", "Hallo, Welt", "süß"])
        self.assertEqual(data, b"der B\xe4r\r\n\"Hallo, Welt\"\r\ns\xfc\xdf\r\n")

    def test_names_that_fit_a_word(self):
        for word, stem in [("der Bär", "Bär"), ("der Bär", "baer"), ("der Bär", "der_Bär"),
                           ("die Möwe", "MOEWE"), ("das Eichhörnchen", "Eichho\u0308rnchen"),
                           ("die Straße", "strasse"), ("das Café", "cafe"), ("die Eins", "die-eins")]:
            self.assertEqual(self.kit.match_key(word), self.kit.match_key(stem), (word, stem))
        self.assertNotEqual(self.kit.match_key("der Hund"), self.kit.match_key("Hunde"))

    def test_list_problems(self):
        with tempfile.TemporaryDirectory() as d:
            def problems(words, encoding="utf-8"):
                path = os.path.join(d, "L.txt")
                with open(path, "w", encoding=encoding, newline="") as f:
                    f.write("\n".join(words) + "\n")
                report = self.kit.Report()
                self.kit.read_words(path, report)
                return " ".join(report.problems)

            self.assertEqual(problems(WORDS), "")
            self.assertEqual(problems(WORDS, "cp1252"), "")
            self.assertIn("at least 9", problems(WORDS[:8]))
            self.assertIn("at most 101", problems([f"Wort{i}" for i in range(102)]))
            self.assertEqual(problems([f"Wort{i}" for i in range(101)]), "")
            self.assertIn('"Ł"', problems(WORDS + ["der Łoś"]))
            # Empty lines are left out and do not count towards the nine.
            self.assertIn("at least 9", problems(WORDS[:4] + [""] * 5 + WORDS[4:8]))


class Make(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A small program folder whose own words the kit reuses: a recording of "das Schaf" and a
        # picture of "die Ente".
        cls.program = os.path.join(OUTDIR, "program")
        shutil.rmtree(cls.program, ignore_errors=True)
        os.makedirs(os.path.join(cls.program, "Sounds", "hof"))
        os.makedirs(os.path.join(cls.program, "Pictures", "hof"))
        with open(os.path.join(cls.program, "words_d.txt"), "wb") as f:
            f.write("der Bauernhof,hof,das Schaf,die Ente,das Huhn,die Ziege,das Schwein,der Hahn,"
                    "die Gans,das Pferd,der Esel\r\n".encode("cp1252"))
        write_wav(os.path.join(cls.program, "Sounds", "hof", "hof0.wav"), seconds=0.3, rate=22050)
        subprocess.run(["convert", "-size", "250x180", "xc:orange", os.path.join(cls.program, "Pictures", "hof",
                                                                               "hof1.jpg")], check=True)

    def run_kit(self, *args):
        env = dict(os.environ, LEXIKATZ_DIR=self.program)
        done = subprocess.run([sys.executable, KIT, *args], capture_output=True, text=True, timeout=600, env=env)
        return done.returncode, done.stdout + done.stderr

    def test_a_whole_list(self):
        base = os.path.join(OUTDIR, "teacher")
        shutil.rmtree(base, ignore_errors=True)
        shutil.rmtree(os.path.join(OUTDIR, "Tiere-Lexikatz"), ignore_errors=True)
        pics = os.path.join(base, "Bilder")
        os.makedirs(pics)
        for i, (name, w, h) in enumerate(PICTURES):
            write_png(os.path.join(pics, name), w, h, (40 + 20 * i, 200 - 15 * i, 90), alpha=(i == 0))
        write_wav(os.path.join(pics, "Kuh.wav"))        # the teacher's own recording of "die Kuh"
        write_png(os.path.join(pics, "Elefant.png"), 30, 30, (9, 9, 9))   # fits no word
        lst = os.path.join(base, "Tiere.txt")
        with open(lst, "w", encoding="utf-8") as f:
            f.write("\n".join(WORDS[:3]) + "\n\n" + "\n".join(WORDS[3:]) + "\n")
        out = os.path.join(OUTDIR, "Tiere-Lexikatz")
        os.makedirs(out)
        write_wav(os.path.join(out, "Tiere2.wav"))      # recorded by the teacher for the list
        own = digest(os.path.join(out, "Tiere2.wav"))

        status, text = self.run_kit(lst, pics, out)
        self.assertEqual(status, 0, text)
        self.assertIn("The list is ready", text)
        self.assertIn("Elefant.png is not used", text)
        with open(os.path.join(out, "Tiere.txt"), "rb") as f:
            self.assertEqual(f.read(), ("\r\n".join(WORDS) + "\r\n").encode("cp1252"))
        kit = load_kit()
        for k in range(9):
            self.assertEqual(kit.jpeg_size(os.path.join(out, f"Tiere{k}.jpg")), (250, 180), k)
            with wave.open(os.path.join(out, f"Tiere{k}.wav")) as w:
                if k == 2:
                    continue
                self.assertEqual((w.getframerate(), w.getnchannels(), w.getsampwidth()), (22050, 1, 2))
                if k == 4:    # the teacher's Kuh.wav of 0.2 s, in the built-in words' format
                    self.assertEqual(w.getnframes(), 4410)
                elif k == 8:  # the program's own "das Schaf"
                    self.assertEqual(w.getnframes(), 6614)
                else:         # spoken by espeak-ng
                    self.assertGreater(w.getnframes(), 22050 // 4, k)
        self.assertEqual(digest(os.path.join(out, "Tiere2.wav")), own)
        self.assertEqual(digest(os.path.join(out, "Tiere8.wav")),
                         digest(os.path.join(self.program, "Sounds", "hof", "hof0.wav")))
        pictures = {k: digest(os.path.join(out, f"Tiere{k}.jpg")) for k in range(9)}

        # Again: nothing is made twice.
        status, text = self.run_kit(lst, pics, out)
        self.assertEqual(status, 0, text)
        self.assertIn("Pictures: 0 made, 0 from Lexikatz, 9 already made", text)
        self.assertIn("0 spoken by espeak-ng", text)

        # The first two words change places: the kit's pictures follow their words, the
        # teacher's recording stays where the teacher put it.
        reordered = [WORDS[1], WORDS[0]] + WORDS[2:]
        with open(lst, "w", encoding="utf-8") as f:
            f.write("\n".join(reordered) + "\n")
        status, text = self.run_kit(lst, pics, out)
        self.assertEqual(status, 0, text)
        self.assertEqual(digest(os.path.join(out, "Tiere0.jpg")), pictures[1])
        self.assertEqual(digest(os.path.join(out, "Tiere1.jpg")), pictures[0])
        self.assertEqual(digest(os.path.join(out, "Tiere2.wav")), own)
        with open(lst, "w", encoding="utf-8") as f:
            f.write("\n".join(WORDS) + "\n")
        self.assertEqual(self.run_kit(lst, pics, out)[0], 0)

    def test_what_is_missing_or_wrong(self):
        base = os.path.join(OUTDIR, "wrong")
        shutil.rmtree(base, ignore_errors=True)
        pics = os.path.join(base, "Bilder")
        os.makedirs(pics)
        for i, (name, w, h) in enumerate(PICTURES[:8]):
            write_png(os.path.join(pics, name), w, h, (200, 100, 50))
        with open(os.path.join(pics, "Schaf.png"), "wb") as f:
            f.write(b"this is no picture")
        lst = os.path.join(base, "Zoo.txt")
        with open(lst, "w", encoding="cp1252") as f:
            f.write("\r\n".join(WORDS + ["die Ente", "der Dachs"]) + "\r\n")
        out = os.path.join(base, "out")
        os.makedirs(out)
        with open(os.path.join(out, "Zoo3.jpg"), "wb") as f:
            f.write(b"the teacher's own file")
        status, text = self.run_kit(lst, pics, out)
        self.assertEqual(status, 1, text)
        self.assertIn("NOT ready", text)
        self.assertIn('No picture for "der Dachs" (word 11)', text)
        # "die Ente" has the program's own picture.
        self.assertEqual(digest(os.path.join(out, "Zoo9.jpg")),
                         digest(os.path.join(self.program, "Pictures", "hof", "hof1.jpg")))
        self.assertIn("Schaf.png (for \"das Schaf\") cannot be read as a picture", text)
        self.assertIn("Zoo3.jpg (for \"der Löwe\") is your own file, and it is no JPEG picture", text)
        with open(os.path.join(out, "Zoo3.jpg"), "rb") as f:
            self.assertEqual(f.read(), b"the teacher's own file")
        self.assertFalse(os.path.exists(os.path.join(out, "Zoo10.jpg")))
        # The teacher's own list is never written over.
        status, text = self.run_kit(lst, pics, base)
        self.assertEqual(status, 1, text)
        self.assertIn("holds your own list", text)
        with open(lst, "rb") as f:
            self.assertIn(b"die Ente", f.read())


if __name__ == "__main__":
    KIT = sys.argv[1]
    mode = sys.argv[2]
    if mode == "make":
        OUTDIR = os.path.abspath(sys.argv[3])
        os.makedirs(OUTDIR, exist_ok=True)
        missing = [t for t in ("convert", "espeak-ng", "sox") if not shutil.which(t)]
        if missing:
            print("skipped: the kit's tools are not installed:", " ".join(missing))
            sys.exit(77)
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(Rules if mode == "rules" else Make)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
