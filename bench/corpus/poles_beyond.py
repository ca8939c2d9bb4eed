#!/usr/bin/env python3
"""Integral cases with a simple pole a float to a few thousand floats beyond a bound.

  poles_beyond.py generate --seed S --count N > cases.tsv
  poles_beyond.py check cases.tsv answers.tsv

The cases have the columns of the integral corpus (id family analysis expression from to truth absint
limit old new). The pole lies 1 to 20,000 floats beyond one bound; the divisor is x - c (exact beside the
pole), x^2 - c, x*x - c or x^3 - c (rounded coarser than x moves beside the root), or tan(x). Every
constant and bound is taken as the single-precision float the program reads; the truth is the integral
for those floats, by mpmath with points placed geometrically towards the pole. The check classes each
answer right (within 1e-5 of the integral of |f|), close (within 1e-3), undefined or wrong, by family and
by the pole's distance in floats, and lists the wrong numbers.
"""
import collections
import random
import re
import struct
import sys

import mpmath as mp

from spellings import command_line, plain, single

mp.mp.dps = 30

DISTANCES = [1, 2, 3, 5, 10, 30, 84, 200, 420, 1000, 3000, 20000]
WIDTHS = [0.01, 0.2, 1.5]


def ulp(value):
    bits = struct.unpack("I", struct.pack("f", abs(single(value))))[0]
    return struct.unpack("f", struct.pack("I", bits + 1))[0] - abs(single(value))


def step(value, count):
    """The float count floats above value (below where count < 0)."""
    value = single(value)
    bits = struct.unpack("i", struct.pack("f", value))[0]
    return struct.unpack("f", struct.pack("i", bits + (count if value >= 0 else -count)))[0]


def shape(name, c):
    """The expression, the integrand in mpmath and its pole, for the constant c (a float)."""
    k = mp.mpf(c)
    shapes = {
        "lin": (f"1/(x-{plain(c)})", lambda x: 1 / (x - k), k),
        "exp": (f"exp(x/4)/(x-{plain(c)})", lambda x: mp.exp(x / 4) / (x - k), k),
        "lin+cos": (f"3/({plain(c)}-x)+cos(x)", lambda x: 3 / (k - x) + mp.cos(x), k),
        "two": (f"1/((x-{plain(c)})*(x+1.5))", lambda x: 1 / ((x - k) * (x + mp.mpf(1.5))), k),
        "sq": (f"1/(x^2-{plain(c)})", lambda x: 1 / (x**2 - k), mp.sqrt(k)),
        "sqnum": (f"(x+1)/(x*x-{plain(c)})", lambda x: (x + 1) / (x * x - k), mp.sqrt(k)),
        "cube": (f"1/(x^3-{plain(c)})", lambda x: 1 / (x**3 - k), mp.cbrt(k)),
    }
    return shapes[name]


def generate(seed, count):
    rnd = random.Random(seed)
    for i in range(count):
        name = rnd.choice(["lin", "sq", "cube", "exp", "tan", "two", "lin+cos", "sqnum"])
        if name == "tan":
            expression, integrand, pole = "tan(x)", mp.tan, mp.pi / 2 * rnd.choice([1, 3, 5])
        else:
            expression, integrand, pole = shape(name, single(round(rnd.uniform(0.3, 30), rnd.choice([2, 3, 4]))))
        distance, side = rnd.choice(DISTANCES), rnd.choice([1, -1])  # side +1: the pole above the upper bound
        bound = step(single(float(pole)), -side * distance)
        if (bound - pole) * side >= 0:
            bound = step(bound, -side)
        other = single(bound - side * rnd.choice(WIDTHS))
        low, high = (other, bound) if side > 0 else (bound, other)
        gap = abs(mp.mpf(bound) - pole)
        points = {mp.mpf(low), mp.mpf(high)}
        points |= {mp.mpf(bound) - side * gap * (2**j - 1) for j in range(1, 60) if gap * (2**j - 1) < abs(high - low)}
        points = sorted(points)
        truth = mp.quad(integrand, points)
        absint = mp.quad(lambda x: abs(integrand(x)), points)
        yield (f"pb:{seed}.{i}\tpb.{name}\tintegral\t{expression}\t{low!r}\t{high!r}\t{mp.nstr(truth, 15)}\t"
               f"{mp.nstr(absint, 15)}\t\tundefined\tundefined")


def pole_distance(row):
    """The pole's distance from the nearer bound, in floats of that bound."""
    name = row["family"].split(".", 1)[1]
    low, high = float(row["from"]), float(row["to"])
    if name == "tan":
        poles = [mp.pi / 2 * k for k in (1, 3, 5)]
    else:
        found = re.search(r"x(?:\^2|\^3|\*x)?-([\d.]+)|([\d.]+)-x", row["expression"])
        poles = [shape(name, single(float(found.group(1) or found.group(2))))[2]]
    return float(min(abs(mp.mpf(b) - p) / ulp(b) for b in (low, high) for p in poles))


def check(cases_path, answers_path, show=None):
    with open(cases_path, encoding="utf-8") as fh:
        lines = fh.read().splitlines()
    rows = {r["id"]: r for r in (dict(zip(lines[0].split("\t"), l.split("\t"))) for l in lines[1:])}
    tally, wrong = collections.Counter(), []
    with open(answers_path, encoding="utf-8") as fh:
        for line in fh.read().splitlines():
            ident, answer = line.split("\t")[:2]
            row = rows[ident]
            truth, absint = float(row["truth"]), float(row["absint"])
            if answer == "undefined":
                verdict = "undefined"
            else:
                off = abs(float(answer) - truth)
                verdict = "right" if off <= 1e-5 * absint else "close" if off <= 1e-3 * absint else "wrong"
            near = pole_distance(row)
            band = "1 to 4 floats" if near <= 4.5 else "5 to 10 floats" if near <= 10.5 else "beyond 10 floats"
            tally[(row["family"], band, verdict)] += 1
            if verdict == "wrong":
                wrong.append(f"  {ident}\t{row['expression']}\t[{row['from']}, {row['to']}]\t{near:.1f} floats\t"
                             f"answer {answer}\ttruth {row['truth']}")
    for family in sorted({k[0] for k in tally}):
        for band in ("1 to 4 floats", "5 to 10 floats", "beyond 10 floats"):
            counts = {v: tally[(family, band, v)] for v in ("right", "close", "undefined", "wrong")}
            if sum(counts.values()):
                print(f"{family:12} {band:17} " + "  ".join(f"{v} {n}" for v, n in counts.items()))
    print(f"wrong numbers ({len(wrong)}):")
    print("\n".join(wrong))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(command_line(__doc__, generate, check))
