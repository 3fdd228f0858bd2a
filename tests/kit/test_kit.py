#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the word-list kit tools/make_word_list.

    test_kit.py KIT rules          the reading rules, and a run without the kit's tools (needs
                                   python3 and Lexikatz's reader)
    test_kit.py KIT make OUTDIR    whole runs on a folder of odd pictures (needs ImageMagick,
                                   espeak-ng and sox; exits 77, skipped, without them). Leaves
                                   OUTDIR/Tiere-Lexikatz for the program's own loading test.
The environment names Lexikatz's reader (LEXIKATZ_READ_LIST), the program's version
(LEXI_VERSION) and a picture of the program's own (LEXI_SAMPLE_JPEG, 250 x 180).
"""
import hashlib
import html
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


def kvtml(entries):
    """A KVTML 2.0 file: English first, German second; entries are (German, image, sound)."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">',
           '<kvtml version="2.0">', " <identifiers>",
           '  <identifier id="0"><name>English</name><locale>en</locale></identifier>',
           '  <identifier id="1"><name>Deutsch</name><locale>de</locale></identifier>', " </identifiers>", " <entries>"]
    for k, (german, image, sound) in enumerate(entries):
        out.append(f'  <entry id="{k}">')
        out.append(f'   <translation id="0"><text>thing {k}</text></translation>')
        media = (f"<image>{html.escape(image)}</image>" if image else "") + \
                (f"<sound>{html.escape(sound)}</sound>" if sound else "")
        out.append(f'   <translation id="1"><text>{html.escape(german)}</text>{media}</translation>')
        out.append("  </entry>")
    out += [" </entries>", "</kvtml>", ""]
    return "\n".join(out).encode("utf-8")


def run_kit(*args, env=None, umask=None):
    def child():
        if umask is not None:
            os.umask(umask)
    done = subprocess.run([sys.executable, KIT, *args], capture_output=True, text=True, timeout=600,
                          env=env, preexec_fn=child)
    return done.returncode, done.stdout + done.stderr


