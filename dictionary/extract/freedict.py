"""Reads FreeDict's bilingual dictionaries in the dict server's format (an
index of headword, offset and length, and a gzip-compressed text file).

An article is its headword with a pronunciation between slashes on the first
line, then its translations: numbered senses ("1. narrow", "2. close,
cramped") of comma-separated equivalents. The data gives no part of speech
and no gender; the extraction takes them from the other lexicon."""

import gzip
import os
import re

FOLDER = "/usr/share/dictd"
B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
HEAD = re.compile(r"^(.*?)\s*/([^/]*)/\s*$")
SENSE_NUMBER = re.compile(r"^\d+\.\s*")


def _number(text):
    n = 0
    for c in text:
        n = n * 64 + B64.index(c)
    return n


def available(folder, name):
    return all(os.path.exists(os.path.join(folder, name + ext))
               for ext in (".index", ".dict.dz"))


def articles(folder, name):
    """(headword, pronunciation, [translations in order]) of every article but
    the database's own description."""
    with gzip.open(os.path.join(folder, name + ".dict.dz")) as f:
        text = f.read()
    result = []
    with open(os.path.join(folder, name + ".index"), encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[0].startswith("00database"):
                continue
            offset, length = _number(parts[1]), _number(parts[2])
            lines = text[offset:offset + length].decode("utf-8").split("\n")
            m = HEAD.match(lines[0])
            if not m:
                continue
            translations = []
            for sense in lines[1:]:
                for t in SENSE_NUMBER.sub("", sense.strip()).split(","):
                    t = t.strip()
                    if t and t not in translations:
                        translations.append(t)
            result.append((m.group(1), m.group(2), translations))
    return result


def dictionary(folder, name):
    """Headword -> translations. The data keeps only the first word of some
    multi-word headwords ("a day" is filed under "a", with the pronunciation
    of the whole phrase): where a headword has several articles, those whose
    pronunciation is longer than the shortest one's by more than a sound are
    such phrases and are left out."""
    by_head = {}
    for head, pron, translations in articles(folder, name):
        by_head.setdefault(head, []).append((len(pron.replace("\u02c8", "")
                                                 .replace("\u02cc", "")), translations))
    result = {}
    for head, found in sorted(by_head.items()):
        shortest = min(n for n, _ in found)
        merged = []
        for n, translations in found:
            if n <= shortest + 1:
                merged.extend(t for t in translations if t not in merged)
        result[head] = merged
    return result
