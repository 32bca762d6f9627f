#!/usr/bin/env python3
"""Merges several folders of dictionary sources (SOURCES.md) into one folder
for the builder: the bundled dictionary is the extracted lexicon
(dictionary/sources) with the curated core (dictionary/core) laid over it.

    merge_sources.py --out DIR FOLDER [FOLDER ...]

Later folders win:
- entries (english.tsv, spanish.tsv): a row replaces the earlier row with the
  same id; columns are the union of all folders' columns;
- translations: when a later folder gives translations of an entry in one
  direction, they come first, in its order, followed by the earlier folders'
  translations of that entry that it does not repeat (a curated entry sets its
  first translations and keeps the rest); remove.tsv drops what is wrong;
- remove.tsv (columns `language` = en/es and `id`): drops earlier entries and
  every translation that names them; it is read, never written out;
- the other tables merge by their key (fields by code, irregular forms by
  their two forms, idioms by language, phrase and chain, combinations by id,
  database by key); noconj.tsv and similars.tsv are unions.

A row may leave out trailing columns, which are then empty.

Every output file is written, with its header, even when it has no rows, so
that the build knows its outputs in advance. The output depends only on the
input files: rows keep their folder order, entries are sorted by id.
"""

import argparse
import collections
import os
import sys

ENTRY_FILES = {"en": "english.tsv", "es": "spanish.tsv"}
# Key columns of the tables merged row by row; None: plain union.
TABLES = {
    "fields.tsv": (["code", "English", "Spanish"], ["code"]),
    "irregular.tsv": (["FirstForm", "SecondForm", "base"], ["FirstForm", "SecondForm"]),
    "idioms.tsv": (["language", "phrase", "chain", "head"], ["language", "phrase", "chain"]),
    "combinations.tsv": (["id", "list1", "list2", "FlagA", "FlagB"], ["id"]),
    "database.tsv": (["key", "value"], ["key"]),
    "noconj.tsv": (["word"], None),
    "similars.tsv": (["kind", "key", "value"], None),
}


class SourceError(Exception):
    pass


def read_tsv(path):
    """(columns, rows as dicts with their line numbers)."""
    columns, rows = None, []
    with open(path, encoding="utf-8-sig") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if columns is None:
                columns = fields
                continue
            # Trailing columns may be left out (empty), so that a column
            # added to a hand-kept file does not touch its older rows.
            if len(fields) > len(columns):
                raise SourceError("%s:%d: %d fields, the header has %d"
                                  % (path, number, len(fields), len(columns)))
            fields += [""] * (len(columns) - len(fields))
            rows.append(dict(zip(columns, fields)))
    return columns or [], rows


def write_tsv(path, columns, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(columns) + "\n")
        for row in rows:
            f.write("\t".join(row.get(c, "") for c in columns) + "\n")


# British spellings and their American forms. A form is added only where the
# lexicon has no entry of that headword, so a real word is never shadowed.
OUR_ENDINGS = ("", "ite", "ites", "able", "ably", "ful", "less", "ed", "ing", "ist",
               "ists", "hood", "hoods", "er", "ers")
OUR_KEEP = {"tour", "pour", "four", "hour", "your", "flour", "sour", "detour", "contour",
            "devour", "amour", "velour", "paramour", "troubadour", "scour", "dour",
            "glamour", "lour", "our"}
ISE_ENDINGS = ("ise", "ised", "ises", "ising", "isation", "isations", "isational", "iser", "isers",
               "yse", "ysed", "yses", "ysing")
ISE_KEEP = {"advertise", "advise", "arise", "chastise", "circumcise", "comprise",
            "compromise", "concise", "demise", "despise", "devise", "disguise",
            "enterprise", "excise", "exercise", "expertise", "franchise", "improvise",
            "incise", "merchandise", "otherwise", "precise", "premise", "promise",
            "revise", "supervise", "surmise", "surprise", "televise", "treatise",
            "likewise", "clockwise", "paradise", "reprise", "apprise", "raise",
            "praise", "noise", "poise", "anise", "cruise", "bruise", "guise", "wise",
            "rise", "valise", "porpoise", "tortoise", "turquoise", "appraise", "uprise",
            "upraise", "imprecise", "chaise", "marquise", "mayonnaise", "edgewise",
            "practise"}
