"""Reads compiled lttoolbox transducers through `lt-print` and lists their paths.

`lt-print` dumps a transducer in AT&T text form: one section per dictionary
section, separated by "--"; each line is either "from to input output weight"
or a lone final state. A path is the concatenation of the input and of the
output symbols from state 0 to a final state.
"""

import collections
import subprocess

# Symbols that lt-print writes for characters a TSV line cannot hold as such.
_SPECIAL = {"ε": "", "@0@": "", "@_SPACE_@": " ", "@_TAB_@": "\t"}


class Section:
    def __init__(self):
        self.arcs = {}
        self.finals = set()
        self.lines = 0

    def add_line(self, fields):
        self.lines += 1
        if len(fields) >= 4:
            src, dst = int(fields[0]), int(fields[1])
            sym_in = _SPECIAL.get(fields[2], fields[2])
            sym_out = _SPECIAL.get(fields[3], fields[3])
            self.arcs.setdefault(src, []).append((dst, sym_in, sym_out))
        elif fields and fields[0] != "":
            self.finals.add(int(fields[0]))

    def drop_patterns(self):
        """Cuts the regular-expression parts (numbers, times, any-letter
        classes) out of the section, keeping its word list: the states on a
        loop, the arcs that read a digit (no headword holds one) and the fans
        of many arcs into one state (a character class; a word list branches
        into states of their own)."""
        looping = self.looping_states()
        for state in list(self.arcs):
            if state in looping:
                del self.arcs[state]
                continue
            into = collections.Counter(dst for dst, _, _ in self.arcs[state])
            self.arcs[state] = [a for a in self.arcs[state]
                                if a[0] not in looping and into[a[0]] < CLASS_FAN
                                and not a[1].isdigit()]

    def looping_states(self):
        """The states that lie on a loop (Tarjan's strongly connected
        components, without recursion)."""
        index, low = {}, {}
        stack, on_stack, looping = [], set(), set()
        for root in [0] + sorted(self.arcs):
            if root in index:
                continue
            index[root] = low[root] = len(index)
            stack.append(root)
            on_stack.add(root)
            work = [(root, iter(self.arcs.get(root, ())))]
            while work:
                state, it = work[-1]
                nxt = next(it, None)
                if nxt is not None:
                    dst = nxt[0]
                    if dst == state:
                        looping.add(state)
                    if dst not in index:
                        index[dst] = low[dst] = len(index)
                        stack.append(dst)
                        on_stack.add(dst)
                        work.append((dst, iter(self.arcs.get(dst, ()))))
                    elif dst in on_stack:
                        low[state] = min(low[state], index[dst])
                    continue
                work.pop()
                if work:
                    parent = work[-1][0]
                    low[parent] = min(low[parent], low[state])
                if low[state] == index[state]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == state:
                            break
                    if len(component) > 1:
                        looping.update(component)
        return looping

    def count_paths(self):
        """Number of paths that never revisit a state (an estimate for the
        looping sections, exact for the others)."""
        memo = {}
        order = []
        # Post-order over the graph without following edges back to states
        # still open on the walk.
        open_states = {0}
        work = [(0, iter(self.arcs.get(0, ())))]
        while work:
            state, it = work[-1]
            nxt = next(it, None)
            if nxt is None:
                work.pop()
                open_states.discard(state)
                total = 1 if state in self.finals else 0
                for dst, _, _ in self.arcs.get(state, ()):
                    total += memo.get(dst, 0)
                memo[state] = total
                continue
            dst = nxt[0]
            if dst in memo or dst in open_states:
                continue
            open_states.add(dst)
            work.append((dst, iter(self.arcs.get(dst, ()))))
        return memo.get(0, 0)

    def paths(self):
        """Yields (input, output) for every path that visits no state twice.
        The word lists are acyclic; the loops of the regular-expression parts
        (numbers, times) are cut where they close."""
        out_in, out_out = [], []
        on_path = {0}
        work = [(0, iter(self.arcs.get(0, ())))]
        if 0 in self.finals:
            yield "", ""
        while work:
            state, it = work[-1]
            nxt = next(it, None)
            if nxt is None:
                work.pop()
                on_path.discard(state)
                if out_in:
                    out_in.pop()
                    out_out.pop()
                continue
            dst, sym_in, sym_out = nxt
            if dst in on_path:
                continue
            out_in.append(sym_in)
            out_out.append(sym_out)
            if dst in self.finals:
                yield "".join(out_in), "".join(out_out)
            on_path.add(dst)
            work.append((dst, iter(self.arcs.get(dst, ()))))


def read_sections(binary, lt_print="lt-print"):
    """Runs lt-print on a compiled transducer and returns its sections."""
    text = subprocess.run([lt_print, binary], check=True, capture_output=True,
                          text=True, encoding="utf-8").stdout
    sections = [Section()]
    for line in text.split("\n"):
        if line == "--":
            sections.append(Section())
            continue
        if line:
            sections[-1].add_line(line.split("\t"))
    return [s for s in sections if s.lines]


# Arcs from one state into one other state from which a word list would
# never have this many: a character class of a pattern.
CLASS_FAN = 20

# Sections with more paths than this are generated number and date patterns,
# not word lists.
MAX_SECTION_PATHS = 5_000_000


def word_paths(binary, lt_print="lt-print", words_only=False):
    """All paths of the word-list sections of a transducer. With `words_only`
    the patterns are cut out of every section first (`Section.drop_patterns`),
    for the dictionaries that keep them in the same section as their words."""
    for section in read_sections(binary, lt_print):
        if words_only:
            section.drop_patterns()
        if section.count_paths() > MAX_SECTION_PATHS:
            continue
        yield from section.paths()
