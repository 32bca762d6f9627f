#!/usr/bin/env python3
"""Extracts the bundled dictionary's English and Spanish lexicons from Debian's
English-Spanish machine-translation data into the builder's text sources.

Run by hand when the data changes (see dictionary/README.md); the build only
reads the committed output in dictionary/sources/. The output is sorted and
depends only on the input data, so a refresh shows as a plain diff.

Inputs (Debian packages):
  apertium-eng-spa, lttoolbox  the bilingual and monolingual dictionaries
  wordnet-base                 noun classes and verb frames (optional)
  wamerican-small, wamerican   word-frequency tiers for the levels (optional)
  dict-freedict-eng-spa, dict-freedict-spa-eng
                               a second source of headwords (optional)
  apertium-en-gl, apertium-es-gl, apertium-eo-en, apertium-eo-es
                               a third source of headwords, linked through
                               Galician and Esperanto (optional; pivot.py)
  hunspell-es                  the Spanish speller's word list, which vouches
                               for the verbs the second and third sources add
                               (required with either; speller.py) and, with
                               WordNet, for the learned words of a fourth
                               source (cognate.py)
and the conjugation library's tool generar_verbos (built with the project),
which gives every Spanish verb its conjugation class and every English verb
its irregular-verb code from the library's own tables (verb_classes.py).
"""

import argparse
import collections
import functools
import os
import re
import subprocess
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import att  # noqa: E402
import cognate  # noqa: E402
import freedict  # noqa: E402
import pivot  # noqa: E402
import speller  # noqa: E402
from merge_sources import spelling_variant  # noqa: E402
import verb_classes  # noqa: E402
import wordnet  # noqa: E402

APERTIUM = "/usr/share/apertium/apertium-eng-spa"
WORDNET = "/usr/share/wordnet"
WORDLISTS = [("/usr/share/dict/american-english-small", 0),
             ("/usr/share/dict/american-english", 1)]

# Part-of-speech codes of the record.
ADJ, CNJ, ADV, IJ, PRN, PR, N, ART, V = 0, 1, 2, 3, 5, 6, 7, 8, 9
POS_NAMES = {ADJ: "adj", CNJ: "cnj", ADV: "adv", IJ: "ij", PRN: "prn",
             PR: "pr", N: "n", ART: "art", V: "v"}

# Apertium's part-of-speech tags; the closed classes are rewritten by the
# curated core lexicon, so only their shape matters here.
POS_TAGS = {
    "n": N, "np": N, "adj": ADJ, "adv": ADV, "preadv": ADV, "vblex": V,
    "vbmod": V, "vaux": V, "vbser": V, "vbhaver": V, "vbdo": V, "pr": PR,
    "cnjcoo": CNJ, "cnjsub": CNJ, "cnjadv": CNJ, "ij": IJ, "prn": PRN,
    "rel": PRN, "det": ADJ, "predet": ADJ,
}

# Function-word and verb tags of the analysers: a proper noun spelt like a
# word of these classes is left out (Lexicon.drop_shadowing_names).
FUNCTION_TAGS = {"prn", "pr", "det", "predet", "cnjcoo", "cnjsub", "cnjadv", "ij", "rel"}
VERB_TAGS = {"vblex", "vbmod", "vaux", "vbser", "vbhaver", "vbdo"}

# Closed-class tags kept apart from the open-class entry of the same headword
# and part of speech (little: pequeño and poco); the kind shows in the id.
KINDS = {"det": "det", "predet": "det", "rel": "rel", "preadv": "deg"}

# Genders of the Spanish record (noun `Genero`).
MASC, FEM, NO_GENDER, BOTH, FEM_EL = 1, 2, 3, 4, 5

# Noun subcategories of the Spanish record.
SUB_CONCRETE, SUB_ABSTRACT, SUB_FEELING = 1, 2, 3
SUB_PLACE_NAME, SUB_PERSON_NAME = 4, 5
SUB_ANIMAL, SUB_PERSON, SUB_GROUP = 6, 8, 9
NOUN_SUBCATEGORY = {
    "person": SUB_PERSON, "animal": SUB_ANIMAL, "feeling": SUB_FEELING,
    wordnet.PEOPLE_GROUP: SUB_GROUP, "artifact": SUB_CONCRETE, "object": SUB_CONCRETE,
    "body": SUB_CONCRETE, "food": SUB_CONCRETE, "plant": SUB_CONCRETE,
    "substance": SUB_CONCRETE, "location": SUB_CONCRETE, "shape": SUB_CONCRETE,
}
# Subject field (`CampoTematico`) of the nouns for parts of the body: one of
# the "marked" fields, whose nouns take the owner's possessive after a
# reflexive verb ("Me rompí la pierna": "I broke my leg", not "the leg").
FIELD_BODY = 91
# Noun plural types (`RasgoDeSubcategoria`).
PLURAL_MASS, PLURAL_TIME, PLURAL_S_CHANGES = 2, 3, 4

# Verb subcategories of the Spanish record.
VERB_TRANSITIVE, VERB_BOTH, VERB_REFLEXIVE, VERB_INTRANSITIVE = 1, 5, 8, 11
# Adjective subcategories.
# A qualifying adjective gets 11, the class placed after the noun that keeps
# "be" as ser ("es rojo"); the curated core lexicon gives the adjectives of a
# passing state 1, which makes "be" estar ("está cansado").
ADJ_QUALIFYING, ADJ_NUMBER, ADJ_NATIONALITY = 11, 9, 11
ADV_MANNER = 3

# English verb class (`NumeroIngles`).
EN_VERB_OBJECT_INFINITIVE, EN_VERB_THAT_CLAUSE = 2, 3
EN_PARTICLE_SPLIT, EN_PARTICLE_LAST = 1, 3

TAG = re.compile(r"<([^>]*)>")
CP1252_SAFE = re.compile(r"^[^\t\n\r?<>{}\[\]\\^$@/]+$")


def cp1252_ok(text):
    try:
        text.encode("cp1252")
    except UnicodeEncodeError:
        return False
    return True


# Placeholders of the data, not words.
PLACEHOLDERS = {"prpers"}


def without_accents(text):
    """The text without its accent marks, in lower case ("Nóbel": "nobel")."""
    return "".join(c for c in unicodedata.normalize("NFD", text)
                   if unicodedata.category(c) != "Mn").lower()


def headword_ok(text):
    return (text not in PLACEHOLDERS and 0 < len(text) <= 50 and CP1252_SAFE.match(text) is not None
            and cp1252_ok(text) and text == text.strip() and "  " not in text
            and not any(c.isdigit() for c in text))


def split_analysis(text):
    """The lemma and tags of an analysis. A multi-word lemma has an invariable
    tail after '#': after the tags in the analysers' output
    ('medio<n><m><pl># de comunicación'), before them in the bilingual
    dictionaries ('base# de datos<n><f>')."""
    tail = ""
    if "#" in text:
        text, tail = text.split("#", 1)
        if "<" in tail:
            # Bilingual form: the tail carries the tags.
            cut = tail.index("<")
            text, tail = text + tail[:cut] + tail[cut:], ""
            lemma = text.split("<", 1)[0]
            return lemma, TAG.findall(text[len(lemma):])
    head = text.split("<", 1)[0]
    tags = TAG.findall(text[len(head):])
    return head + tail, tags


# ---------------------------------------------------------------------------
# Monolingual dictionaries


class Morphology:
    """Lemma -> analyses -> surface forms, from an analyser transducer."""

    def __init__(self, binary, lt_print, words_only=False):
        self.forms = collections.defaultdict(lambda: collections.defaultdict(set))
        # Surface forms (lower case) that read as a function word or as a verb
        # carrying an enclitic pronoun ("dinos": decir + nos).
        self.function_forms = set()
        for surface, analysis in att.word_paths(binary, lt_print, words_only):
            if analysis and surface:
                first = split_analysis(analysis.split("+")[0])[1]
                if first and (first[0] in FUNCTION_TAGS
                              or ("+" in analysis and first[0] in VERB_TAGS)):
                    self.function_forms.add(surface.lower())
            if "+" in analysis or not analysis:
                continue
            lemma, tags = split_analysis(analysis)
            if not tags:
                continue
            self.forms[(lemma, tags[0])][tuple(tags[1:])].add(surface)

    def tagsets(self, lemma, pos):
        return self.forms.get((lemma, pos), {})

    @functools.cached_property
    def open_words(self):
        """Lemma -> the open parts of speech the analyser gives it, every
        surface form it analyses, and the surface forms of its verbs; made
        once, as several steps of the extraction ask for them."""
        lemmas = collections.defaultdict(set)
        surfaces = set()
        verb_forms = set()
        for (lemma, tag), tagsets in self.forms.items():
            if tag in OPEN_TAGS:
                lemmas[lemma].add(POS_TAGS[tag])
            for forms in tagsets.values():
                surfaces |= forms
                if POS_TAGS.get(tag) == V:
                    verb_forms |= forms
        return lemmas, surfaces, verb_forms

    def surface(self, lemma, pos, *wanted):
        """The first (sorted) surface form whose tags include all of `wanted`."""
        found = []
        for tags, surfaces in self.tagsets(lemma, pos).items():
            if all(w in tags for w in wanted):
                found.extend(surfaces)
        return sorted(found)[0] if found else None


