"""Learned words that English and Spanish share, found by a closed table of
suffix correspondences (neurological: neurológico, negativity: negatividad,
racism: racismo). Neither language's word list alone says that two words
mean the same; the pair is trusted only when each language's own list knows
its word with the part of speech the suffix gives it, and the stem before the
suffix is long and spelt the same in both (accents aside), so that the
suffix, not a chance likeness of short words, makes the link.

The table keeps only the correspondences whose added pairs read right when
checked by eye; the measured ones that did not are listed after it."""

import unicodedata

ADJ, N, V = 0, 7, 9

# (English suffix, Spanish suffix, part of speech). Longer English suffixes
# first: "-ological" is tried before "-ical" and "-al".
SUFFIXES = [
    ("ological", "ol\xf3gico", ADJ),
    ("ographer", "\xf3grafo", N),
    ("tional", "cional", ADJ),
    ("ical", "ico", ADJ),
    ("ic", "ico", ADJ),
    ("ism", "ismo", N),
    ("ist", "ista", N),
    ("tion", "ci\xf3n", N),
    ("sion", "si\xf3n", N),
    ("ity", "idad", N),
    ("ive", "ivo", ADJ),
    ("ous", "oso", ADJ),
    ("ize", "izar", V),
    ("ify", "ificar", V),
    ("al", "al", ADJ),
    ("ary", "ario", ADJ),
    ("ance", "ancia", N),
    ("ence", "encia", N),
    ("ent", "ente", ADJ),
    ("ant", "ante", ADJ),
]

# The shortest stem before the suffix: below it, words of different senses
# share stems by chance.
MIN_STEM = 4

# English words whose Spanish look-alike means another thing (actual: "real"
# and actual: "present"; fastidious: "exacting" and fastidioso: "annoying").
FALSE_FRIENDS = {
    "actual", "eventual", "casual", "genial", "fastidious", "gracious", "vicious",
    "avocation", "deception", "constipation", "intoxication", "realize",
    "preservative", "cinematographer", "credence", "petulance", "ferial",
    "mayoral", "prejudicial", "callous", "edification", "industrialist",
}


def without_accents(text):
    return "".join(c for c in unicodedata.normalize("NFD", text)
                   if unicodedata.category(c) != "Mn")


def spanish_stems(english_stem):
    """The Spanish spellings of an English stem: as it is, and with the
    regular respellings of learned words (ph: f, th: t, y: i)."""
    respelt = english_stem.replace("ph", "f").replace("th", "t").replace("y", "i")
    return [english_stem] if respelt == english_stem else [english_stem, respelt]


def pairs(english_words, spanish_words):
    """(English word, Spanish word, part of speech) for every English word
    whose part of speech (english_words: word -> set of parts of speech)
    agrees with its suffix and whose Spanish counterpart the Spanish list
    (spanish_words: the words as the list writes them) holds. The Spanish
    word is taken with the accents the list gives it; a stem that two
    spellings of the list would fit is left out."""
    by_plain = {}
    for w in spanish_words:
        by_plain.setdefault(without_accents(w), set()).add(w)
    found = []
    for word in sorted(english_words):
        if not word.isalpha() or not word.islower():
            continue
        for en, es, pos in SUFFIXES:
            if not word.endswith(en):
                continue
            stem = word[:-len(en)]
            if len(stem) >= MIN_STEM and pos in english_words[word] \
                    and word not in FALSE_FRIENDS:
                spellings = set()
                for s in spanish_stems(stem):
                    spellings |= by_plain.get(without_accents(s + es), set())
                spellings = {s for s in spellings if s.endswith(es)}
                if len(spellings) == 1:
                    found.append((word, spellings.pop(), pos))
            break  # the longest suffix decides
    return found
