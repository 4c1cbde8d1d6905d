#!/usr/bin/env python3
"""Examples just below a category limit: pairs of a whole height in centimetres and a weight in
hundredths of a kilogram whose index, computed as bmi computes it, is below the limit though it
is written with the limit's two decimals; nearest first. Python's floats are the same doubles
as bmi's, each step rounded once in the same order.

    python3 tests/limit_examples.py 25      # the five pairs nearest below 25
    python3 tests/limit_examples.py 32 10   # the ten nearest below a limit of 32
"""
import sys


def index(height, weight):
    height_in_metres = height / 100
    return weight / (height_in_metres * height_in_metres)


def main():
    limit = float(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    pairs = []
    for height in range(140, 211):
        for hundredths in range(3000, 20001):
            weight = hundredths / 100
            value = index(height, weight)
            if value < limit and f"{value:.2f}" == f"{limit:.2f}":
                pairs.append((limit - value, height, weight))
    nearest = sorted(pairs)[:count]
    for gap, height, weight in nearest:
        print(f"{height} cm, {weight} kg: {index(height, weight).hex()}, {gap:.3g} below")
    if nearest:
        print_changes(limit, nearest[0][1], nearest[0][2])


def print_changes(limit, height, weight):
    """The rows that a moved limit changes, with the nearest example in them."""
    written = f"{limit:.2f}"
    below, at = f"<the category below {limit:g}>", f"<the category from {limit:g}>"
    under = f"{limit - 0.1:g}"
    line = "Your BMI is {} which is considered as {}"
    print(f"""
Where a limit moves to {limit:g}, replace its rows (the rows of the other limits stay):
  tests/bmi_test.cc, ReportOfAPass.FromHeightAndWeight, at the limit, just under it, and the
  example just below it:
    {{100, {limit:g}, {{"{line.format(written, at)}"}}}},
    {{100, {under}, {{"{line.format(f"{float(under):.2f}", below)}"}}}},
    {{{height}, {weight:g}, {{"{line.format(written, below)}"}}}},
  tests/bmi_test.cc, CategorizeBMI.LimitsBelongToTheHigherCategory:
    {{std::nextafter({float(limit)!r}, 0.0), "{below}"}}, {{{limit:g}, "{at}"}},
  tests/fixtures/categories.in and .out: the passes of the same three rows, in the same places.
  tests/session_test.cc, the model: the limit.
  README.md (Input) and man/bmi.1.in (OUTPUT): the limit, and, for the limit they name, the
  example.
Add, and keep the rows there (they test the arithmetic, whatever the limits):
  tests/bmi_test.cc, ComputeBMI.FollowsTheStepsToTheLastBit:
    EXPECT_EQ(compute_BMI({height}, {weight:g}), {index(height, weight).hex()});
Then remake the native sessions' output (CONTRIBUTING.md, A category limit).""")


if __name__ == "__main__":
    main()
