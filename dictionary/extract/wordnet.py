"""Reads the few facts the extraction takes from WordNet's database files:
the semantic class (lexicographer file) of a noun's commonest senses and the
sentence frames of a verb's commonest senses."""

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
        # Senses of each word counted in WordNet's tagged texts: 0 when its
        # senses stand in no order of use.
        self.tagged = {"noun": {}, "verb": {}}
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
                self.tagged[pos][lemma] = int(parts[4 + pointers + 1])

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
                i += 1 + 4 * pointers
                frames = set()
                if pos == "verb" and i < len(head):
                    count = int(head[i])
                    for k in range(count):
                        # "+ frame word": word 00 means every word of the synset.
                        frames.add(int(head[i + 2 + 3 * k]))
                self.data[pos][offset] = (lexfile, frames)

    @staticmethod
    def _key(word):
        return word.lower().replace(" ", "_")

    def noun_classes(self, word):
        """Classes of the commonest senses, commonest first."""
        offsets = self.index["noun"].get(self._key(word), [])[:SENSES]
        return [NOUN_CLASSES.get(self.data["noun"][o][0], "") for o in offsets
                if o in self.data["noun"]]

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
        if not self.tagged["verb"].get(key) and key.endswith(("ise", "yse")):
            american = key[:-2] + "ze"
            if self.tagged["verb"].get(american):
                key = american
        frames = set()
        for o in self.index["verb"].get(key, [])[:SENSES]:
            if o in self.data["verb"]:
                frames |= self.data["verb"][o][1]
        return frames
