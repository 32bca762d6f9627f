"""Reads the few facts the extraction takes from WordNet's database files:
the semantic class (lexicographer file) of a noun's commonest senses, refined
by the hypernym hierarchy for groups of people, and the sentence frames of a
verb's commonest senses."""

import os

# Lexicographer file numbers of the noun classes the dictionary codes use.
NOUN_CLASSES = {
    3: "tops", 4: "act", 5: "animal", 6: "artifact", 7: "attribute",
    8: "body", 9: "cognition", 10: "communication", 11: "event",
    12: "feeling", 13: "food", 14: "group", 15: "location", 16: "motive",
    17: "object", 18: "person", 19: "phenomenon", 20: "plant",
    21: "possession", 22: "process", 23: "quantity", 24: "relation",
    25: "shape", 26: "state", 27: "substance", 28: "time",
}

# The group class holds groups of every kind. A group of people is a
# social group or a people (the hypernyms below), unless it lies under one of
# the branches that name what the people make or hold rather than the people:
# an institution or an enterprise (a school, a firm), a form of government, a
# movement or a society (an ideology, a culture), a political unit (a country
# is a place), a genealogy (a lineage), or a gathering held as an event (a
# meeting, a party, a fair). Synsets are named by their first word, which
# stays across WordNet releases where the offsets do not.
PEOPLE_GROUP_ROOTS = {"social_group", "people"}
NOT_PEOPLE_BRANCHES = {
    "institution", "enterprise", "political_system", "movement", "society",
    "political_unit", "genealogy", "social_gathering", "meeting", "fair",
}
# A group of people whose next common sense is a building (a university, a
# school) is mostly named as the place.
BUILDING = "structure"
# The class name the extraction sees for a group of people.
PEOPLE_GROUP = "people"

# Frames whose verb takes a direct object, and the clause frames.
TRANSITIVE_FRAMES = {8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 30, 31}
INTRANSITIVE_FRAMES = {1, 2, 3, 4, 6, 7, 12, 13, 22, 23, 27, 28, 29, 32, 33, 34, 35}
THAT_CLAUSE_FRAMES = {26, 34}
OBJECT_INFINITIVE_FRAMES = {24, 25}
# Senses looked at: the commonest ones decide how a word is normally used.
SENSES = 2


class WordNet:
    def __init__(self, folder):
        self.folder = folder
        self.index = {"noun": {}, "verb": {}}
        # Words whose senses WordNet could rank by frequency.
        self.ranked = {"noun": set(), "verb": set()}
        self.data = {"noun": {}, "verb": {}}
        for pos in ("noun", "verb"):
            self._read_index(pos)
            self._read_data(pos)
        # Adjectives and adverbs: only whether a word is one.
        self.words = {"noun": set(self.index["noun"]), "verb": set(self.index["verb"])}
        for pos in ("adj", "adv"):
            self.words[pos] = set()
            path = os.path.join(self.folder, "index." + pos)
            if os.path.exists(path):
                with open(path, encoding="latin-1") as f:
                    self.words[pos] = {line.split(" ", 1)[0] for line in f
                                       if not line.startswith(" ")}

    @staticmethod
    def available(folder):
        return all(os.path.exists(os.path.join(folder, f))
                   for f in ("index.noun", "index.verb", "data.noun", "data.verb"))

    def _read_index(self, pos):
        with open(os.path.join(self.folder, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                parts = line.split()
                lemma = parts[0]
                synsets = int(parts[2])
                pointers = int(parts[3])
                offsets = parts[4 + pointers + 2:]
                self.index[pos][lemma] = [int(o) for o in offsets[:synsets]]
                # The count of senses tagged in the sense-tagged corpus: 0
                # means the senses stand in no order of frequency.
                if int(parts[4 + pointers + 1]) > 0:
                    self.ranked[pos].add(lemma)

    def _read_data(self, pos):
        with open(os.path.join(self.folder, "data." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                head = line.split("|", 1)[0].split()
                offset = int(head[0])
                lexfile = int(head[1])
                words = int(head[3], 16)
                i = 4 + 2 * words
                pointers = int(head[i])
                hypernyms = [int(head[i + 2 + 4 * k]) for k in range(pointers)
                             if head[i + 1 + 4 * k] in ("@", "@i") and head[i + 3 + 4 * k] == "n"]
                i += 1 + 4 * pointers
                frames = set()
                if pos == "verb" and i < len(head):
                    count = int(head[i])
                    for k in range(count):
                        # "+ frame word": word 00 means every word of the synset.
                        frames.add(int(head[i + 2 + 3 * k]))
                self.data[pos][offset] = (lexfile, frames, hypernyms, head[4].lower())

    @staticmethod
    def _key(word):
        return word.lower().replace(" ", "_")

    def noun_classes(self, word, senses=SENSES):
        """Classes of the commonest senses, commonest first; a group of people
        is PEOPLE_GROUP rather than "group"."""
        offsets = [o for o in self.index["noun"].get(self._key(word), [])[:senses]
                   if o in self.data["noun"]]
        classes = []
        for k, o in enumerate(offsets):
            name = NOUN_CLASSES.get(self.data["noun"][o][0], "")
            if name == "group" and self._people_group(o) and not (
                    k == 0 and len(offsets) > 1 and self._is_under(offsets[1], {BUILDING})):
                name = PEOPLE_GROUP
            classes.append(name)
        return classes

    def noun_senses_ranked(self, word):
        """Whether WordNet orders the noun's senses by how often they occur."""
        return self._key(word) in self.ranked["noun"]

    def _ancestors(self, offset):
        """The synset and every hypernym above it, by first word."""
        names, stack, seen = set(), [offset], set()
        while stack:
            o = stack.pop()
            if o in seen or o not in self.data["noun"]:
                continue
            seen.add(o)
            names.add(self.data["noun"][o][3])
            stack.extend(self.data["noun"][o][2])
        return names

    def _is_under(self, offset, names):
        return bool(self._ancestors(offset) & names)

    def _people_group(self, offset):
        above = self._ancestors(offset)
        return bool(above & PEOPLE_GROUP_ROOTS) and not above & NOT_PEOPLE_BRANCHES

    def parts_of_speech(self, word):
        """The parts of speech ("noun", "verb", "adj", "adv") WordNet knows the
        word as, in its base form."""
        key = self._key(word)
        return {pos for pos, words in self.words.items() if key in words}

    def verb_frames(self, word):
        key = self._key(word)
        # A British -ise spelling lists its senses in no order of use, so its
        # first ones are not its commonest ("realise": gain, earn, before
        # understand); the -ize spelling's order says how the verb is used.
        if key not in self.ranked["verb"] and key.endswith(("ise", "yse")):
            american = key[:-2] + "ze"
            if american in self.ranked["verb"]:
                key = american
        frames = set()
        for o in self.index["verb"].get(key, [])[:SENSES]:
            if o in self.data["verb"]:
                frames |= self.data["verb"][o][1]
        return frames