# ---------------------------------------------------------------------------
# Bilingual dictionaries


def bilingual_pairs(binary, lt_print):
    pairs = set()
    for left, right in att.word_paths(binary, lt_print):
        if not left or not right or "<num>" in left:
            continue
        pairs.add((left, right))
    return pairs


def _escape_stream(text):
    return re.sub(r"([\^$/\\\[\]{}@*])", r"\\\1", text)


def ordered_translations(binary, lefts, lt_proc):
    """The translations of each left side in the dictionary's own order, as
    the bilingual lookup (`lt-proc -b`) gives them: the first is the default."""
    lefts = sorted(lefts)
    stream = "".join("^%s$\n" % _escape_stream(l) for l in lefts)
    out = subprocess.run([lt_proc, "-b", binary], input=stream, check=True,
                         capture_output=True, text=True, encoding="utf-8").stdout
    units = re.findall(r"\^((?:\\.|[^$\\])*)\$", out)
    if len(units) != len(lefts):
        raise SystemExit("extract: lt-proc gave %d answers for %d questions"
                         % (len(units), len(lefts)))
    result = {}
    for left, unit in zip(lefts, units):
        alternatives = re.split(r"(?<!\\)/", unit)[1:]
        result[left] = [re.sub(r"\\(.)", r"\1", a) for a in alternatives
                        if not a.startswith("@")]
    return result


# ---------------------------------------------------------------------------
# Entries


class Entry:
    def __init__(self, ident, palabra, pos):
        self.id = ident
        self.fields = collections.OrderedDict()
        self.fields["Palabra"] = palabra
        self.fields["ParteDeLaOracion"] = pos

    def __getitem__(self, name):
        return self.fields.get(name, 0)

    def __setitem__(self, name, value):
        self.fields[name] = value


def english_pos(tags):
    if not tags or tags[0] not in POS_TAGS:
        return None
    return POS_TAGS[tags[0]]


def spanish_gender_tag(tags):
    for t in tags:
        if t == "m":
            return MASC
        if t == "f":
            return FEM
        if t in ("mf", "GD"):
            return BOTH
    return None


def stressed_initial_a(word):
    """Feminine nouns that begin with a stressed a take the masculine article
    (el agua, el hacha): the stress falls on the first syllable."""
    w = word.lower()
    if " " in w or "-" in w:
        return False
    if w.startswith("h"):
        w = w[1:]
    if not w or w[0] not in "aá":
        return False
    if w[0] == "á":
        return True
    if any(c in "áéíóú" for c in w[1:]):
        return False
    vowels = [i for i, c in enumerate(w) if c in "aeiou"
              and not (c in "iu" and i > 0 and w[i - 1] in "aeo")
              and not (c in "iu" and i + 1 < len(w) and w[i + 1] in "aeo")]
    # Groups of vowels are one syllable nucleus, but two strong vowels are
    # two syllables (al-de-a, a-or-ta: "la aldea", not "el aldea"); count nuclei.
    nuclei = []
    for i in vowels:
        if nuclei and i == nuclei[-1][-1] + 1 and not (w[i] in "aeo" and w[i - 1] in "aeo"):
            nuclei[-1].append(i)
        else:
            nuclei.append([i])
    if len(nuclei) == 1:
        return True
    stress = -2 if w[-1] in "aeiouns" else -1
    return nuclei[stress][0] == 0 and len(nuclei) == 2


