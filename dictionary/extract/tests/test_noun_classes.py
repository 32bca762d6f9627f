"""The noun classes the extraction takes from WordNet, on a small WordNet made
here: groups of people against other groups, and the person sense that
WordNet merely lists first."""

import os
import sys
import tempfile
import types
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import extract  # noqa: E402
import wordnet  # noqa: E402

# offset: (lexicographer file, words, hypernym offsets)
SYNSETS = {
    1: (3, ["group"], []),
    2: (14, ["social_group"], [1]),
    3: (14, ["organization"], [2]),
    4: (14, ["unit"], [3]),
    5: (14, ["team", "squad"], [4]),
    6: (14, ["institution"], [3]),
    7: (14, ["school"], [6]),
    8: (14, ["collection"], [1]),
    9: (14, ["forest", "wood"], [8]),
    10: (17, ["forest"], []),
    11: (14, ["body"], [2]),
    12: (14, ["university"], [11]),
    13: (6, ["structure"], []),
    14: (6, ["establishment"], [13]),
    15: (6, ["university"], [14]),
    16: (14, ["people"], [1]),
    17: (14, ["audience"], [16]),
    18: (14, ["society"], [2]),
    19: (14, ["culture"], [18]),
    20: (9, ["culture"], []),
    21: (18, ["mutant", "mutation"], []),
    22: (11, ["mutation"], []),
    23: (11, ["mutation"], []),
    24: (18, ["calculator"], []),
    25: (6, ["calculator"], []),
    26: (18, ["editor"], []),
    27: (10, ["editor"], []),
    28: (18, ["Romanian"], []),
    29: (10, ["Romanian"], []),
    30: (14, ["mob"], [17]),
    31: (10, ["advice"], []),
    32: (14, ["council"], [4]),
}
# word: (tagged-sense count, senses in WordNet's order)
NOUNS = {
    "team": (2, [5]), "school": (5, [7]), "forest": (2, [9, 10]),
    "university": (2, [12, 15]), "audience": (2, [17]), "culture": (4, [19, 20]),
    "mutation": (0, [21, 22, 23]), "calculator": (0, [24, 25]),
    "editor": (1, [26, 27]), "romanian": (0, [28, 29]), "mob": (0, [30]),
    "advice": (1, [31]), "council": (1, [32]),
}


def offset(o):
    return "%08d" % o


def write_wordnet(folder):
    with open(os.path.join(folder, "data.noun"), "w", encoding="latin-1") as f:
        for o, (lexfile, words, hypernyms) in SYNSETS.items():
            pointers = " ".join("@ %s n 0000" % offset(h) for h in hypernyms)
            f.write("%s %02d n %02x %s %03d %s | gloss\n" % (
                offset(o), lexfile, len(words), " ".join(w + " 0" for w in words),
                len(hypernyms), pointers))
    with open(os.path.join(folder, "index.noun"), "w", encoding="latin-1") as f:
        f.write("  header line\n")
        for word, (tagged, senses) in sorted(NOUNS.items()):
            f.write("%s n %d 1 @ %d %d %s\n" % (word, len(senses), len(senses), tagged,
                                               " ".join(offset(o) for o in senses)))
    for name in ("data.verb", "index.verb"):
        open(os.path.join(folder, name), "w").close()


class NounClasses(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        write_wordnet(cls.folder.name)
        cls.wn = wordnet.WordNet(cls.folder.name)
        cls.lexicon = types.SimpleNamespace(wn=cls.wn)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def noun_class(self, english, gender=extract.MASC):
        return extract.Lexicon._noun_class(self.lexicon, english, gender)

    def test_groups_of_people_and_other_groups(self):
        cases = [
            ("team", wordnet.PEOPLE_GROUP),   # an organization's unit
            ("audience", wordnet.PEOPLE_GROUP),  # under "people"
            ("mob", wordnet.PEOPLE_GROUP),    # deeper under "people"
            ("school", "group"),              # an institution: its people are not meant
            ("culture", "cognition"),         # a society: the next sense decides
            ("forest", "object"),             # a collection of things
            ("university", "artifact"),       # the next sense is the building
        ]
        for english, expected in cases:
            with self.subTest(english=english):
                self.assertEqual(self.noun_class(english), expected)

    def test_subcategories_of_groups(self):
        self.assertEqual(extract.NOUN_SUBCATEGORY[self.noun_class("team")], extract.SUB_GROUP)
        self.assertEqual(extract.NOUN_SUBCATEGORY.get(self.noun_class("school"), extract.SUB_ABSTRACT),
                         extract.SUB_ABSTRACT)

    def test_a_group_of_people_that_also_names_another_thing(self):
        # The Spanish noun's English translations, as the extraction's keys.
        people = wordnet.PEOPLE_GROUP
        self.assertEqual(self.noun_class("council"), people)
        self.assertEqual(extract.Lexicon._people_only(self.lexicon, people, [("council",), ("advice",)]),
                         "communication")
        self.assertEqual(extract.Lexicon._people_only(self.lexicon, people, [("team",), ("mob",), ("editor",)]),
                         people)

    def test_a_person_sense_only_listed_first(self):
        cases = [
            ("mutation", extract.FEM, "event"),      # senses unranked, most are events
            ("calculator", extract.FEM, "artifact"),  # as many things as persons
            ("calculator", extract.BOTH, "person"),   # a noun of both genders names a person
            ("editor", extract.MASC, "person"),      # senses ranked: the first is the commonest
            ("Romanian", extract.MASC, "person"),    # a people's name
        ]
        for english, gender, expected in cases:
            with self.subTest(english=english, gender=gender):
                self.assertEqual(self.noun_class(english, gender), expected)


if __name__ == "__main__":
    unittest.main()
