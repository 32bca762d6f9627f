#!/usr/bin/env python3
"""Conjugation classes of Spanish verbs and irregular-verb codes of English
verbs, as the conjugation library's own tables give them.

The library (formbank32) keeps its classes and irregular verbs in text
tables; its tool `generar_verbos` reads them and answers, per verb, the class
(`--clase`) or the irregular-verb code (`--ingles`). The extraction asks it for
every verb it writes, so that the committed sources hold the very class and
code the library conjugates the verb with, and a change of the library's
tables shows as a diff of the sources.

As a command, it checks source folders against the library and reports every
verb whose class or code differs (the curated core must agree as well):

    verb_classes.py --generar-verbos build/bin/generar_verbos FOLDER...
"""

import argparse
import os
import subprocess
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "formbank32", "data")
VERB = 9
# Verbs per run of the tool, well below any command-line limit.
CHUNK = 1000


class LibraryError(Exception):
    pass


def _ask(generar_verbos, data, option, verbs):
    """The tool's answer lines for `verbs`, split at TAB, one per verb."""
    answers = []
    verbs = list(verbs)
    for start in range(0, len(verbs), CHUNK):
        chunk = verbs[start:start + CHUNK]
        try:
            run = subprocess.run([generar_verbos, "--datos", data, option] + chunk,
                                 capture_output=True, text=True, encoding="utf-8")
        except OSError as e:
            raise LibraryError("cannot run %s: %s" % (generar_verbos, e))
        if run.returncode != 0:
            raise LibraryError("%s failed: %s" % (generar_verbos, run.stderr.strip()))
        lines = run.stdout.splitlines()
        if len(lines) != len(chunk):
            raise LibraryError("%s answered %d lines for %d verbs"
                               % (generar_verbos, len(lines), len(chunk)))
        for verb, line in zip(chunk, lines):
            fields = line.split("\t")
            if fields[0] != verb:
                raise LibraryError("%s answered %r for %r" % (generar_verbos, fields[0], verb))
            answers.append(fields[1:])
    return answers


def spanish_classes(generar_verbos, verbs, data=DATA):
    """{headword: class} for Spanish verb headwords (a phrase is classed by its
    verb: ponerse rojo is poner's 34); None for a headword in which the library
    finds no verb (hay), which then keeps class 0."""
    verbs = sorted(set(verbs))
    answers = _ask(generar_verbos, data, "--clase", verbs)
    return {v: None if a[0] == "-" else int(a[0]) for v, a in zip(verbs, answers)}


def english_codes(generar_verbos, verbs, data=DATA):
    """{headword: (code, homonym)} for English verb headwords: the code of the
    irregular verb of its first word (0 regular) and whether a regular verb
    shares that base (lie: lay or lied), so that an entry of the regular
    sense rightly carries 0."""
    verbs = sorted(set(verbs))
    answers = _ask(generar_verbos, data, "--ingles", verbs)
    return {v: (int(a[0]), a[1] == "1") for v, a in zip(verbs, answers)}


def named_verbs(data=DATA):
    """The Spanish verbs the library's class table names one by one (an
    infinitive and its class on a line of clases-verbos.txt); a verb it only
    classes by its ending is not among them."""
    named = set()
    with open(os.path.join(data, "clases-verbos.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 2 and not line.startswith("#") and fields[1].isdigit():
                named.add(fields[0])
    return named


def expected_class(classes, headword):
    c = classes.get(headword)
    return 0 if c is None else c


def check_row(language, row, classes, codes):
    """A message when the row's class or code is not the library's, else None.
    Empty means 0."""
    if row.get("ParteDeLaOracion") not in (str(VERB), "verb"):
        return None
    headword = row["Palabra"]
    if language == "es":
        given = int(row.get("Numero") or 0)
        wanted = expected_class(classes, headword)
        if given != wanted:
            return "%s: class %d, the library's is %d" % (row["id"], given, wanted)
        return None
    given = int(row.get("RasgoIngles1") or 0)
    code, homonym = codes[headword]
    if given == code or (given == 0 and homonym):
        return None
    return "%s: irregular-verb code %d, the library's is %d%s" % (
        row["id"], given, code, " (or 0 for the regular verb)" if homonym else "")


def _read_tsv(path):
    columns, rows = None, []
    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if columns is None:
                columns = fields
            else:
                rows.append(dict(zip(columns, fields)))
    return rows


def main():
    p = argparse.ArgumentParser(description="Checks the verbs of dictionary source folders "
                                            "against the conjugation library's tables.")
    p.add_argument("--generar-verbos", required=True, help="the built generar_verbos tool")
    p.add_argument("--datos", default=DATA, help="the library's text tables (formbank32/data)")
    p.add_argument("folders", nargs="+")
    args = p.parse_args()
    problems = 0
    try:
        for folder in args.folders:
            for language, name in (("es", "spanish.tsv"), ("en", "english.tsv")):
                path = os.path.join(folder, name)
                if not os.path.exists(path):
                    continue
                rows = [r for r in _read_tsv(path)
                        if r.get("ParteDeLaOracion") in (str(VERB), "verb")]
                words = [r["Palabra"] for r in rows]
                classes = spanish_classes(args.generar_verbos, words, args.datos) \
                    if language == "es" else {}
                codes = english_codes(args.generar_verbos, words, args.datos) \
                    if language == "en" else {}
                for row in rows:
                    message = check_row(language, row, classes, codes)
                    if message:
                        problems += 1
                        print("%s: %s" % (path, message))
    except (LibraryError, OSError, KeyError, ValueError) as e:
        print("verb_classes: %s" % e, file=sys.stderr)
        return 2
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