class Lexicon:
    def __init__(self, args):
        self.args = args
        self.english = {}     # (headword, pos, kind) -> Entry
        self.spanish = {}     # (headword, pos, gender, kind) -> Entry
        self.en_es = collections.defaultdict(list)
        self.es_en = collections.defaultdict(list)
        self.levels = {}
        self.wn = None
        self.feminines_added = 0
        self.pivot_spanish = []   # the third-language pairs' Spanish analysers
        self.feminines_merged = 0
        self.second_source = collections.Counter()
        self.third_source = collections.Counter()
        self.fourth_source = collections.Counter()
        self.names_dropped = 0
        self.speller_verbs = None
        self.named_verbs = set()
        self.unvouched_verbs = []

    # -- inputs --------------------------------------------------------------

    def load(self):
        a = self.args
        path = lambda f: os.path.join(a.apertium, f)
        say("reading the English analyser")
        self.eng = Morphology(path("eng-spa.automorf.bin"), a.lt_print)
        say("reading the Spanish analyser")
        self.spa = Morphology(path("spa-eng.automorf.bin"), a.lt_print)
        say("reading the bilingual dictionaries")
        self.pairs_es = bilingual_pairs(path("eng-spa.autobil.bin"), a.lt_print)
        self.pairs_se = bilingual_pairs(path("spa-eng.autobil.bin"), a.lt_print)
        say("ordering the translations")
        self.order_es = ordered_translations(
            path("eng-spa.autobil.bin"), {l for l, _ in self.pairs_es}, a.lt_proc)
        self.order_se = ordered_translations(
            path("spa-eng.autobil.bin"), {l for l, _ in self.pairs_se}, a.lt_proc)
        if a.wordnet and wordnet.WordNet.available(a.wordnet):
            say("reading WordNet")
            self.wn = wordnet.WordNet(a.wordnet)
        for listfile, level in WORDLISTS:
            if os.path.exists(listfile):
                with open(listfile, encoding="utf-8", errors="replace") as f:
                    for w in f:
                        w = w.strip().lower()
                        if w and w not in self.levels:
                            self.levels[w] = level

    # -- keys ------------------------------------------------------------------

    def english_key(self, analysis):
        lemma, tags = split_analysis(analysis)
        pos = english_pos(tags)
        if pos is None or not headword_ok(lemma):
            return None
        if tags[0] == "det" and lemma in ("the", "a", "an"):
            return (lemma, ART, ""), tags
        if tags[0] == "cnjadv" and " " in lemma:
            pos = ADV
        if pos == ADJ and lemma[:1].islower():
            # The analyser gives nationality adjectives a lower-case lemma
            # ("french") while it writes every form with a capital ("French"):
            # the headword is written as the language writes the word.
            forms = {f for fs in self.eng.tagsets(lemma, tags[0]).values() for f in fs}
            if forms and all(f[:1].isupper() for f in forms):
                lemma = lemma[:1].upper() + lemma[1:]
        return (lemma, pos, KINDS.get(tags[0], "")), tags

    def spanish_key(self, analysis, plural):
        lemma, tags = split_analysis(analysis)
        pos = english_pos(tags)
        if pos is None or not headword_ok(lemma):
            return None
        if tags[0] == "det" and lemma in ("el", "uno"):
            headword = "un" if lemma == "uno" else lemma
            return (headword, ART, None, ""), tags, lemma, False
        if tags[0] == "vblex" and "pron" in tags and not lemma.endswith("se") \
                and " " not in lemma:
            lemma += "se"
        gender = None
        headword = lemma
        if pos == N:
            gender = spanish_gender_tag(tags) or self.spanish_noun_gender(lemma, tags[0])
            if plural:
                form = self.spa.surface(lemma, tags[0], "pl",
                                        {MASC: "m", FEM: "f"}.get(gender, "pl"))
                form = form or self.spa.surface(lemma, tags[0], "pl")
                if form and headword_ok(form):
                    headword = form
                else:
                    plural = False
        if not headword_ok(headword):
            return None
        return (headword, pos, gender, KINDS.get(tags[0], "")), tags, lemma, plural

    def spanish_noun_gender(self, lemma, tag):
        genders = set()
        for tags in self.spa.tagsets(lemma, tag):
            g = spanish_gender_tag(tags)
            if g:
                genders.add(g)
        if BOTH in genders or {MASC, FEM} <= genders:
            return BOTH
        if genders:
            return genders.pop()
        return MASC

    def has_feminine_form(self, lemma, tag):
        """True when the noun has a feminine form of its own (profesor,
        profesora), as opposed to a homograph of either gender (el/la capital)."""
        masc = {s for t, ss in self.spa.tagsets(lemma, tag).items() if "m" in t for s in ss}
        fem = {s for t, ss in self.spa.tagsets(lemma, tag).items() if "f" in t for s in ss}
        return bool(masc and fem and masc != fem)

    # -- building ----------------------------------------------------------------

    def build(self):
        self._link(self.pairs_es, self.order_es, english_first=True)
        self._link(self.pairs_se, self.order_se, english_first=False)
        self._prefer_spellings_the_analyser_knows()
        self._merge_unvouched_feminines()
        self._merge_gender_variants()
        second = self.args.freedict and all(freedict.available(self.args.freedict, n)
                                            for n in (FREEDICT_EN_ES, FREEDICT_ES_EN))
        pivots = pivot.available(self.args.pivot) if self.args.pivot else []
        if second or pivots:
            self._load_verb_vouchers()
        if second:
            say("reading FreeDict")
            self._add_second_source()
        if pivots:
            self._add_pivot_source(pivots)
        if self.wn and speller.available(self.args.speller):
            if self.speller_verbs is None:
                self._load_verb_vouchers()
            say("pairing learned words by their suffixes")
            self._add_cognate_source()
        self._english_features()
        self._spanish_features()

    def drop_shadowing_names(self):
        """Leaves out the Spanish proper nouns that are spelt, in the singular
        or in the plural the analysis reads, like a function word or a verb
        form with an enclitic: at the start of a sentence the name's capital is
        the sentence's own, and the analysis keeps a dictionary name there
        before any other reading ("Ella misma...": the name Ella, not "ella";
        "Dinos qué sabes": the plural of Dino, not decir + nos; "Gracias").
        """
        for key, e in sorted(self.spanish.items(), key=repr):
            if e.fields.get("ParteDeLaOracion") != N or "np" not in e.tags:
                continue
            word = key[0].lower()
            plural = word + ("s" if word[-1:] in "aeiouáéó" else "es")
            if not ({word, plural} & self.spa.function_forms):
                continue
            del self.spanish[key]
            self.es_en.pop(key, None)
            for k in self.en_es:
                if key in self.en_es[k]:
                    self.en_es[k].remove(key)
            self.names_dropped += 1

    @staticmethod
    def _number(tags):
        for t in tags:
            if t in ("sg", "pl", "sp"):
                return t
        return None

    def _link(self, pairs, order, english_first):
        """Files every pair of one direction as a translation of the entry on
        its left side, in the order of the bilingual lookup."""
        # Spanish numbers met per (left lemma, right lemma): a Spanish side that
        # is only ever plural is a plural translation (jealousy: celos).
        spanish_numbers = collections.defaultdict(set)
        for left, right in pairs:
            en, es = (left, right) if english_first else (right, left)
            e_lemma, _ = split_analysis(en)
            s_lemma, s_tags = split_analysis(es)
            spanish_numbers[(e_lemma, s_lemma)].add(self._number(s_tags))

        def rank(left):
            # Singular and untagged questions first: their answers are the
            # dictionary's own order; plural ones only add what is missing.
            n = self._number(split_analysis(left)[1])
            return (0 if n in (None, "sg", "sp") else 1, left)

        by_entry = collections.defaultdict(list)
        for left in order:
            lemma, tags = split_analysis(left)
            by_entry[lemma, tags[0] if tags else ""].append(left)
        for key in sorted(by_entry):
            for left in sorted(by_entry[key], key=rank):
                for right in order[left]:
                    en, es = (left, right) if english_first else (right, left)
                    ek = self.english_key(en)
                    if ek is None:
                        continue
                    s_lemma = split_analysis(es)[0]
                    e_lemma = split_analysis(en)[0]
                    nums = spanish_numbers.get((e_lemma, s_lemma), set())
                    plural = "pl" in nums and "sg" not in nums and None not in nums \
                        and "sp" not in nums
                    sk = self.spanish_key(es, plural)
                    if sk is None:
                        continue
                    e = self._english_entry(ek)
                    s = self._spanish_entry(sk)
                    if english_first:
                        if s not in self.en_es[e]:
                            self.en_es[e].append(s)
                    else:
                        if e not in self.es_en[s]:
                            self.es_en[s].append(e)

    def _english_entry(self, key_tags):
        key, tags = key_tags
        lemma, pos, _ = key
        if key not in self.english:
            e = Entry(None, lemma, pos)
            e.tags = set()
            self.english[key] = e
        self.english[key].tags.update(tags)
        return key

    def _spanish_entry(self, key_tags):
        key, tags, lemma, plural = key_tags
        if key not in self.spanish:
            e = Entry(None, key[0], key[1])
            e.tags = set()
            e.lemma = lemma
            e.plural = plural
            e.gender = key[2]
            self.spanish[key] = e
        self.spanish[key].tags.update(tags)
        return key

    def _prefer_spellings_the_analyser_knows(self):
        """Of two spellings of one Spanish translation that differ only in
        accent marks, both given by the bilingual data for the same English
        entry (in either direction), English to Spanish takes the one whose
        every word the Spanish analyser knows as a word of its own when the
        data's default holds a word it knows only inside that phrase: "Nobel
        prize" read "premio Nóbel", a rare spelling of the name the analyser
        writes "Nobel", beside the data's own "premio Nobel". Both entries
        stay, so Spanish to English reads either spelling."""
        known = {s.lower() for s in self.spa.open_words[1] if " " not in s}

        def all_known(key):
            return all(w.lower() in known for w in key[0].split())

        offered = collections.defaultdict(set)
        for skey, ekeys in self.es_en.items():
            for ekey in ekeys:
                offered[ekey].add(skey)
        for ekey, targets in self.en_es.items():
            spellings = set(targets) | offered.get(ekey, set())
            chosen = []
            for skey in targets:
                if not all_known(skey):
                    twins = sorted(t for t in spellings
                                   if t != skey and t[1:] == skey[1:]
                                   and without_accents(t[0]) == without_accents(skey[0])
                                   and all_known(t))
                    if twins:
                        skey = twins[0]
                if skey not in chosen:
                    chosen.append(skey)
            self.en_es[ekey] = chosen

    def _merge_unvouched_feminines(self):
        """Folds into the masculine entry a feminine noun that only a gender tag
        of the bilingual data makes (position: sitio<n><f>) while the analyser
        knows the word as a masculine noun alone. Such an entry put the wrong
        article before the word ("la puesto") and, read Spanish to English, was
        a noun without a translation. A noun the analyser also gives as a
        feminine stays: a homograph of either gender (la orden: command, el
        orden: order) or a pair of forms (niño, niña). A word the analyser
        does not know (a phrase such as "orden de pago") gives no evidence
        either way and stays as the bilingual data has it."""
        moved = {}
        for key, e in sorted(self.spanish.items(), key=repr):
            headword, pos, gender, kind = key
            if pos != N or gender != FEM or e.plural:
                continue
            masc = (headword, pos, MASC, kind)
            if masc not in self.spanish:
                continue
            tag = "np" if "np" in e.tags else "n"
            analyses = self.spa.tagsets(e.lemma, tag)
            if not analyses or any("f" in t or "mf" in t for t in analyses):
                continue
            self.spanish[masc].tags.update(t for t in e.tags if t != "f")
            del self.spanish[key]
            moved[key] = masc
        self.feminines_merged = len(moved)
        self._redirect(moved)

    def _redirect(self, moved):
        """Points the translations of the entries `moved` maps at the entries
        that took them over, keeping each list's order without repeats."""
        for k in list(self.en_es):
            merged = []
            for s in self.en_es[k]:
                s = moved.get(s, s)
                if s not in merged:
                    merged.append(s)
            self.en_es[k] = merged
        for old, new in sorted(moved.items(), key=repr):
            if old in self.es_en:
                for e in self.es_en.pop(old):
                    if e not in self.es_en[new]:
                        self.es_en[new].append(e)

    def _merge_gender_variants(self):
        """A noun with a feminine form of its own is one entry of both genders
        (profesor/profesora); homographs of either gender stay apart."""
        moved = {}
        for key, e in list(self.spanish.items()):
            headword, pos, gender, kind = key
            if pos != N or gender == BOTH or e.plural:
                continue
            both = (headword, pos, BOTH, kind)
            tag = "np" if "np" in e.tags else "n"
            if self.has_feminine_form(e.lemma, tag):
                if gender == FEM:
                    self._keep_feminine_translations(key, e, tag)
                if both not in self.spanish:
                    self.spanish[both] = e
                    e.gender = BOTH
                else:
                    self.spanish[both].tags.update(e.tags)
                del self.spanish[key]
                moved[key] = both
        self._redirect(moved)

    def _keep_feminine_translations(self, key, e, tag):
        """A feminine whose English differs from the masculine's (niña: girl,
        niño: boy) also gets an entry of its own under its own form, so that
        the Spanish analysis finds it before reducing it to the masculine,
        and English-to-Spanish writes it for the English words it has alone.
        The joint entry keeps every translation, so the masculine reads as
        before."""
        headword, pos, _, kind = key
        masculine = self.es_en.get((headword, pos, MASC, kind), [])
        own = [k for k in self.es_en.get(key, []) if k not in masculine]
        form = self.spa.surface(e.lemma, tag, "sg", "f")
        if not masculine or not own or not form or not headword_ok(form) \
                or form == headword:
            return
        fkey = (form, pos, FEM, kind)
        if fkey in self.spanish:
            return
        f = Entry(None, form, pos)
        f.tags = set(e.tags)
        f.lemma = e.lemma
        f.plural = False
        f.gender = FEM
        self.spanish[fkey] = f
        self.es_en[fkey] = list(own)
        # English-to-Spanish, a word that names only the woman (queen, niece,
        # waitress) takes the feminine form first: through the joint entry it
        # was written in the masculine ("The queen arrived." gave "El rey
        # llegó.").
        for k in own:
            targets = self.en_es.get(k, [])
            if key in targets and fkey not in targets:
                targets.insert(targets.index(key), fkey)
        self.feminines_added += 1

    def _entries_so_far(self):
        """What a lower source checks its new headwords against: the headwords
        of each language (English with their other spellings), the open-class
        entries by word, and the forms of the Spanish entries but the nouns."""
        known_english = {key[0] for key in self.english}
        # The other spelling of a headword is the merge's to add, with that
        # headword's translations (behavior: behaviour).
        known_english |= {spelling_variant(w) for w in known_english} - {None}
        english_by_word = collections.defaultdict(list)
        for key in sorted(self.english, key=repr):
            if key[1] in OPEN_POS and not key[2]:
                english_by_word[key[0]].append(key)
        known_spanish = set()
        spanish_by_word = collections.defaultdict(list)
        for key in sorted(self.spanish, key=repr):
            known_spanish.add(key[0])
            known_spanish.add(self.spanish[key].lemma)
            if key[1] in OPEN_POS and not key[3]:
                spanish_by_word[key[0]].append(key)
        # A new word that would share a form with a Spanish entry but a noun
        # would add its readings to a word the analysis reads well today
        # ("vaciar" would make the "vacío" of "casi vacío" a verb). Beside a
        # noun (beso: besar) the article and the clause tell the two apart.
        entry_forms = {form for (lemma, tag), tagsets in self.spa.forms.items()
                       if lemma in known_spanish and tag not in ("n", "np")
                       for forms in tagsets.values() for form in forms}
        return known_english, english_by_word, known_spanish, spanish_by_word, entry_forms

    def _lower_source_english_entries(self, words, counts):
        """Entries for the English headwords a lower source adds (keyed by
        word and part of speech), counted in `counts`."""
        keys = {}
        for (ew, pos) in sorted(words):
            key = (ew, pos, "")
            e = Entry(None, ew, pos)
            e.tags = {OPEN_TAG_OF[pos]}
            e.second_source = True
            self.english[key] = e
            keys[ew, pos] = key
            counts["en", POS_NAMES[pos]] += 1
        return keys

    @staticmethod
    def _lower_source_spanish_entry(head, pos, gender):
        """A new Spanish headword of a lower source: its own lemma, singular,
        of its open class, with its key."""
        e = Entry(None, head, pos)
        e.tags = {OPEN_TAG_OF[pos]}
        e.lemma = head
        e.plural = False
        e.gender = gender
        return (head, pos, gender, ""), e

    def _load_verb_vouchers(self):
        if not speller.available(self.args.speller):
            raise SystemExit("extract: the Spanish speller's list (%s/%s.dic, hunspell-es) is "
                             "needed to check the verbs of the second and third sources"
                             % (self.args.speller, speller.SPANISH))
        say("reading the Spanish speller's list")
        self.speller_verbs = speller.words(self.args.speller, inflected_only=True)
        self.named_verbs = verb_classes.named_verbs(self.args.conjugation_data)

    def _vouched_spanish_verb(self, head):
        """A Spanish verb of a lower source is kept only when the speller
        conjugates it or the conjugation library's table names it. Both
        sources hold misspelt verbs ("consequir", "tremblar", "inpulsar",
        "postponer") that only their -ar/-er/-ir ending made verbs, and the
        first source's analyser knows some of them too; a verb neither the
        speller nor the library knows is left out with its translations."""
        first = head.split(" ")[0]
        infinitive = first[:-2] if first.endswith("se") else first
        if infinitive in self.speller_verbs or infinitive in self.named_verbs:
            return True
        self.unvouched_verbs.append(head)
        return False

    # -- second source ---------------------------------------------------------

    def _add_second_source(self):
        """Headwords of FreeDict's dictionaries that the first source lacks.
        FreeDict gives neither part of speech nor gender: the part of speech
        is the one the first source's analyser gives the word (else, for
        English, WordNet's) that the translations share, and without either
        the translations must agree on one; a noun's gender is the analyser's,
        else the one its ending shows. A translation counts only where it names
        an entry of the first source, whose codes it then reads; a word left
        without a part of speech, a gender or such a translation is left out.
        The first source's entries keep their translations as they are."""
        folder = self.args.freedict
        en_lemmas, en_surfaces, en_verb_forms = self.eng.open_words
        es_lemmas, es_surfaces, _ = self.spa.open_words
        (known_english, english_by_word, known_spanish, spanish_by_word,
         entry_forms) = self._entries_so_far()

        for head, translations in freedict.dictionary(folder, FREEDICT_EN_ES).items():
            if not self._second_source_word(head) or head in known_english \
                    or spelling_variant(head) in known_english:
                continue
            if head in en_surfaces and head not in en_lemmas:
                continue  # an inflected form of a word the first source has
            if head in en_lemmas:
                allowed = en_lemmas[head]
            elif self.wn and self.wn.parts_of_speech(head):
                allowed = {WORDNET_POS[p] for p in self.wn.parts_of_speech(head)}
            else:
                allowed = None
            targets = [k for t in translations for k in spanish_by_word.get(t, [])]
            for pos in self._second_source_pos(allowed, {k[1] for k in targets}):
                if pos == V and english_regular_forms(head) & en_verb_forms:
                    continue  # it would take a form of a first-source verb
                links = [k for k in targets if k[1] == pos]
                key = (head, pos, "")
                e = Entry(None, head, pos)
                e.tags = {OPEN_TAG_OF[pos]}
                e.second_source = True
                self.english[key] = e
                self.en_es[key] = list(dict.fromkeys(links))
                self.second_source["en", POS_NAMES[pos]] += 1

        for head, translations in freedict.dictionary(folder, FREEDICT_ES_EN).items():
            if not self._second_source_word(head) or head in known_spanish:
                continue
            if head in es_surfaces and head not in es_lemmas:
                continue
            first = head.split(" ")[0]
            verb_shaped = re.search(r"(ar|er|ir|\xedr)(se)?$", first) is not None
            if head in es_lemmas:
                allowed = es_lemmas[head]
            else:
                allowed = {V} if verb_shaped else {N, ADJ, ADV}
            targets = [k for t in translations for k in english_by_word.get(t, [])]
            candidates = self._second_source_pos(
                allowed if head in es_lemmas else None,
                {k[1] for k in targets} & allowed)
            for pos in candidates:
                gender = None
                if spanish_forms(head, pos) & entry_forms:
                    continue  # vendar would read "vende", a form of vender
                if pos == V and not self._vouched_spanish_verb(head):
                    continue
                if pos == N:
                    gender = (self.spanish_noun_gender(head, "n") if head in es_lemmas
                              else spanish_gender_of_ending(head))
                    if gender is None:
                        continue
                key, e = self._lower_source_spanish_entry(head, pos, gender)
                if pos == ADJ and head not in es_lemmas and not head.endswith("o"):
                    e["Numero"] = 1  # one form for both genders (verde, cortés)
                self.spanish[key] = e
                self.es_en[key] = list(dict.fromkeys(k for k in targets if k[1] == pos))
                self.second_source["es", POS_NAMES[pos]] += 1

    # -- third source ----------------------------------------------------------

    def _add_pivot_source(self, pivots):
        """Headwords that neither the first source nor FreeDict has, linked
        through a lemma of a third language (pivot.py): an English and a
        Spanish word are linked only through the same third-language lemma
        with the same part of speech on all three sides. A link is trusted
        for a new headword when that lemma has one partner of that part of
        speech in the other language (so the third language's own homographs
        do not carry a sense across), or when two third languages give it.
        Parts of speech, genders and forms come from the analysers: the first
        source's, else the third-language pairs' own (else, for English,
        WordNet's); a Spanish noun's gender from them or a safe ending, else
        the noun is left out; the same guards as the second source's keep a
        new word from taking a form of an existing one. A new headword needs
        a trusted translation that names an open-class entry of the lexicon
        or another new headword; the existing entries keep theirs as they
        are."""
        root = self.args.pivot
        lt_print = self.args.lt_print
        en_lemmas, en_surfaces, en_verb_forms = self.eng.open_words
        es_lemmas, es_surfaces, _ = self.spa.open_words
        pivot_en, pivot_es, links = [], [], []
        for p in pivots:
            say("reading the %s pairs" % p.name)
            pivot_en.append(Morphology(p.english.path(root, p.english.analyser), lt_print,
                                       words_only=True))
            pivot_es.append(Morphology(p.spanish.path(root, p.spanish.analyser), lt_print,
                                       words_only=True))
            links.append((pivot.Links(p.english, root, pivot.ENGLISH, split_analysis, lt_print),
                          pivot.Links(p.spanish, root, pivot.SPANISH, split_analysis, lt_print)))
        pivot_en_words = [m.open_words for m in pivot_en]
        pivot_es_words = [m.open_words for m in pivot_es]
        self.pivot_spanish = pivot_es

        (known_english, english_by_word, known_spanish, spanish_by_word,
         entry_forms) = self._entries_so_far()

        # (English, Spanish, pos) -> the third languages that link them; the
        # links whose third-language lemma has one Spanish partner of that
        # part of speech, and those whose lemma has also one English one.
        support = collections.defaultdict(set)
        one_spanish, one_to_one = set(), set()
        for i, (en, es) in enumerate(links):
            for (third, tag), english_words in en.from_pivot.items():
                spanish_words = es.from_pivot.get((third, tag))
                if not spanish_words:
                    continue
                pos = POS_TAGS[tag]
                for ew in english_words:
                    for sw in spanish_words:
                        support[ew, sw, pos].add(i)
                        if len(spanish_words) == 1:
                            one_spanish.add((ew, sw, pos))
                            if len(english_words) == 1:
                                one_to_one.add((ew, sw, pos))

        def inflected(head, lemmas, surfaces, others):
            """A form of another word, to the first source's analyser or to
            a third-language pair's."""
            if head in lemmas:
                return False
            if head in surfaces:
                return True
            return any(head in s and head not in l for l, s, _ in others)

        english_ok = {}

        def english_candidate(head, pos):
            if (head, pos) not in english_ok:
                ok = (self._third_source_word(head) and head not in known_english
                      and spelling_variant(head) not in known_english
                      and not inflected(head, en_lemmas, en_surfaces, pivot_en_words))
                if ok:
                    if head in en_lemmas:
                        allowed = en_lemmas[head]
                    else:
                        allowed = set().union(*(l.get(head, set()) for l, _, _ in pivot_en_words))
                        if not allowed and self.wn and self.wn.parts_of_speech(head):
                            allowed = {WORDNET_POS[p] for p in self.wn.parts_of_speech(head)}
                    ok = pos in allowed and not (
                        pos == V and english_regular_forms(head) & en_verb_forms)
                english_ok[head, pos] = ok
            return english_ok[head, pos]

        spanish_ok = {}

        def spanish_candidate(head, pos):
            """The new Spanish headword's gender (0 but a noun), or None."""
            if (head, pos) not in spanish_ok:
                gender = None
                if (self._third_source_word(head) and head not in known_spanish
                        and not inflected(head, es_lemmas, es_surfaces, pivot_es_words)):
                    analysers = [self.spa] if head in es_lemmas else pivot_es
                    allowed = es_lemmas[head] if head in es_lemmas else set().union(
                        *(l.get(head, set()) for l, _, _ in pivot_es_words))
                    if (pos in allowed and not spanish_forms(head, pos) & entry_forms
                            and (pos != V or self._vouched_spanish_verb(head))):
                        gender = 0
                        if pos == N:
                            gender = (self._analysers_gender(head, analysers)
                                      or spanish_gender_of_ending(head))
                spanish_ok[head, pos] = gender
            return spanish_ok[head, pos]

        def order(links_of):
            return sorted(links_of, key=lambda l: (-len(support[l]), min(support[l]), l))

        # A new English headword takes the Spanish partner of a lemma that has
        # only one; a new Spanish headword needs a lemma that has one partner
        # in each language: a Spanish word spelt like a third-language word of
        # another sense (reposar, "replace" in Catalan; cabra) gives that
        # lemma two Spanish partners ("reposar": "replace", "centollo": "goat").
        def trusted(link, spanish_head):
            return link in (one_to_one if spanish_head else one_spanish) \
                or len(support[link]) > 1

        new_english, new_spanish = {}, {}
        for link in order(support):
            ew, sw, pos = link
            if trusted(link, False) and english_candidate(ew, pos) \
                    and (spanish_by_word.get(sw) or spanish_candidate(sw, pos) is not None):
                new_english.setdefault((ew, pos), []).append(sw)
            if trusted(link, True) and spanish_candidate(sw, pos) is not None \
                    and (english_by_word.get(ew) or english_candidate(ew, pos)):
                new_spanish.setdefault((sw, pos), []).append(ew)

        def existing(by_word, word, pos):
            return [k for k in by_word.get(word, []) if k[1] == pos]

        # A new headword stays only with a translation that names an entry:
        # an existing one of its part of speech or another new headword that
        # stays.
        def prune(new, other_by_word, other_new):
            changed = False
            for (word, pos), targets in list(new.items()):
                kept = [t for t in targets
                        if existing(other_by_word, t, pos) or (t, pos) in other_new]
                if kept != targets:
                    changed = True
                    if kept:
                        new[word, pos] = kept
                    else:
                        del new[word, pos]
            return changed

        changed = True
        while changed:
            changed = prune(new_english, spanish_by_word, new_spanish)
            changed = prune(new_spanish, english_by_word, new_english) or changed

        spanish_keys = {}
        for (sw, pos) in sorted(new_spanish):
            gender = spanish_candidate(sw, pos) or None
            key, e = self._lower_source_spanish_entry(sw, pos, gender)
            if pos == ADJ:
                forms = [t for m in ([self.spa] if sw in es_lemmas else pivot_es)
                         for t in m.tagsets(sw, "adj")]
                if forms:
                    if not any("f" in t for t in forms):
                        e["Numero"] = 2 if any("sp" in t for t in forms) else 1
                elif not sw.endswith("o"):
                    e["Numero"] = 1
            self.spanish[key] = e
            spanish_keys[sw, pos] = key
            self.third_source["es", POS_NAMES[pos]] += 1
        english_keys = self._lower_source_english_entries(new_english, self.third_source)
        for (ew, pos), targets in new_english.items():
            keys = []
            for sw in targets:
                keys.extend(existing(spanish_by_word, sw, pos) or [spanish_keys[sw, pos]])
            self.en_es[english_keys[ew, pos]] = list(dict.fromkeys(keys))
        for (sw, pos), targets in new_spanish.items():
            keys = []
            for ew in targets:
                keys.extend(existing(english_by_word, ew, pos) or [english_keys[ew, pos]])
            self.es_en[spanish_keys[sw, pos]] = list(dict.fromkeys(keys))

    # -- fourth source ---------------------------------------------------------

    def _add_cognate_source(self):
        """Learned words that no other source has in either language, paired
        by a regular suffix correspondence (cognate.py): the English word
        with the part of speech WordNet gives it, the Spanish word as the
        speller's list writes it, with the affix flags that part of speech
        needs (a feminine for an adjective in -o, a plural for a noun or
        another adjective; a verb the speller conjugates or the conjugation
        library names). Neither word may be known to any source in any part
        of speech, as a spelling variant or as an inflected form, and the
        guards of the lower sources hold: no new form of an existing word but
        a noun's, no English verb taking a form of an existing verb. A noun
        in -ista is of both genders; other nouns take their ending's."""
        en_lemmas, en_surfaces, en_verb_forms = self.eng.open_words
        es_lemmas, es_surfaces, _ = self.spa.open_words
        (known_english, _, known_spanish, _, entry_forms) = self._entries_so_far()
        english_words = collections.defaultdict(set)
        for p, words in self.wn.words.items():
            for w in words:
                english_words[w].add(WORDNET_POS[p])
        spanish_flags = speller.flags(self.args.speller)

        def english_new(word, pos):
            return (word not in known_english and spelling_variant(word) not in known_english
                    and word not in en_lemmas and word not in en_surfaces
                    and not (pos == V and english_regular_forms(word) & en_verb_forms))

        def spanish_new(word, pos):
            if word in known_spanish or word in es_lemmas or word in es_surfaces \
                    or spanish_forms(word, pos) & entry_forms:
                return False
            its = spanish_flags.get(word, "")
            if pos == V:
                return self._vouched_spanish_verb(word)
            if pos == ADJ and word.endswith("o"):
                return "G" in its
            return "S" in its

        new_english, new_spanish = {}, {}
        for ew, sw, pos in cognate.pairs(english_words, spanish_flags):
            if english_new(ew, pos) and spanish_new(sw, pos):
                new_english.setdefault((ew, pos), []).append(sw)
                new_spanish.setdefault((sw, pos), []).append(ew)
        spanish_keys = {}
        for (sw, pos) in sorted(new_spanish):
            gender = None
            if pos == N:
                gender = BOTH if sw.endswith("ista") else spanish_gender_of_ending(sw)
            key, e = self._lower_source_spanish_entry(sw, pos, gender)
            if pos == ADJ and not sw.endswith("o"):
                e["Numero"] = 1  # one form for both genders (neural, latente)
            self.spanish[key] = e
            spanish_keys[sw, pos] = key
            self.fourth_source["es", POS_NAMES[pos]] += 1
        english_keys = self._lower_source_english_entries(new_english, self.fourth_source)
        for (ew, pos), targets in new_english.items():
            self.en_es[english_keys[ew, pos]] = [spanish_keys[sw, pos] for sw in targets]
        for (sw, pos), targets in new_spanish.items():
            self.es_en[spanish_keys[sw, pos]] = [english_keys[ew, pos] for ew in targets]

    @staticmethod
    def _analysers_gender(lemma, analysers):
        """The gender the analysers give a noun, None where they give none."""
        genders = set()
        for m in analysers:
            for tags in m.tagsets(lemma, "n"):
                g = spanish_gender_tag(tags)
                if g:
                    genders.add(g)
        if BOTH in genders or {MASC, FEM} <= genders:
            return BOTH
        return genders.pop() if genders else None

    @staticmethod
    def _third_source_word(head):
        """One word without a hyphen: a compound such as "short-lived" reads
        as two words to the phrase search."""
        return Lexicon._second_source_word(head) and "-" not in head

    @staticmethod
    def _second_source_word(head):
        """One word in small letters: the data's phrases often lost their
        commas or blanks ("bancarrota quiebra"), and its names are the first
        source's."""
        return headword_ok(head) and head.islower() and " " not in head

    @staticmethod
    def _second_source_pos(allowed, offered):
        """The parts of speech a second-source headword is entered with: those
        its analysis allows that its translations offer, or, with no analysis,
        the one part of speech its translations agree on."""
        if allowed is not None:
            return sorted(allowed & offered)
        return sorted(offered) if len(offered) == 1 else []

    # -- English features --------------------------------------------------------

    def level_of(self, headword):
        if headword[:1].isupper():
            # Names: as common as the words around them.
            return min(1, self.levels.get(headword.lower(), 1))
        if " " in headword or "-" in headword:
            words = re.split(r"[ -]", headword.lower())
            known = [self.levels.get(w, 2) for w in words if w]
            return min(2, max(known) if known else 2)
        return self.levels.get(headword.lower(), 2)

    def _english_features(self):
        for (lemma, pos, _), e in self.english.items():
            e["Nivel"] = self.level_of(lemma)
            if pos == N:
                forms = self.eng.tagsets(lemma, "n")
                only_plural = forms and all("pl" in t for t in forms)
                e["NumeroIngles"] = 2 if only_plural else 1
            elif pos == ADJ and "adj" in e.tags:
                # Qualifying adjectives may form -ly adverbs and comparatives.
                e["RasgoIngles3"] = 1
            elif pos == V:
                if " " in lemma:
                    e["NumeroIngles"] = EN_PARTICLE_SPLIT if "sep" in e.tags \
                        else EN_PARTICLE_LAST
                elif self.wn:
                    frames = self.wn.verb_frames(lemma)
                    if frames & wordnet.THAT_CLAUSE_FRAMES:
                        e["NumeroIngles"] = EN_VERB_THAT_CLAUSE
                    elif frames & wordnet.OBJECT_INFINITIVE_FRAMES:
                        e["NumeroIngles"] = EN_VERB_OBJECT_INFINITIVE

    # -- Spanish features ----------------------------------------------------------

    def _spanish_features(self):
        reverse_first = {}
        for ekey in sorted(self.en_es):
            if getattr(self.english[ekey], "second_source", False):
                continue  # a second-source headword changes no first-source codes
            for skey in self.en_es[ekey]:
                reverse_first.setdefault(skey, ekey)
        for skey, e in self.spanish.items():
            headword, pos, gender, _ = skey
            ekey = self.es_en[skey][0] if self.es_en.get(skey) else reverse_first.get(skey)
            english = ekey[0] if ekey else None
            levels = [self.english[k]["Nivel"] for k in self.es_en.get(skey, [])
                      if k in self.english]
            e["Nivel"] = min(levels) if levels else (
                self.english[ekey]["Nivel"] if ekey in self.english else 1)
            if pos == N:
                self._spanish_noun(e, english, ekey, skey)
            elif pos == ADJ:
                self._spanish_adjective(e, english)
            elif pos == V:
                self._spanish_verb(e, english)
            elif pos == ADV:
                if headword.endswith("mente"):
                    e["Subcategoria"] = ADV_MANNER

    def _spanish_noun(self, e, english, ekey, skey):
        gender = e.gender
        tags = e.tags
        if "np" in tags:
            if "loc" in tags or "al" in tags:
                e["Subcategoria"] = SUB_PLACE_NAME
            else:
                e["Subcategoria"] = SUB_PERSON_NAME
            if "cog" in tags:
                gender = BOTH
        elif english and self.wn:
            noun_class = self._noun_class(english, gender)
            if noun_class == wordnet.PEOPLE_GROUP:
                noun_class = self._people_only(noun_class, self.es_en.get(skey, []))
            if noun_class:
                e["Subcategoria"] = NOUN_SUBCATEGORY.get(noun_class, SUB_ABSTRACT)
                if noun_class == "time":
                    e["RasgoDeSubcategoria"] = PLURAL_TIME
                elif noun_class == "body":
                    e["CampoTematico"] = FIELD_BODY
        if "np" not in tags and not e["Subcategoria"]:
            e["Subcategoria"] = SUB_ABSTRACT if english is None else SUB_CONCRETE
        if gender == FEM and stressed_initial_a(e.fields["Palabra"]):
            gender = FEM_EL
        elif (gender == MASC and "np" not in tags and stressed_initial_a(e.fields["Palabra"])
              and self._feminine_to_a_pivot(e.lemma)):
            gender = FEM_EL
        e["Genero"] = gender or MASC
        e["Numero"] = 2 if e.plural or self._only_plural(e) else 1
        if not e["RasgoDeSubcategoria"]:
            if ekey in self.english and self._english_uncountable(ekey[0]) and "np" not in tags:
                e["RasgoDeSubcategoria"] = PLURAL_MASS
            elif self._plural_of_s_changes(e):
                e["RasgoDeSubcategoria"] = PLURAL_S_CHANGES

    def _noun_class(self, english, gender):
        """The WordNet class of a Spanish noun, from its English translation's
        commonest sense. A group that is not one of people (a collection, an
        institution, a culture: "núcleo", "escuela", "cultura") takes the
        class of the next common sense, else abstract: filed as a group it was
        read as people, and the personal "a" and the reading of "se" went by
        that. A person sense of a word whose senses WordNet does not rank by
        frequency is only the first one listed; when the other senses are at
        least as many and the Spanish noun has one gender (a noun of both
        names a person), the first of those gives the class ("mutación",
        "calculadora", "avispa" were filed as persons). A people's name
        ("Romanian") names its people as often as its language and stays a
        person."""
        classes = self.wn.noun_classes(english)
        if not classes:
            return None
        first = classes[0]
        if first == "group":
            return next((c for c in classes[1:] if c not in ("group", wordnet.PEOPLE_GROUP)), "group")
        if (first == "person" and gender != BOTH and english[:1].islower()
                and not self.wn.noun_senses_ranked(english)):
            every = self.wn.noun_classes(english, senses=None)
            others = [c for c in every if c not in ("person", wordnet.PEOPLE_GROUP)]
            if others and 2 * len(others) >= len(every):
                return others[0]
        return first

    def _people_only(self, noun_class, ekeys):
        """A group of people that also translates a noun of another class is
        named for that as often ("consejo": council and advice, "partido":
        party and match), and takes that class: filed as people it took the
        personal "a" as "advice" ("sigue al consejo")."""
        for ekey in ekeys:
            classes = self.wn.noun_classes(ekey[0])
            if classes and classes[0] not in (wordnet.PEOPLE_GROUP, "person"):
                return classes[0]
        return noun_class

    def _feminine_to_a_pivot(self, lemma):
        """The first source tags a few feminine nouns with a stressed initial
        a as masculine, by the article they take in the singular (el hambre:
        "mucho hambre"); a third-language pair's Spanish analyser that also
        reads the noun as feminine, as it reads "el agua" and "el alma" both
        ways, tells them from the masculine ones (el aire, el auge), which it
        reads as masculine only."""
        return any(any("f" in t for t in m.tagsets(lemma, "n")) for m in self.pivot_spanish)

    def _only_plural(self, e):
        forms = self.spa.tagsets(e.lemma, "np" if "np" in e.tags else "n")
        return bool(forms) and all("pl" in t for t in forms)

    def _english_uncountable(self, lemma):
        forms = self.eng.tagsets(lemma, "n")
        return bool(forms) and all("sg" in t for t in forms) and " " not in lemma

    def _plural_of_s_changes(self, e):
        word = e.fields["Palabra"]
        if " " in word or not word.endswith("s") or word.endswith("és") or e.plural:
            return False
        plural = self.spa.surface(e.lemma, "n", "pl")
        return plural is not None and plural != word

    def _spanish_adjective(self, e, english):
        if "ord" in e.tags:
            e["Subcategoria"] = ADJ_NUMBER
        if "det" in e.tags:
            return
        e["Subcategoria"] = ADJ_QUALIFYING
        if english and english[:1].isupper():
            e["Subcategoria"] = ADJ_NATIONALITY
        forms = self.spa.tagsets(e.lemma, "adj")
        fem = any("f" in t for t in forms)
        mf = any("mf" in t for t in forms)
        sp = any("sp" in t for t in forms)
        if "ord" in e.tags:
            e["Subcategoria"] = ADJ_NUMBER
        # Number code of an adjective: 0 inflects for gender and number,
        # 1 one form for both genders, 2 invariable.
        if mf and not fem:
            e["Numero"] = 2 if sp else 1

    def _spanish_verb(self, e, english):
        headword = e.fields["Palabra"]
        first = headword.split(" ")[0]
        if first.endswith("se") and first[:-2].endswith(("ar", "er", "ir", "ír")):
            e["Subcategoria"] = VERB_REFLEXIVE
            return
        # "be" + one word ("be born": nacer, "be hungry": tener hambre) takes
        # no object; the word lists give such expressions no frames of their
        # own, and a transitive code kept them from ever being chosen for a
        # clause without an object.
        words = english.split(" ") if english else []
        if len(words) == 2 and words[0] == "be":
            e["Subcategoria"] = VERB_INTRANSITIVE
            return
        if english and self.wn and " " not in english:
            frames = self.wn.verb_frames(english)
            trans = bool(frames & wordnet.TRANSITIVE_FRAMES)
            intrans = bool(frames & wordnet.INTRANSITIVE_FRAMES)
            if trans and intrans:
                e["Subcategoria"] = VERB_BOTH
            elif trans:
                e["Subcategoria"] = VERB_TRANSITIVE
            elif intrans:
                e["Subcategoria"] = VERB_INTRANSITIVE
        if not e["Subcategoria"]:
            e["Subcategoria"] = VERB_TRANSITIVE

    # -- output ----------------------------------------------------------------------

    def assign_ids(self):
        for (lemma, pos, kind), e in self.english.items():
            e.id = "%s#%s" % (lemma, kind or POS_NAMES[pos])
        for (headword, pos, gender, kind), e in self.spanish.items():
            e.id = "%s#%s" % (headword, kind or POS_NAMES[pos])
            if pos == N:
                e.id += "#" + {MASC: "m", FEM: "f", BOTH: "mf"}[gender or MASC]

    def assign_verb_classes(self, generar_verbos, data):
        """The library's conjugation class of every Spanish verb (`Numero`) and
        irregular-verb code of every English verb (`RasgoIngles1`). Where a
        regular verb shares an irregular verb's base (lie: lay or lied), the
        extracted entry takes the irregular code; the core adds the regular
        verb with 0."""
        spanish = [e for e in self.spanish.values() if e["ParteDeLaOracion"] == V]
        classes = verb_classes.spanish_classes(
            generar_verbos, [e["Palabra"] for e in spanish], data)
        for e in spanish:
            e["Numero"] = verb_classes.expected_class(classes, e["Palabra"])
        english = [e for e in self.english.values() if e["ParteDeLaOracion"] == V]
        codes = verb_classes.english_codes(generar_verbos, [e["Palabra"] for e in english], data)
        for e in english:
            e["RasgoIngles1"] = codes[e["Palabra"]][0]

    def irregular_forms(self):
        """English verbs whose past or participle is not the regular -ed form."""
        rows = []
        for (lemma, pos, _), e in self.english.items():
            if pos != V or " " in lemma:
                continue
            past, pp = set(), set()
            for tag in ("vblex", "vbser", "vbhaver", "vbdo", "vbmod"):
                for tags, surfaces in self.eng.tagsets(lemma, tag).items():
                    if "past" in tags:
                        past |= surfaces
                    if "pp" in tags:
                        pp |= surfaces
            past, pp = sorted(past), sorted(pp)
            if not past or not pp:
                continue
            if all(f.endswith("ed") for f in past + pp):
                continue
            for p in pp:
                second = past[0] if past else ""
                if len(p) <= 11 and len(second) <= 11:
                    rows.append((p, second, e.id))
            for p in past[1:] + [x for x in past[:1] if x not in pp]:
                if len(p) <= 11:
                    rows.append((p, "", e.id))
        return sorted(set(rows))