class Rules(unittest.TestCase):
    def setUp(self):
        self.kit = load_kit()
        self.reader = os.environ["LEXIKATZ_READ_LIST"]
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def read(self, name, data):
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(data)
        report = self.kit.Report()
        words = self.kit.read_words(path, report, self.reader)
        return words, report

    def test_lists_in_every_form(self):
        """Each form a teacher has, read by Lexikatz's own reader, gives the same nine words."""
        crlf = "\r\n".join
        cases = [
            ("Tiere.txt", ("\n".join(WORDS) + "\n").encode("utf-8")),
            ("Tiere.txt", crlf(WORDS).encode("cp1252")),
            ("Tiere.tsv", ("Deutsch\tEnglisch\n" + "".join(f"{w}\tanimal {i}\n" for i, w in enumerate(WORDS)))
             .encode("utf-8")),
            ("Tiere.csv", crlf(["Wort;Bedeutung"] + [f'"{w}";"an animal; {i}"' for i, w in enumerate(WORDS)])
             .encode("cp1252")),
            ("Tiere.csv", b"\xef\xbb\xbf" + "\n".join(f'{w},"animal, {i}"' for i, w in enumerate(WORDS))
             .encode("utf-8")),
            ("export.txt", "\n".join(f"{w}\t{i}" for i, w in enumerate(WORDS)).encode("cp1252")),
            ("Tiere.kvtml", kvtml([(w, "", "") for w in WORDS])),
        ]
        for name, data in cases:
            words, report = self.read(name, data)
            self.assertEqual(report.problems, [], name)
            self.assertEqual([w.text for w in words], WORDS, name)

    def test_a_table_keeps_quoted_separators_and_says_what_it_left_out(self):
        data = 'Deutsch;Englisch\r\n"Hallo; Welt";hello\r\n;leer\r\n'.encode("cp1252") + \
            "\r\n".join(WORDS[:8]).encode("cp1252")
        words, report = self.read("Gruesse.csv", data)
        self.assertEqual([w.text for w in words], ["Hallo; Welt"] + WORDS[:8])
        self.assertIn('The first line ("Deutsch ...") is read as the table\'s header', " ".join(report.notes))
        self.assertIn("1 empty line left out.", report.notes)

    def test_kvtml_pictures_and_recordings(self):
        words, report = self.read("Tiere.kvtml", kvtml([(w, f"Bilder/{i}.png", "Ton/a.wav" if i == 0 else "")
                                                        for i, w in enumerate(WORDS)]))
        self.assertEqual(report.problems, [])
        self.assertEqual(words[3].picture, os.path.join(self.dir, "Bilder", "3.png"))
        self.assertEqual(words[0].sound, os.path.join(self.dir, "Ton", "a.wav"))
        self.assertIsNone(words[1].sound)

    def test_bad_lists(self):
        """Refused with the program's own words, naming the line where there is one."""
        laughs = '<?xml version="1.0"?>\n<!DOCTYPE kvtml [\n<!ENTITY a "aaaaaaaaaa">\n' + "".join(
            f'<!ENTITY {chr(98 + i)} "{("&" + chr(97 + i) + ";") * 10}">\n' for i in range(8)) + \
            ']>\n<kvtml version="2.0"><entries><entry><translation id="0"><text>&i;</text></translation></entry>' \
            '</entries></kvtml>\n'
        cases = [
            ("Zeilen.tsv", ('der Hund\tdog\n"die\nKatze"\tcat\n' + "\n".join(WORDS)).encode("utf-8"),
             'Line 2: the word "die" runs on over a line break'),
            ("Lang.csv", (";".join(["x" * 41, "long"]) + "\n" + "\n".join(WORDS)).encode("utf-8"),
             'Line 1: the word "xxxxxxxxxxxxxxxxxxxx\u2026" has more than 40 letters'),
            ("Lang.txt", ("\n".join(WORDS) + "\n" + "W" * 500 + "\n").encode("utf-8"),
             'Line 10: the word "WWWWWWWWWWWWWWWWWWWW\u2026" has more than 40 letters'),
            ("Lachen.kvtml", laughs.encode("utf-8"), "Line 12: the file declares entities"),
            ("Weg.kvtml", kvtml([(w, "../weg.png" if i == 4 else "", "") for i, w in enumerate(WORDS)]),
             'the picture "../weg.png" leaves the list\'s folder'),
            ("Acht.txt", "\n".join(WORDS[:8]).encode("utf-8"), "a word list needs at least 9"),
            ("Bild.txt", bytes(range(256)) * 4, "This is not a text file."),
            ("Viele.txt", "\n".join(f"Wort{i}" for i in range(102)).encode("utf-8"), "a word list holds at most 101"),
            ("Luecken.txt", "\n".join(WORDS[:4] + [""] * 5 + WORDS[4:8]).encode("utf-8"), "a word list needs at least 9"),
            ("Polnisch.txt", ("\n".join(WORDS) + "\nder Łoś\n").encode("utf-8"), 'the character "Ł"'),
        ]
        for name, data, problem in cases:
            words, report = self.read(name, data)
            self.assertIn(problem, " ".join(report.problems), name)

    def test_names_that_fit_a_word(self):
        for word, stem in [("der Bär", "Bär"), ("der Bär", "baer"), ("der Bär", "der_Bär"),
                           ("die Möwe", "MOEWE"), ("das Eichhörnchen", "Eichho\u0308rnchen"),
                           ("die Straße", "strasse"), ("das Café", "cafe"), ("die Eins", "die-eins"),
                           ("der Kater/die Katze", "Kater-die Katze")]:
            self.assertEqual(self.kit.match_key(word), self.kit.match_key(stem), (word, stem))
        self.assertNotEqual(self.kit.match_key("der Hund"), self.kit.match_key("Hunde"))
        # The advice names a file that can exist: no slash in it.
        self.assertEqual(self.kit.key_hint("der Kater/die Katze"), "Kater-die Katze")

    def test_word_file_is_windows_1252(self):
        data = self.kit.word_file_bytes(["der Bär", "Hallo, Welt", "süß"])
        self.assertEqual(data, b"der B\xe4r\r\n\"Hallo, Welt\"\r\ns\xfc\xdf\r\n")

    def test_version_is_the_programs(self):
        status, text = run_kit("--version")
        self.assertEqual((status, text.strip()), (0, f"lexikatz-make-word-list {os.environ['LEXI_VERSION']}"))
        status, text = run_kit("--version", env=dict(os.environ, LEXIKATZ_READ_LIST=""))
        self.assertEqual(status, 1)
        self.assertIn("lexikatz-read-list, is not found", text)

    def test_without_python3(self):
        empty = os.path.join(self.dir, "bin")
        os.mkdir(empty)
        done = subprocess.run(["/bin/sh", KIT, "--version"], capture_output=True, text=True,
                              env=dict(os.environ, PATH=empty), timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertIn("needs python3, which is not installed", done.stderr)

    def test_without_its_tools_for_everyone_to_read(self):
        """No ImageMagick, espeak-ng or sox: the kit says so and still makes a list of words it
        has pictures and recordings for; everything it makes is readable by every user, even
        under a strict umask."""
        base = tempfile.mkdtemp(dir="/tmp")
        self.addCleanup(shutil.rmtree, base)
        os.chmod(base, 0o755)
        program = os.path.join(base, "program")
        for sub in ("Pictures", "Sounds"):
            os.makedirs(os.path.join(program, sub, "hof"))
        words = ["das Schaf", "die Ente", "das Huhn", "die Ziege", "das Schwein", "der Hahn", "die Gans",
                 "das Pferd", "der Esel"]
        with open(os.path.join(program, "words_d.txt"), "wb") as f:
            f.write(("der Bauernhof,hof," + ",".join(words) + "\r\n").encode("cp1252"))
        for i in range(9):
            shutil.copyfile(os.environ["LEXI_SAMPLE_JPEG"], os.path.join(program, "Pictures", "hof", f"hof{i}.jpg"))
            write_wav(os.path.join(program, "Sounds", "hof", f"hof{i}.wav"))
        teacher = os.path.join(base, "Lehrerin")
        os.makedirs(os.path.join(teacher, "Bilder"))
        lst = os.path.join(teacher, "Hof.txt")
        with open(lst, "w", encoding="utf-8") as f:
            f.write("\n".join(words) + "\n")
        no_tools = os.path.join(base, "bin")
        os.mkdir(no_tools)
        env = dict(os.environ, LEXIKATZ_DIR=program, PATH=no_tools)

        status, text = run_kit(lst, os.path.join(teacher, "Bilder"), env=env, umask=0o077)
        self.assertEqual(status, 0, text)
        self.assertIn("Missing tools:\n  - ImageMagick (convert), needed to make the pictures\n"
                      "  - espeak-ng, needed to speak the words that have no recording\n"
                      "  - sox, needed to speak the words that have no recording\n"
                      "  On Debian or Ubuntu: sudo apt install imagemagick espeak-ng sox", text)
        self.assertIn("The list is ready", text)
        out = os.path.join(teacher, "Hof-Lexikatz")
        self.assertEqual(os.stat(out).st_mode & 0o777, 0o755)
        made = sorted(os.listdir(out))
        self.assertEqual(len(made), 1 + 9 + 9 + 1, made)   # the list, pictures, recordings, the record
        for name in made:
            self.assertEqual(os.stat(os.path.join(out, name)).st_mode & 0o777, 0o644, name)
        if os.geteuid() == 0 and shutil.which("runuser"):
            # A pupil's account: reads every file the kit made.
            for name in made:
                done = subprocess.run(["runuser", "-u", "nobody", "--", "cat", os.path.join(out, name)],
                                      capture_output=True, timeout=60)
                self.assertEqual(done.returncode, 0, (name, done.stderr))
        else:
            print("(not root: reading as another user is left out)")

        # A word with a slash: the advice names a picture file that can exist.
        with open(lst, "a", encoding="utf-8") as f:
            f.write("der Kater/die Katze\n")
        status, text = run_kit(lst, os.path.join(teacher, "Bilder"), env=env)
        self.assertEqual(status, 1, text)
        self.assertIn('No picture for "der Kater/die Katze" (word 10): put a picture named "Kater-die Katze" '
                      "(.png or .jpg)", text)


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

    def test_kvtml_and_table(self):
        """A KVTML list brings its own pictures and recordings; a table from a spreadsheet gives
        the same list as a text file; a word with a slash takes a picture named with a hyphen."""
        base = os.path.join(OUTDIR, "forms")
        shutil.rmtree(base, ignore_errors=True)
        os.makedirs(os.path.join(base, "Bilder"))
        os.makedirs(os.path.join(base, "Ton"))
        folder = os.path.join(base, "Ordner")
        os.makedirs(folder)
        entries = []
        for i, word in enumerate(WORDS[:8]):
            write_png(os.path.join(base, "Bilder", f"bild {i}.png"), 120 + i, 90, (30 * i, 90, 200))
            entries.append((word, f"Bilder/bild {i}.png", "Ton/baer.wav" if i == 0 else ""))
        write_wav(os.path.join(base, "Ton", "baer.wav"))
        entries.append(("der Kater/die Katze", "", ""))
        write_png(os.path.join(folder, "Kater-die Katze.png"), 60, 60, (250, 10, 10))
        lst = os.path.join(base, "Zoo.kvtml")
        with open(lst, "wb") as f:
            f.write(kvtml(entries))
        status, text = self.run_kit(lst, folder)
        self.assertEqual(status, 0, text)
        self.assertIn("(a KVTML file, XML)", text)
        out = os.path.join(base, "Zoo-Lexikatz")
        with open(os.path.join(out, "Zoo.txt"), "rb") as f:
            self.assertEqual(f.read(), ("\r\n".join(WORDS[:8] + ["der Kater/die Katze"]) + "\r\n").encode("cp1252"))
        kit = load_kit()
        for k in range(9):
            self.assertEqual(kit.jpeg_size(os.path.join(out, f"Zoo{k}.jpg")), (250, 180), k)
        with wave.open(os.path.join(out, "Zoo0.wav")) as w:   # the list's own 0.2 s recording
            self.assertEqual((w.getframerate(), w.getnframes()), (22050, 4410))

        table = os.path.join(base, "Tiere.tsv")
        with open(table, "wb") as f:
            f.write(("Deutsch\tEnglisch\r\n" + "".join(f"{w}\tanimal\r\n" for w in WORDS)).encode("cp1252"))
        pics = os.path.join(base, "Tierbilder")
        os.makedirs(pics)
        for i, (name, w, h) in enumerate(PICTURES):
            write_png(os.path.join(pics, name), w, h, (200, 30 * i, 40))
        status, text = self.run_kit(table, pics)
        self.assertEqual(status, 0, text)
        with open(os.path.join(base, "Tiere-Lexikatz", "Tiere.txt"), "rb") as f:
            self.assertEqual(f.read(), ("\r\n".join(WORDS) + "\r\n").encode("cp1252"))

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
