#!/usr/bin/env python3
"""Every place that states how many bytes of a rejected answer a report quotes.

The limit is set once, line_quote::most_bytes in app/line_quote.h; the tests, the fixture,
README.md and the manual page spell it on their own, on purpose, as they spell the category
limits. Run from the top of the source tree:

    python3 tests/quote_limit.py       # every place, each line that states the limit
    python3 tests/quote_limit.py 60    # the same, and whether a quote of 60 bytes fits

Exit status 1 where a place listed here no longer states the limit: the list is stale.
"""
import re
import sys

# Each place: a file, what in it states the limit, and patterns for the lines that do, written
# with {n} for the limit, {n_plus_1} and {n_minus_2} for the lengths next to it.
PLACES = [
    ("app/line_quote.h", "the limit itself", [r"most_bytes = {n};"]),
    ("README.md", "Failure reports", [r"first {n} bytes"]),
    ("man/bmi.1.in", "DIAGNOSTICS", [r"its first {n}$"]),
    ("tests/failure_text_test.cc",
     "the comment, and the rows under it: runs of x a few bytes short of the limit before a "
     "character that the quote's end cuts, and one of the limit",
     [r"quote's {n} bytes"]),
    ("tests/dialogue_test.cc",
     "the rows quoted past the limit; the letters read no further once their quote is full "
     "(the terminal's limits 30 and 50 stand on either side of it); the bytes that a report needs",
     [r"std::string\({n_plus_1}, '7'\)", r"std::string\({n}, 'x'\)", r"\{{std::string\({n_plus_1}, 'x'\) \+ \"yyy\", {n_plus_1}\}}",
      r"std::string\(50, ' '\)\}}?, {n_plus_1}\}}"]),
    ("tests/end_to_end_test.cc", "a line as long as the quote, and one byte longer",
     [r"cut after {n} bytes", r"std::string\({n}, 'x'\)", r"std::string\({n_plus_1}, 'x'\)"]),
    ("tests/posix_end_to_end_test.cc", "bytes without end",
     [r"quotes {n} of them", r'repeat\("\\\\x00", {n}\)']),
    ("tests/lockstep_test.cc", "a wrong answer reported at the key after the limit",
     [r"std::string\({n}, 'x'\)", r"{n_plus_1}st key"]),
    ("tests/unicode_test.cc", "a four-byte digit across the quote's end",
     [r"std::string\({n_minus_2}, '1'\) \+ adlam_one,.*{n}th byte"]),
    ("tests/fixtures/long_rejected_line.err",
     "the first bytes of the weight in long_rejected_line.in, as many as the limit",
     [r"weight \"(.{{{n}}})\"\.\.\. is not a number"]),
]


def number_in(path, pattern):
    with open(path, encoding="utf-8") as text:
        return int(re.search(pattern, text.read()).group(1))


def main():
    limit = number_in("app/line_quote.h", r"most_bytes = (\d+);")
    lengths = {"n": limit, "n_plus_1": limit + 1, "n_minus_2": limit - 2}
    stale = False
    print(f"The quote's limit is {limit} bytes, stated in these places:")
    for path, what, patterns in PLACES:
        print(f"\n{path}: {what}")
        with open(path, encoding="utf-8") as text:
            lines = text.read().splitlines()
        for pattern in patterns:
            found = re.compile(pattern.format(**lengths))
            hits = [(number, line) for number, line in enumerate(lines, 1) if found.search(line)]
            for number, line in hits:
                print(f"  {path}:{number}: {line.strip()}")
            if not hits:
                print(f"  nothing matches {found.pattern}: this list is stale")
                stale = True
    if len(sys.argv) > 1:
        print_room(int(sys.argv[1]))
    sys.exit(1 if stale else 0)


def print_room(bytes):
    """Whether a quote of so many bytes, each written \\xhh, fits a failure's detail."""
    detail_size = number_in("failure/failure.h", r"detail_size = (\d+);")
    longest = len("weight") + len(' "') + 4 * bytes + len('"... is not a number')
    verdict = "fits" if longest <= detail_size else "does not fit: app/dialogue.cc stops the build"
    print(f"\nA quote of {bytes} bytes makes a detail of up to {longest} bytes, against the "
          f"{detail_size} that a failure holds: it {verdict}.")


if __name__ == "__main__":
    main()