FREEDICT_EN_ES, FREEDICT_ES_EN = "freedict-eng-spa", "freedict-spa-eng"
# The open classes a second-source headword may take.
OPEN_POS = {N, ADJ, ADV, V}
OPEN_TAGS = pivot.OPEN_TAGS
OPEN_TAG_OF = {N: "n", ADJ: "adj", ADV: "adv", V: "vblex"}
WORDNET_POS = {"noun": N, "verb": V, "adj": ADJ, "adv": ADV}


SPANISH_ENDINGS = {
    "ar": "o as a amos \xe1is an \xe9 aste \xf3 asteis aron aba abas \xe1bamos abais aban "
          "ar\xe9 ar\xe1s ar\xe1 aremos ar\xe9is ar\xe1n ar\xeda ar\xedas ar\xedamos "
          "ar\xedais ar\xedan e es emos \xe9is en ara aras \xe1ramos arais aran ase ases "
          "\xe1semos aseis asen ad ado ando",
    "er": "o es e emos \xe9is en \xed iste i\xf3 imos isteis ieron \xeda \xedas "
          "\xedamos \xedais \xedan er\xe9 er\xe1s er\xe1 eremos er\xe9is er\xe1n "
          "er\xeda er\xedas er\xedamos er\xedais er\xedan a as amos \xe1is an iera "
          "ieras i\xe9ramos ierais ieran iese ieses i\xe9semos ieseis iesen ed ido iendo",
}
# -ir: the -er endings with "i" for the "e" of the stem vowel and the future.
SPANISH_ENDINGS["ir"] = " ".join(
    {"emos": "imos", "\xe9is": "\xeds", "ed": "id"}.get(e, "ir" + e[2:] if e.startswith("er") else e)
    for e in SPANISH_ENDINGS["er"].split())


