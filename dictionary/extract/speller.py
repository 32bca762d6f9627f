"""The headwords of the Spanish speller's dictionary (hunspell-es), as the
extraction needs them: the word list's stems and the words its prefix rules
make of them (rellenar from llenar, deshacer from hacer). A Spanish verb is
listed there by its infinitive, whose affix rules make the conjugated forms,
so an infinitive the speller knows is one of these words.

Suffix rules are not applied: the extraction asks only about headwords."""

import os
import re

FOLDER = "/usr/share/hunspell"
SPANISH = "es_ES"


def available(folder=FOLDER, name=SPANISH):
    return all(os.path.exists(os.path.join(folder, name + ext)) for ext in (".aff", ".dic"))


def _condition(text):
    """A rule's condition as a regular expression anchored at the word's start
    (hunspell's conditions are character classes and single characters)."""
    return re.compile("." if text == "." else text)


def _prefix_rules(aff_path):
    """{flag: [(strip, add, condition)]} of the affix file's PFX rules."""
    rules = {}
    with open(aff_path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) < 5 or fields[0] != "PFX":
                continue
            flag, strip, add, condition = fields[1], fields[2], fields[3], fields[4]
            strip = "" if strip == "0" else strip
            add = "" if add == "0" else add.split("/")[0]
            rules.setdefault(flag, []).append((strip, add, _condition(condition)))
    return rules


def flags(folder=FOLDER, name=SPANISH):
    """{headword: the affix flags the list gives it}, the words its prefix
    rules make taking their stem's flags; a word listed twice (rápido/S,
    rápido/SG) takes the flags of both lines. The flags tell what the word
    inflects for: G a feminine in -a, S a plural."""
    base = os.path.join(folder, name)
    prefixes = _prefix_rules(base + ".aff")
    found = {}
    with open(base + ".dic", encoding="utf-8") as f:
        next(f, None)
        for line in f:
            stem, _, its = line.strip().partition("/")
            if not stem:
                continue
            found[stem] = found.get(stem, "") + its
            for flag in its:
                for strip, add, condition in prefixes.get(flag, ()):
                    if stem.startswith(strip) and condition.match(stem):
                        word = add + stem[len(strip):]
                        found[word] = found.get(word, "") + its
    return found


def words(folder=FOLDER, name=SPANISH, inflected_only=False):
    """The set of words the speller's list gives as headwords: every stem and
    every prefixed form its flags allow. With `inflected_only`, only the stems
    that take affixes: a verb the list holds without any ("adherecer") has no
    form the speller would accept but its infinitive."""
    base = os.path.join(folder, name)
    prefixes = _prefix_rules(base + ".aff")
    known = set()
    with open(base + ".dic", encoding="utf-8") as f:
        next(f, None)  # the first line is the number of stems
        for line in f:
            line = line.strip()
            if not line:
                continue
            stem, _, flags = line.partition("/")
            if inflected_only and not flags:
                continue
            known.add(stem)
            for flag in flags:
                for strip, add, condition in prefixes.get(flag, ()):
                    if stem.startswith(strip) and condition.match(stem):
                        known.add(add + stem[len(strip):])
    return known
