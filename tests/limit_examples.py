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
    for gap, height, weight in sorted(pairs)[:count]:
        print(f"{height} cm, {weight} kg: {index(height, weight).hex()}, {gap:.3g} below")


if __name__ == "__main__":
    main()