def spanish_regular_forms(infinitive):
    """The forms of a Spanish verb conjugated as a regular verb of its ending;
    enough to see whether it would share a form with another verb."""
    verb = infinitive[:-2] if infinitive.endswith("se") else infinitive
    ending = verb[-2:].replace("\xed", "i")
    if ending not in SPANISH_ENDINGS:
        return set()
    stem = verb[:-2]
    forms = {verb}
    for e in SPANISH_ENDINGS[ending].split():
        form = stem + e
        if ending == "ar" and e[:1] in ("e", "\xe9"):
            # Spelling before e: buscar busque, pagar pague, cazar cace.
            for old, new in (("c", "qu"), ("g", "gu"), ("z", "c")):
                if stem.endswith(old):
                    form = stem[:-len(old)] + new + e
        forms.add(form)
        # Verbs that stress the i or u of the stem: vaciar vac\xedo, actuar act\xfao.
        if stem[-1:] in ("i", "u") and e in ("o", "as", "a", "an", "e", "es", "en"):
            forms.add(stem[:-1] + {"i": "\xed", "u": "\xfa"}[stem[-1]] + e)
    return forms


def spanish_forms(word, pos):
    """The forms a Spanish word of a part of speech would regularly take."""
    if pos == V:
        return spanish_regular_forms(word)
    forms = {word}
    if pos in (N, ADJ):
        forms.add(word + ("es" if word[-1:] not in "aeiou\xe1\xe9\xf3" else "s"))
        if pos == ADJ and word.endswith("o"):
            forms |= {word[:-1] + "a", word[:-1] + "as"}
    return forms