AMERICAN_WORDS = {"grey": "gray", "defence": "defense", "offence": "offense",
                  "licence": "license", "pretence": "pretense", "plough": "plow",
                  "aluminium": "aluminum", "jewellery": "jewelry", "mould": "mold",
                  "moustache": "mustache", "pyjamas": "pajamas", "sceptic": "skeptic",
                  "sceptical": "skeptical", "manoeuvre": "maneuver",
                  "encyclopaedia": "encyclopedia", "paediatric": "pediatric",
                  "anaemia": "anemia", "oestrogen": "estrogen", "artefact": "artifact",
                  "enrol": "enroll", "enrolment": "enrollment", "fulfil": "fulfill",
                  "fulfilment": "fulfillment", "instil": "instill", "distil": "distill",
                  "enthral": "enthrall", "appal": "appall", "skilful": "skillful",
                  "wilful": "willful"}
# The lexicon's few American headwords and their British forms: the -our
# nouns by name (an -or ending alone says nothing: "doctor", "motor"), the
# -ize family by its ending.
BRITISH_OUR = {"tumor", "humor", "rumor", "vapor", "labor", "neighbor", "behavior", "color",
               "honor", "favor", "flavor", "odor", "harbor", "savior", "valor", "vigor",
               "rigor", "armor", "endeavor", "clamor", "fervor", "parlor", "splendor",
               "candor", "ardor"}
IZE_ENDINGS = ("ize", "ized", "izes", "izing", "ization", "izations", "izational", "izer",
               "izers")
IZE_KEEP = {"size", "seize", "prize", "capsize", "maize", "baize", "assize", "oversize",
            "undersize", "downsize", "upsize", "outsize", "resize"}


# The Greek "ae" and "oe" that American spelling writes "e", by the stems
# they stand in (palaeontology: paleontology, oesophagus: esophagus); "oe"
# stems only at the start of the word ("shoestring").
AE_OE_STEMS = (("palae", "pale"), ("haem", "hem"), ("anaes", "anes"), ("paed", "ped"),
               ("foet", "fet"), ("kaem", "kem"), ("rrhoea", "rrhea"), ("pnoea", "pnea"),
               ("opaed", "oped"))
AE_OE_STARTS = (("oesoph", "esoph"), ("oestr", "estr"))


def american_spelling(word):
    """The American form of a British spelling, or None."""
    if word in AMERICAN_WORDS:
        return AMERICAN_WORDS[word]
    if not word.isalpha() or not word.islower():
        return None
    for british, american in AE_OE_STEMS:
        if british in word:
            return word.replace(british, american)
    for british, american in AE_OE_STARTS:
        if word.startswith(british):
            return american + word[len(british):]
    for ending in OUR_ENDINGS:
        stem = word[:len(word) - len(ending)] if ending else word
        if ending and not word.endswith(ending):
            continue
        if stem.endswith("our") and len(stem) >= 5 and stem not in OUR_KEEP and \
                not any(stem.endswith(k) for k in ("tour", "pour", "four", "hour", "flour")):
            return stem[:-2] + "r" + ending
    for ending in ISE_ENDINGS:
        if word.endswith(ending) and len(word) - len(ending) >= 3:
            base = word[:len(word) - len(ending)] + ending[0] + "se"
            if base in ISE_KEEP:
                return None
            return word[:len(word) - len(ending)] + ending[0] + "z" + ending[2:]
    if len(word) >= 5 and word[-2:] == "re" and word[-3] in "tb":
        return word[:-2] + "er"
    if len(word) >= 6 and word.endswith("ogue"):
        return word[:-2]
    return None


def british_spelling(word):
    """The British form of an American spelling, or None."""
    if word in BRITISH_OUR:
        return word[:-2] + "our"
    if not word.isalpha() or not word.islower():
        return None
    for ending in IZE_ENDINGS:
        if word.endswith(ending) and len(word) - len(ending) >= 3:
            stem = word[:len(word) - len(ending)]
            if stem + "ize" in IZE_KEEP:
                return None
            return stem + "is" + ending[2:]
    return None


def spelling_variant(word):
    """The other spelling of a British or American headword, or None."""
    return american_spelling(word) or british_spelling(word)


def add_spelling_variants(english, links):
    """Adds the American spelling of every one-word British headword as an
    entry of its own, with the headword's codes and its English-to-Spanish
    translations; the Spanish-to-English side keeps the headword's spelling."""
    headwords = {row["Palabra"] for row in english.values()}
    added = []
    for ident, row in english.items():
        word = row["Palabra"]
        variant = spelling_variant(word)
        if not variant or variant in headwords or not ident.startswith(word + "#"):
            continue
        new_ident = variant + ident[len(word):]
        if new_ident in english:
            continue
        copy = dict(row)
        copy["id"] = new_ident
        copy["Palabra"] = variant
        if "MejorSinonimo" in copy:
            copy["MejorSinonimo"] = ""
        added.append((new_ident, copy, ident))
    for new_ident, copy, ident in added:
        english[new_ident] = copy
        if ident in links:
            links[new_ident] = list(links[ident])
    return len(added)


