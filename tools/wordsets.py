#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads tools/manifest.txt, checks it and writes what the other generator steps need.

    wordsets.py check                  check the manifest only
    wordsets.py words OUT              write the word-set file (Windows-1252)
    wordsets.py jobs DATA OUTDIR       write picture and speech job lists for DATA
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(HERE, "manifest.txt")

# The chooser's titles by index; the word-set file is keyed by them, so a typo here
# would leave a topic without words. Kept in step with src/wordsets/TopicCatalogue.
TITLES = [
    "Adjektive (1)", "Adjektive (2)", "Adjektive (3)", "Berufe (1)", "Sport (2)",
    "die Musik (Orchester)", "Besitztümer", "die Zahlen 10 bis 18", "Werkzeuge", "Das Wetter",
    "die Zahlen 1 bis 9", "das Auto", "Blumen", "Obst (1)", "Berufe (5)",
    "das Reisen", "Obst (2)", "Berufe (2)", "die Familie", "die Farben",
    "Formen", "die Landschaft", "Freizeit (2)", "der Garten", "der Körper",
    "Gemüse (1)", "der Tag", "Gebäude", "Imbisse", "Haustiere",
    "das Jahr", "Junge Tiere", "das Kinderzimmer", "das Büro", "Richtungen",
    "das Haus (draußen)", "das Haus (drinnen)", "Krankheit", "die Küche", "Länder",
    "Möbel", "die Monate", "die Musik (Band)", "Berufe (4)", "Kleider (1)",
    "Kleider (2)", "Kleider (3)", "Kleider und mehr", "der Kopf", "Berufe (3)",
    "das Badezimmer", "Behälter", "Sport (1)", "das Essen", "der Computer",
    "das Haus (Utensilien 2)", "Freizeit (1)", "das Haus (Utensilien 1)", "Fahrzeuge", "der Schrecken",
    "die Schule", "die Schulfächer", "Gemüse (2)", "der Bauernhof", "Positionen",
    "Verben (1)", "die Zahlen 20 bis 100", "Geschäfte", "Getränke", "Verben (2)",
    "Verben (3)", "Verben (zu Hause)", "Verben (Spielen)", "Vögel", "Verkehrsmittel",
    "der Tisch", "der Zoo (1)", "der Zoo (2)",
]

ARTICLES = ("der ", "die ", "das ")


class Topic:
    def __init__(self, index, title, folder, tip):
        self.index, self.title, self.folder, self.tip = index, title, folder, tip
        self.words = []  # (german, english, picture, spoken)


def load():
    topics = []
    with open(MANIFEST, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = [p.strip() for p in line.split("|")]
            if line.startswith("=="):
                parts[0] = parts[0][2:].strip()
                if len(parts) != 4:
                    sys.exit(f"manifest.txt:{lineno}: a topic line needs index | title | folder | tip")
                topics.append(Topic(int(parts[0]), parts[1], parts[2], parts[3]))
            else:
                if len(parts) not in (3, 4) or not topics:
                    sys.exit(f"manifest.txt:{lineno}: a word line needs german | english | picture [| spoken]")
                if len(parts) == 3:
                    parts.append("")
                topics[-1].words.append(tuple(parts))
    return topics


def check(topics):
    problems = []
    by_index = {}
    folders = set()
    pictures = {}  # recipe without its background -> (topic, word)
    for t in topics:
        if t.index in by_index:
            problems.append(f"topic {t.index} appears twice")
        by_index[t.index] = t
        if not 0 <= t.index < len(TITLES) or TITLES[t.index] != t.title:
            problems.append(f"topic {t.index}: title {t.title!r} is not the catalogue's")
        if not re.fullmatch(r"[a-z][a-z0-9]*", t.folder):
            problems.append(f"topic {t.index}: folder {t.folder!r} must be lower-case ASCII")
        if t.folder in folders:
            problems.append(f"topic {t.index}: folder {t.folder!r} used twice")
        folders.add(t.folder)
        if len(t.words) != 9:
            problems.append(f"topic {t.index}: {len(t.words)} words instead of 9")
        seen = set()
        for german, english, picture, spoken in t.words:
            if german.lower() in seen:
                problems.append(f"topic {t.index}: {german!r} twice")
            seen.add(german.lower())
            if len(german) > 22:
                problems.append(f"topic {t.index}: {german!r} is longer than 22 characters")
            if '"' in german:
                problems.append(f"topic {t.index}: {german!r} holds a double quote")
            try:
                german.encode("cp1252")
            except UnicodeEncodeError:
                problems.append(f"topic {t.index}: {german!r} has no Windows-1252 form")
            if not picture:
                problems.append(f"topic {t.index}: {german!r} has no picture")
            if spoken and (spoken.count("[[") != spoken.count("]]") or "\t" in spoken):
                problems.append(f"topic {t.index}: {german!r} has an unbalanced spoken form {spoken!r}")
            # The same picture for two different words teaches one of them wrongly.
            key = " ".join(tok for tok in picture.split() if not tok.startswith("bg="))
            other = pictures.get(key)
            if other and other[1] != german:
                problems.append(f"topic {t.index}: {german!r} has the picture of {other[1]!r} (topic {other[0]})")
            pictures.setdefault(key, (t.index, german))
            # A noun without its article is the commonest slip: nouns start with a capital.
            first = german.split(" ")[0]
            if first[:1].isupper() and t.index != 39:
                problems.append(f"topic {t.index}: {german!r} looks like a noun without article")
    missing = sorted(set(range(len(TITLES))) - set(by_index))
    if missing:
        problems.append(f"topics missing: {missing}")
    return problems


def field(text):
    return f'"{text}"' if "," in text else text


def write_words(topics, out):
    lines = []
    for t in sorted(topics, key=lambda t: t.index):
        lines.append(",".join([field(t.title), t.folder] + [field(w[0]) for w in t.words]))
    with open(out, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def write_jobs(topics, data, outdir):
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(outdir, "pictures.tsv"), "w", encoding="utf-8") as pics, \
         open(os.path.join(outdir, "speech.tsv"), "w", encoding="utf-8") as speech, \
         open(os.path.join(outdir, "sheet.tsv"), "w", encoding="utf-8") as sheet:
        for t in sorted(topics, key=lambda t: t.index):
            for n, (german, english, picture, spoken) in enumerate(t.words):
                jpg = os.path.join(data, "Pictures", t.folder, f"{t.folder}{n}.jpg")
                wav = os.path.join(data, "Sounds", t.folder, f"{t.folder}{n}.wav")
                pics.write(f"{jpg}\t{t.index}\t{picture}\n")
                # The spoken form, where there is one, mends the voice's stress or sounds.
                speech.write(f"{wav}\t{spoken or german}\n")
                sheet.write(f"{jpg}\t{t.index:02d} {t.title}\t{german}\t{english}\t{spoken}\t{t.folder}\n")


def main():
    topics = load()
    problems = check(topics)
    if problems:
        sys.exit("manifest.txt:\n  " + "\n  ".join(problems))
    cmd = sys.argv[1] if len(sys.argv) > 1 else "check"
    if cmd == "words":
        write_words(topics, sys.argv[2])
    elif cmd == "jobs":
        write_jobs(topics, sys.argv[2], sys.argv[3])
    elif cmd != "check":
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
