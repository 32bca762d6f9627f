"""Reads compiled lttoolbox transducers through `lt-print` and lists their paths.

`lt-print` dumps a transducer in AT&T text form: one section per dictionary
section, separated by "--"; each line is either "from to input output weight"
or a lone final state. A path is the concatenation of the input and of the
output symbols from state 0 to a final state.
"""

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


# Sections with more paths than this are generated number and date patterns,
# not word lists.
MAX_SECTION_PATHS = 5_000_000


def word_paths(binary, lt_print="lt-print"):
    """All paths of the word-list sections of a transducer."""
    for section in read_sections(binary, lt_print):
        if section.count_paths() > MAX_SECTION_PATHS:
            continue
        yield from section.paths()