def merge(folders, out):
    entries = {"en": collections.OrderedDict(), "es": collections.OrderedDict()}
    entry_columns = {"en": ["id", "Palabra", "ParteDeLaOracion"],
                     "es": ["id", "Palabra", "ParteDeLaOracion"]}
    # Translations per (direction, entry id): the list of the other side's ids.
    links = {"en-es": collections.OrderedDict(), "es-en": collections.OrderedDict()}
    tables = {name: collections.OrderedDict() for name in TABLES}

    for folder in folders:
        if not os.path.isdir(folder):
            raise SourceError("%s: no such folder" % folder)
        path = os.path.join(folder, "remove.tsv")
        if os.path.exists(path):
            _, rows = read_tsv(path)
            for row in rows:
                language, ident = row.get("language"), row.get("id")
                if language not in entries:
                    raise SourceError("%s: language must be en or es, not %r" % (path, language))
                entries[language].pop(ident, None)
        given = {"en-es": collections.OrderedDict(), "es-en": collections.OrderedDict()}
        path = os.path.join(folder, "translations.tsv")
        if os.path.exists(path):
            _, rows = read_tsv(path)
            for row in rows:
                direction = row.get("direction")
                if direction not in ("en-es", "es-en", "both"):
                    raise SourceError("%s: unknown direction %r" % (path, direction))
                if direction in ("en-es", "both"):
                    given["en-es"].setdefault(row["english"], []).append(row["spanish"])
                if direction in ("es-en", "both"):
                    given["es-en"].setdefault(row["spanish"], []).append(row["english"])
        for language, name in ENTRY_FILES.items():
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                continue
            columns, rows = read_tsv(path)
            for c in columns:
                if c not in entry_columns[language]:
                    entry_columns[language].append(c)
            for row in rows:
                entries[language][row["id"]] = row
        if given["en-es"] or given["es-en"]:
            for direction in given:
                for ident, targets in given[direction].items():
                    earlier = links[direction].get(ident, [])
                    links[direction][ident] = targets + [t for t in earlier if t not in targets]
        for name, (columns, key) in TABLES.items():
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                continue
            _, rows = read_tsv(path)
            for row in rows:
                k = tuple(row.get(c, "") for c in (key or columns))
                tables[name][k] = row

    variants = add_spelling_variants(entries["en"], links["en-es"])
    print("English spelling variants added: %d" % variants)

    os.makedirs(out, exist_ok=True)
    for language, name in ENTRY_FILES.items():
        rows = [entries[language][i] for i in sorted(entries[language])]
        write_tsv(os.path.join(out, name), entry_columns[language], rows)

    # A translation survives when both of its entries do; a pair is written
    # once per direction in the order of its entry's list.
    translation_rows = []
    for direction, source, target in (("en-es", "en", "es"), ("es-en", "es", "en")):
        for ident in sorted(links[direction]):
            if ident not in entries[source]:
                continue
            seen = set()
            for other in links[direction][ident]:
                if other not in entries[target] or other in seen:
                    continue
                seen.add(other)
                english, spanish = (ident, other) if source == "en" else (other, ident)
                translation_rows.append({"english": english, "spanish": spanish,
                                         "direction": direction})
    write_tsv(os.path.join(out, "translations.tsv"),
              ["english", "spanish", "direction"], translation_rows)

    for name, (columns, _) in TABLES.items():
        rows = list(tables[name].values())
        if name == "irregular.tsv":
            rows = [r for r in rows if r.get("base") in entries["en"]]
        if name == "idioms.tsv":
            rows = [r for r in rows if r.get("phrase") in
                    entries.get(r.get("language"), {})]
        write_tsv(os.path.join(out, name), columns, rows)

    return {language: len(entries[language]) for language in entries}, len(translation_rows)


def main():
    p = argparse.ArgumentParser(description="Merges dictionary source folders; later ones win.")
    p.add_argument("--out", required=True)
    p.add_argument("folders", nargs="+")
    args = p.parse_args()
    try:
        merge(args.folders, args.out)
    except (SourceError, KeyError, OSError) as e:
        print("merge_sources: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