def english_regular_forms(verb):
    """The forms of an English verb inflected as a regular verb."""
    if verb.endswith("e"):
        return {verb, verb + "s", verb + "d", verb[:-1] + "ing"}
    if verb.endswith("y") and verb[-2:-1] not in "aeiou":
        return {verb, verb[:-1] + "ies", verb[:-1] + "ied", verb + "ing"}
    third = verb + ("es" if verb.endswith(("s", "sh", "ch", "x", "z", "o")) else "s")
    forms = {verb, third, verb + "ed", verb + "ing"}
    if re.search(r"[^aeiou][aeiou][^aeiouwxy]$", verb):
        forms |= {verb + verb[-1] + "ed", verb + verb[-1] + "ing"}
    return forms


def spanish_gender_of_ending(word):
    """The gender a Spanish noun's ending shows, where it is a safe guide;
    None otherwise (-e, a consonant, the Greek -ma of el problema)."""
    w = word.split(" ")[0]
    if w.endswith(("ci\xf3n", "si\xf3n", "dad", "tad", "tud", "umbre")):
        return FEM
    if w.endswith("o"):
        return MASC
    if w.endswith("a") and not w.endswith("ma"):
        return FEM
    return None


def say(text):
    print("extract: " + text, file=sys.stderr)


ENGLISH_COLUMNS = ["id", "Palabra", "ParteDeLaOracion", "Nivel",
                   "RasgoIngles1", "NumeroIngles", "RasgoIngles3"]
