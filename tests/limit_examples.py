#!/usr/bin/env python3
"""Examples just below a category limit, and every place to change where the limit moves.

The examples are pairs of a whole height in centimetres and a weight in hundredths of a kilogram
whose index, computed as bmi computes it, is below the limit though it is written with the
limit's two decimals; nearest first. Python's floats are the same doubles as bmi's, each step
rounded once in the same order.

    python3 tests/limit_examples.py over_weight_from 25      # the five pairs nearest below 25
    python3 tests/limit_examples.py obese_from 32 10         # the ten nearest below 32
"""
import sys

# Each limit of bmi/bmi.h: the category below it and the one from it.
CATEGORIES = {
    "normal_from": ("under weight", "Normal"),
    "over_weight_from": ("Normal", "over weight"),
    "obese_from": ("over weight", "obese"),
}


def index(height, weight):
    height_in_metres = height / 100
    return weight / (height_in_metres * height_in_metres)


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in CATEGORIES:
        sys.exit(f"usage: {sys.argv[0]} {'|'.join(CATEGORIES)} LIMIT [COUNT]")
    name, limit = sys.argv[1], float(sys.argv[2])
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 5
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
        print_changes(name, limit, nearest[0][1], nearest[0][2])


def print_changes(name, limit, height, weight):
    """The rows that a moved limit changes, with the nearest example in them."""
    below, at = CATEGORIES[name]
    under = round(limit - 0.1, 10)
    line = "Your BMI is {} which is considered as {}"
    print(f"""
Where {name} moves to {limit:g}, set it so in bmi/bmi.h, then replace its rows (the rows of the
other limits stay):
  tests/bmi_test.cc, ReportOfAPass.FromHeightAndWeight, at the limit, just under it, and the
  example just below it, with the comment above the examples, which names the limits:
    {{100, {limit:g}, {{"{line.format(f"{limit:.2f}", at)}"}}}},
    {{100, {under:g}, {{"{line.format(f"{index(100, under):.2f}", below)}"}}}},
    {{{height}, {weight:g}, {{"{line.format(f"{index(height, weight):.2f}", below)}"}}}},
  tests/bmi_test.cc, CategorizeBMI.LimitsBelongToTheHigherCategory:
    {{std::nextafter({limit!r}, 0.0), "{below}"}},
    {{{limit:g}, "{at}"}},
  tests/fixtures/categories.in: the three passes of the rows above, in the same places
    ({100} and {limit:g}, {100} and {under:g}, {height} and {weight:g}); then remake its output:
    cmake --build --preset test --target categories_fixture
  tests/session_test.cc: the limit among those of the model.
  README.md (Input) and man/bmi.1.in (OUTPUT): the limit, and, for the limit they name (25),
  the example.
  CONTRIBUTING.md (A category limit): the example it names for 25.
Add, and keep the rows there (they test the arithmetic, whatever the limits):
  tests/bmi_test.cc, ComputeBMI.FollowsTheStepsToTheLastBit:
    EXPECT_EQ(compute_BMI({height}, {weight:g}), {index(height, weight).hex()});
Then remake the native sessions' output (CONTRIBUTING.md, A category limit); the test
Sessions.EveryFixtureIsWhatTheModelSays checks both remade outputs against the model.""")


if __name__ == "__main__":
    main()
