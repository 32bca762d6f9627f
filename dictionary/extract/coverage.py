#!/usr/bin/env python3
"""Measures how much of a real text the bundled dictionary covers: the share
of word tokens found as a headword directly, or through their plural,
feminine or verb base form. The base forms come from the English and Spanish
analysers of the machine-translation data (lt-proc), an independent judge of
inflection. Run by hand (dictionary/README.md):

    coverage.py --sources MERGED_DIR --language en|es TEXT...
"""

import argparse
import collections
import re
import subprocess
import sys

APERTIUM = "/usr/share/apertium/apertium-eng-spa"
ANALYSERS = {"en": "eng-spa.automorf.bin", "es": "spa-eng.automorf.bin"}
WORD = re.compile(r"^[^\W\d_]+(?:['’][^\W\d_]+)*$")


def fold(text):
    return text.lower()


def headwords(path):
    words = set()
    columns = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if columns is None:
                columns = fields
                continue
            words.add(fold(fields[columns.index("Palabra")]))
    return words


def lemmas(analysis):
    """Lemmas of one lt-proc unit's analyses (enclitic pronouns dropped)."""
    found = []
    for a in analysis:
        head = a.split("+")[0]
        tail = ""
        if "#" in head:
            head, tail = head.split("#", 1)
            tail = re.sub(r"<[^>]*>", "", tail)
        lemma = head.split("<")[0] + tail
        tags = re.findall(r"<([^>]*)>", head)
        found.append((lemma, tags))
        if tags[:2] == ["vblex", "pron"] and not lemma.endswith("se"):
            found.append((lemma + "se", tags))
    return found


SPANISH_ENDINGS = ["o", "as", "a", "amos", "áis", "an", "es", "e", "emos", "éis", "en", "imos", "ís",
                   "aba", "abas", "ábamos", "aban", "ía", "ías", "íamos", "ían", "é", "aste", "ó",
                   "amos", "aron", "í", "iste", "ió", "ieron", "ará", "erá", "irá", "ado", "ada",
                   "ados", "adas", "ido", "ida", "idos", "idas", "ando", "iendo", "ad", "ed", "id"]


def guesses(word, language):
    """Base forms proposed by plain suffix rules, for words the analyser does
    not know: plurals, feminines and regular verb forms."""
    out = set()
    if language == "en":
        for suffix, repl in (("ies", "y"), ("es", ""), ("s", ""), ("ied", "y"), ("ed", ""),
                             ("ed", "e"), ("ing", ""), ("ing", "e"), ("er", ""), ("est", "")):
            if word.endswith(suffix) and len(word) > len(suffix) + 2:
                stem = word[: -len(suffix)] + repl
                out.add(stem)
                if len(stem) > 2 and stem[-1] == stem[-2] and not repl:
                    out.add(stem[:-1])
        return out
    for suffix, repl in (("ces", "z"), ("es", ""), ("s", ""), ("a", "o"), ("as", "os"), ("as", "o")):
        if word.endswith(suffix) and len(word) > len(suffix) + 2:
            out.add(word[: -len(suffix)] + repl)
    for ending in SPANISH_ENDINGS:
        if word.endswith(ending) and len(word) > len(ending) + 2:
            stem = word[: -len(ending)]
            out.update(stem + inf for inf in ("ar", "er", "ir"))
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--sources", required=True, help="folder with english.tsv and spanish.tsv")
    p.add_argument("--language", choices=("en", "es"), required=True)
    p.add_argument("--apertium", default=APERTIUM)
    p.add_argument("--unknown", type=int, default=0, help="print the N commonest unknown words")
    p.add_argument("texts", nargs="+")
    args = p.parse_args()

    words = headwords("%s/%s.tsv" % (args.sources, "english" if args.language == "en" else "spanish"))
    text = ""
    for t in args.texts:
        with open(t, encoding="utf-8", errors="replace") as f:
            text += f.read() + "\n"
    # printf conversions (%s, %lu) and command-line options (-v) are not words.
    text = re.sub(r"%[-+ #0-9.*]*[a-zA-Z]+|(?<![\w-])--?[a-zA-Z][-\w]*", " ", text)
    # Characters that mean something in the analyser's stream format.
    text = re.sub(r"([\\^$/\[\]{}<>@])", r"\\\1", text)
    out = subprocess.run(["lt-proc", "%s/%s" % (args.apertium, ANALYSERS[args.language])],
                         input=text, capture_output=True, text=True, check=True).stdout
    counts = collections.Counter()
    unknown = collections.Counter()
    for unit in re.findall(r"\^((?:\\.|[^$\\])*)\$", out):
        parts = re.split(r"(?<!\\)/", unit)
        surface = parts[0].replace("\\", "")
        analyses = [] if parts[1].startswith("*") else lemmas(parts[1:])
        # A multi-word unit of the analyser counts as found when its lemma is a
        # headword; otherwise its words are looked up one by one.
        whole = " " in surface and any(fold(l) in words for l, _ in analyses)
        for token in surface.split():
            if not WORD.match(token):
                continue
            counts["tokens"] += 1
            if whole or fold(token) in words:
                counts["direct"] += 1
                continue
            if " " not in surface and (any(fold(l) in words for l, _ in analyses)
                                       or any(g in words for g in guesses(fold(token), args.language))):
                counts["base form"] += 1
                continue
            unknown[fold(token)] += 1
    total = counts["tokens"] or 1
    found = counts["direct"] + counts["base form"]
    print("%s: %d word tokens; found %d (%.1f%%): %d directly, %d through a base form"
          % (args.language, counts["tokens"], found, 100.0 * found / total,
             counts["direct"], counts["base form"]))
    for w, n in unknown.most_common(args.unknown):
        print("  %6d %s" % (n, w))


if __name__ == "__main__":
    sys.exit(main())