SPANISH_COLUMNS = ["id", "Palabra", "ParteDeLaOracion", "Nivel", "Subcategoria",
                   "RasgoDeSubcategoria", "Genero", "Numero", "CampoTematico"]
# Trailing columns few rows fill: a row leaves them out when they are empty.
SPANISH_OPTIONAL_COLUMNS = 1

HEADER = ("# Extracted by dictionary/extract/extract.py from Debian's apertium-eng-spa\n"
          "# data%s. Do not edit: dictionary/core/ overrides and adds.\n")
SECOND_SOURCE_HEADER = ("# Headwords the data lacks from FreeDict's dict-freedict-eng-spa and\n"
                        "# dict-freedict-spa-eng%s.\n")


THIRD_SOURCE_HEADER = ("# Headwords neither has, linked through a third language by Debian's\n"
                       "# apertium pairs with it:%s\n")
FOURTH_SOURCE_HEADER = ("# Learned words none has, paired by their suffixes from WordNet%s\n"
                        "# and the Spanish speller's list of hunspell-es%s.\n")


def source_header(note, second_note, third_note, fourth_note=None):
    text = HEADER % note
    if second_note is not None:
        text += SECOND_SOURCE_HEADER % second_note
    if third_note is not None:
        text += THIRD_SOURCE_HEADER % third_note
    if fourth_note is not None:
        text += FOURTH_SOURCE_HEADER % fourth_note
    return text


