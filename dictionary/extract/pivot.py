"""Reads the translation pairs of English and of Spanish with a third language
from Debian's apertium pairs that share one with both: Galician (en-gl,
es-gl) and Esperanto (eo-en, eo-es).

Each pair's compiled bilingual dictionaries (both directions where the pair
has both) give its links of lemma and part of speech; its analysers give the
parts of speech, genders and forms of words the English-Spanish data lacks.
Only the open classes are read. The extraction (extract.py) links an English
and a Spanish word through the same lemma of the third language with the same
part of speech on all three sides."""

import collections
import os

import att

FOLDER = "/usr/share/apertium"

# The names the pairs give English and Spanish.
ENGLISH, SPANISH = {"en", "eng"}, {"es", "spa"}

# Open-class tags of the bilingual dictionaries (and of the analysers); a
# link keeps its tag, which extract.POS_TAGS turns into a part of speech.
OPEN_TAGS = {"n", "adj", "adv", "vblex"}


class Pair:
    """One language pair with the third language: its Debian package, its
    folder, the bilingual dictionaries (named left-right) and the analyser of
    the English or Spanish side."""

    def __init__(self, package, folder, dictionaries, analyser):
        self.package = package
        self.folder = folder
        self.dictionaries = dictionaries
        self.analyser = analyser

    def path(self, root, name):
        return os.path.join(root, self.folder, name)

    def available(self, root):
        return all(os.path.exists(self.path(root, d + ".autobil.bin"))
                   for d in self.dictionaries) \
            and os.path.exists(self.path(root, self.analyser))


class Pivot:
    def __init__(self, name, english, spanish):
        self.name = name
        self.english = english
        self.spanish = spanish

    def available(self, root):
        return self.english.available(root) and self.spanish.available(root)


# In the order in which their links are listed after a tie. Catalan, which
# shares as many words, is not among them: Debian's apertium-eng-cat is under
# the GPL version 3 or later, which cannot be combined with the English-Spanish
# data's GPL version 2 only.
PIVOTS = (
    Pivot("Galician",
          Pair("apertium-en-gl", "apertium-en-gl", ("en-gl", "gl-en"), "en-gl.automorf.bin"),
          Pair("apertium-es-gl", "apertium-es-gl", ("es-gl", "gl-es"), "es-gl.automorf.bin")),
    Pivot("Esperanto",
          Pair("apertium-eo-en", "apertium-eo-en", ("en-eo", "eo-en"), "en-eo.automorf.bin"),
          Pair("apertium-eo-es", "apertium-es-eo", ("es-eo",), "es-eo.automorf.bin")),
)


def _lemma_and_pos(side, split_analysis):
    lemma, tags = split_analysis(side)
    if not tags or tags[0] not in OPEN_TAGS or "pron" in tags:
        return None
    return lemma, tags[0]


class Links:
    """The links of one language with the third: (third-language lemma, pos)
    -> the words of the language it links, from every direction of the pair's
    bilingual dictionaries."""

    def __init__(self, pair, root, own, split_analysis, lt_print):
        self.from_pivot = collections.defaultdict(set)
        for name in pair.dictionaries:
            own_first = name.split("-")[0] in own
            for left, right in att.word_paths(pair.path(root, name + ".autobil.bin"),
                                              lt_print, words_only=True):
                if not left or not right:
                    continue
                word, third = (left, right) if own_first else (right, left)
                w = _lemma_and_pos(word, split_analysis)
                t = _lemma_and_pos(third, split_analysis)
                if w is None or t is None or w[1] != t[1]:
                    continue
                self.from_pivot[t[0], t[1]].add(w[0])


def available(root):
    return [p for p in PIVOTS if p.available(root)]