def write_tsv(path, columns, rows, header, optional=0):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(header)
        f.write("\t".join(columns) + "\n")
        for row in rows:
            cells = ["" if v in (None, 0) and i > 2 else str(v) for i, v in enumerate(row)]
            while optional and len(cells) > len(columns) - optional and cells[-1] == "":
                cells.pop()
            f.write("\t".join(cells) + "\n")


def entry_rows(entries, columns):
    rows = []
    for e in entries:
        rows.append([e.id] + [e[c] if c in e.fields else 0 for c in columns[1:]])
    rows.sort(key=lambda r: r[0])
    for a, b in zip(rows, rows[1:]):
        if a[0] == b[0]:
            raise SystemExit("extract: two entries share the id %r" % a[0])
    return rows


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--apertium", default=APERTIUM)
    p.add_argument("--wordnet", default=WORDNET)
    p.add_argument("--freedict", default=freedict.FOLDER,
                   help="the folder of FreeDict's eng-spa and spa-eng dictionaries")
    p.add_argument("--pivot", default=pivot.FOLDER,
                   help="the folder of the apertium pairs with Galician and Esperanto")
    p.add_argument("--speller", default=speller.FOLDER,
                   help="the folder of the Spanish speller's es_ES.aff and es_ES.dic")
    p.add_argument("--lt-print", default="lt-print")
    p.add_argument("--lt-proc", default="lt-proc")
    p.add_argument("--generar-verbos", required=True,
                   help="the conjugation library's tool (build/bin/generar_verbos)")
    p.add_argument("--conjugation-data", default=verb_classes.DATA,
                   help="the conjugation library's tables (formbank32/data)")
    p.add_argument("--out", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "sources"))
    args = p.parse_args()

    lex = Lexicon(args)
    lex.load()
    lex.build()
    lex.drop_shadowing_names()
    lex.assign_ids()
    say("asking the conjugation library for the verb classes")
    try:
        lex.assign_verb_classes(args.generar_verbos, args.conjugation_data)
    except verb_classes.LibraryError as e:
        raise SystemExit("extract: %s" % e)

    def package_version(package):
        try:
            version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                                     capture_output=True, text=True).stdout.strip()
        except OSError:
            version = ""
        return " %s" % version if version else ""

    note = package_version("apertium-eng-spa")
    second = package_version("dict-freedict-eng-spa") if lex.second_source else None
    third = None
    if lex.third_source:
        third = "".join(
            "\n#   %s: %s%s, %s%s" % (
                p.name, p.english.package, package_version(p.english.package),
                p.spanish.package, package_version(p.spanish.package))
            for p in pivot.available(args.pivot))
    fourth = None
    if lex.fourth_source:
        fourth = (package_version("wordnet-base"), package_version("hunspell-es"))
    header = source_header(note, second, third, fourth)

    os.makedirs(args.out, exist_ok=True)
    write_tsv(os.path.join(args.out, "english.tsv"), ENGLISH_COLUMNS,
              entry_rows(lex.english.values(), ENGLISH_COLUMNS), header)
    write_tsv(os.path.join(args.out, "spanish.tsv"), SPANISH_COLUMNS,
              entry_rows(lex.spanish.values(), SPANISH_COLUMNS), header,
              SPANISH_OPTIONAL_COLUMNS)

    links = []
    for ekey in sorted(lex.en_es, key=lambda k: lex.english[k].id):
        for skey in lex.en_es[ekey]:
            links.append((lex.english[ekey].id, lex.spanish[skey].id, "en-es"))
    for skey in sorted(lex.es_en, key=lambda k: lex.spanish[k].id):
        for ekey in lex.es_en[skey]:
            links.append((lex.english[ekey].id, lex.spanish[skey].id, "es-en"))
    with open(os.path.join(args.out, "translations.tsv"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write(header)
        f.write("english\tspanish\tdirection\n")
        for row in links:
            f.write("\t".join(row) + "\n")

    with open(os.path.join(args.out, "irregular.tsv"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write(HEADER % note)
        f.write("FirstForm\tSecondForm\tbase\n")
        for row in lex.irregular_forms():
            f.write("\t".join(row) + "\n")

    counts = collections.Counter(e["ParteDeLaOracion"] for e in lex.english.values())
    say("English entries: %d %s" % (len(lex.english), dict(sorted(counts.items()))))
    counts = collections.Counter(e["ParteDeLaOracion"] for e in lex.spanish.values())
    say("Spanish entries: %d %s" % (len(lex.spanish), dict(sorted(counts.items()))))
    say("translation links: %d" % len(links))
    say("feminine nouns with their own translation: %d" % lex.feminines_added)
    say("feminine duplicates merged into the masculine: %d" % lex.feminines_merged)
    say("headwords from FreeDict: %s" % ", ".join(
        "%s %s %d" % (lang, pos, n) for (lang, pos), n in sorted(lex.second_source.items())))
    say("headwords through a third language: %s" % ", ".join(
        "%s %s %d" % (lang, pos, n) for (lang, pos), n in sorted(lex.third_source.items())))
    say("learned words paired by their suffixes: %s" % ", ".join(
        "%s %s %d" % (lang, pos, n) for (lang, pos), n in sorted(lex.fourth_source.items())))
    say("proper nouns left out as spelt like a function word: %d" % lex.names_dropped)
    say("verbs of the second and third sources neither the speller nor the conjugation "
        "library knows, left out: %s" % " ".join(sorted(set(lex.unvouched_verbs))))


if __name__ == "__main__":
    main()
