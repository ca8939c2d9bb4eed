#!/usr/bin/env python3
"""Integral cases that spell one singular function the different ways a user types it.

  spellings.py generate --seed S --count N > cases.tsv
  spellings.py check cases.tsv answers.tsv
  spellings.py selftest

The cases have the columns of the integral corpus (id family analysis expression from to truth absint
limit old new). Every constant and bound is taken as the single-precision float the program reads;
the truth is the exact integral for those floats ("diverges" where it is infinite). The spellings of
one function share an id prefix: family:seed.group, then .k for the spelling.
"""
import argparse
import math
import random
import struct
from decimal import Decimal
import sys
from collections import defaultdict

import mpmath as mp

mp.mp.dps = 30

HEADER = "id\tfamily\tanalysis\texpression\tfrom\tto\ttruth\tabsint\tlimit\told\tnew"


def single(value):
    return struct.unpack("f", struct.pack("f", float(value)))[0]


def plain(value):
    """The shortest plain decimal that reads back as the single float nearest to value."""
    target = single(value)
    for digits in range(0, 12):
        text = f"{target:.{digits}f}"
        if single(float(text)) == target and float(text) != 0 or target == 0:
            text = text.rstrip("0").rstrip(".") if "." in text else text
            return "0" if text in ("-0", "") else text
    raise ValueError(value)


def bound_text(value):
    return repr(float(single(value)))


def next_single(value, direction):
    if value == 0:
        return single(direction * 1.4e-45)
    bits = struct.unpack("i", struct.pack("f", single(value)))[0]
    bits += direction if value > 0 else -direction
    return struct.unpack("f", struct.pack("i", bits))[0]


def mpf(text):
    return mp.mpf(single(float(text)))


def minus(point):
    """x-c as typed: x-(-0.25) for a negative point, x for 0."""
    if point == "0":
        return "x"
    return f"x-({point})" if point.startswith("-") else f"x-{point}"


def reverse(point):
    """c-x as typed."""
    return "-x" if point == "0" else f"{point}-x"


def paren(d):
    """d where an operator follows it: x alone stays bare."""
    return d if d == "x" else f"({d})"


# Singular kinds: the distance d = |x - c| enters as d^-q, log d or d^-q log d.
POWER, LOG, LOGPOWER, DIVERGES = "pow", "log", "logpow", "div"


class Factor:
    """The smooth factor: its text, its value and its zeros."""

    def __init__(self, text, value, zeros):
        self.text, self.value, self.zeros = text, value, zeros


def typed_or(rng, typed, choices, low, high, digits=3):
    if typed:
        return rng.choice(choices)
    return plain(round(rng.uniform(low, high), digits))


def make_factor(rng, typed):
    kind = rng.choice(["none", "none", "sin", "cos", "exp", "poly"])
    if kind == "none":
        return None
    if kind in ("sin", "cos"):
        w = typed_or(rng, typed, ["1", "2", "3", "0.5", "1.5", "5", "10"], 0.2, 8.0, 2)
        wf = mpf(w)
        text = f"{kind}({w}*x)" if w != "1" else f"{kind}(x)"
        offset = 0 if kind == "sin" else mp.pi / 2

        def zeros(a, b, wf=wf, offset=offset):
            lo, hi = sorted([(wf * a - offset) / mp.pi, (wf * b - offset) / mp.pi])
            return [(k * mp.pi + offset) / wf for k in range(int(mp.floor(lo)), int(mp.ceil(hi)) + 1)]

        fn = mp.sin if kind == "sin" else mp.cos
        return Factor(text, lambda x, wf=wf, fn=fn: fn(wf * x), zeros)
    if kind == "exp":
        v = typed_or(rng, typed, ["1", "-1", "0.5", "-2", "0.3", "-0.5"], -2.0, 2.0, 2)
        vf = mpf(v)
        text = "exp(x)" if v == "1" else f"exp(-x)" if v == "-1" else \
            f"exp(-{v[1:]}*x)" if v.startswith("-") else f"exp({v}*x)"
        return Factor(text, lambda x, vf=vf: mp.exp(vf * x), lambda a, b: [])
    degree = rng.choice([1, 2, 2, 3])
    coefficients = [typed_or(rng, typed, ["1", "2", "-1", "0.5", "3", "-2", "1.5"], -3.0, 3.0, 2)
                    for _ in range(degree + 1)]
    if coefficients[-1] == "0":
        coefficients[-1] = "1"
    terms = []
    for power, coefficient in enumerate(coefficients):
        if coefficient == "0":
            continue
        body = "" if power == 0 else "x" if power == 1 else f"x^{power}"
        sign = "-" if coefficient.startswith("-") else "+"
        magnitude = coefficient.lstrip("-")
        term = magnitude if power == 0 else body if magnitude == "1" else f"{magnitude}*{body}"
        terms.append((sign, term))
    text = ("-" if terms[0][0] == "-" else "") + terms[0][1] + "".join(s + t for s, t in terms[1:])
    values = [mpf(c) for c in coefficients]

    def value(x, values=values):
        return mp.fsum(v * x ** k for k, v in enumerate(values))

    def zeros(a, b, values=values):
        try:
            roots = mp.polyroots(list(reversed(values)), maxsteps=200, extraprec=60)
        except mp.libmp.NoConvergence:
            return []
        return [mp.re(r) for r in roots if abs(mp.im(r)) < mp.mpf(10) ** -20]

    return Factor(f"({text})", value, zeros)


def plain_half(q):
    """q/2 as an exact decimal: its single float is half of q's."""
    return str(Decimal(q) / 2)


def power_spellings(q, d, bound):
    """Spellings of d^-q as (numerator parts, denominator): d is abs(x-c), or x-c at a bound."""
    p = paren(d)
    if bound:
        out = [([f"{p}^(-{q})"], None), ([], f"{p}^{q}"), ([f"(1/{p})^{q}"], None)]
        if q == "0.5":
            out += [([], f"sqr({d})"), ([f"sqr(1/{p})"], None)]
        return out
    half = plain_half(q)
    out = [([f"abs({d})^(-{q})"], None), ([], f"abs({d})^{q}"), ([f"(1/abs({d}))^{q}"], None),
           ([f"abs(1/{p})^{q}"], None), ([f"({p}^2)^(-{half})"], None), ([], f"({p}^2)^{half}"),
           ([f"sqr({p}^2)^(-{q})"], None)]
    if q == "0.5":
        out += [([], f"sqr(abs({d}))"), ([f"sqr(1/abs({d}))"], None), ([f"sqr(abs(1/{p}))"], None)]
    return out


def log_spellings(d, bound):
    p = paren(d)
    if bound:
        return [f"log({d})", f"log({p}^2)/2", f"0.5*log({p}^2)", f"-log(1/{p})", f"log({p}^3)/3"]
    return [f"log(abs({d}))", f"log({p}^2)/2", f"0.5*log({p}^2)", f"-log(1/abs({d}))",
            f"log(abs({d})^3)/3", f"log(abs({p}^3))/3", f"log(sqr({p}^2))", f"2*log(sqr(abs({d})))"]


def spellings(kind, q, d, bound):
    if kind == POWER:
        return power_spellings(q, d, bound)
    if kind == LOG:
        return [([s], None) for s in log_spellings(d, bound)]
    logs = log_spellings(d, bound)
    out = []
    for (parts, den), log in zip(power_spellings(q, d, bound), logs + logs):
        out.append(([log] + parts, den))
    return out


def divergent_spellings(shape, power, d):
    p = paren(d)
    if shape == "pole":
        return [([], f"{p}"), ([f"{p}^(-1)"], None), ([f"(1/{p})^1"], None)]
    if shape == "power":
        return [([], f"abs({d})^{power}"), ([f"abs({d})^(-{power})"], None), ([f"(1/abs({d}))^{power}"], None),
                ([f"abs(1/{p})^{power}"], None)]
    return [([f"log(abs({d}))"], f"{p}"), ([f"log(abs({d}))", f"{p}^(-1)"], None),
            ([f"log({p}^2)"], f"(2*{p})"), ([f"0.5*log({p}^2)"], f"{p}")]


def spell(rng, parts, den, factor, scale):
    """The expression: the parts and factor in some order, a divisor, the scaling k* or /k."""
    parts = list(parts)
    if factor is not None:
        parts.insert(rng.randrange(len(parts) + 1), factor.text)
    if scale and scale[0] == "*":
        parts.insert(0, scale[1])
    if not parts:
        parts = ["1"]
    for k, part in enumerate(parts):  # a leading minus only at the start
        if part.startswith("-") and k > 0:
            parts.insert(0, parts.pop(k))
            break
    text = "*".join(parts)
    if den is not None:
        text += "/" + den
    if scale and scale[0] == "/":
        text += "/" + scale[1]
    return text


def choose_scale(rng, typed):
    form = rng.choice([None, None, "*", "/"])
    if form is None:
        return None
    k = typed_or(rng, typed, ["2", "3", "0.5", "4", "10", "1.5"], 0.1, 9.0, 2)
    if k in ("0", "1"):
        k = "2"
    return (form, k)


class Group:
    """One function, its range and its spellings."""

    def __init__(self, family, kind, q, point, lo, hi, side, factor, scale, expressions):
        self.family, self.kind, self.q, self.point = family, kind, q, point
        self.lo, self.hi, self.side = lo, hi, side
        self.factor, self.scale, self.expressions = factor, scale, expressions


def choose_range(rng, typed, place):
    """The point c and the bounds as text: c inside, at a bound or a little beyond one."""
    if typed:
        c = plain(rng.choice([rng.randint(-12, 12) * 0.25, rng.randint(-30, 30) * 0.1, 0,
                              rng.choice([1.5, -0.25, 2.75, 0.5, -1.5, 0.75, 1.25, 0.1, 0.3])]))
        left = rng.choice([0.5, 1, 1.5, 2, 3, 0.25, 4])
        right = rng.choice([0.5, 1, 1.5, 2, 3, 0.25, 4])
        gap = rng.choice([0.25, 0.1, 0.5, 0.01, 0.001, 0.05])
    else:
        c = plain(round(rng.uniform(-5, 5), rng.choice([3, 4, 5])))
        left, right = 10 ** rng.uniform(-1.3, 1), 10 ** rng.uniform(-1.3, 1)
        gap = None
    cf = float(c) if typed else single(float(c))
    at = (lambda v: plain(round(v, 6))) if typed else plain
    if place == "inside":
        return c, at(cf - left), at(cf + right)
    if place == "lower":
        return c, c, at(cf + right)
    if place == "upper":
        return c, at(cf - left), c
    span = right if place == "beyond-lower" else left
    if gap is None:
        gap = span * 10 ** rng.uniform(-6, -1)
    if place == "beyond-lower":
        lo = max(single(cf + gap), next_single(single(cf), 1))
        return c, at(lo), at(lo + span)
    hi = min(single(cf - gap), next_single(single(cf), -1))
    return c, at(hi - span), at(hi)


def make_group(rng, family_kind):
    typed = rng.random() < 0.5
    factor = make_factor(rng, typed)
    scale = choose_scale(rng, typed)
    if family_kind == DIVERGES:
        if factor is not None and not factor.text.startswith("exp"):
            factor = None  # a factor with a zero at the point could cancel the pole
        shape = rng.choice(["pole", "power", "log"])
        p = typed_or(rng, typed, ["1.2", "1.5", "1.1", "2", "1"], 1.0, 2.0, 2)
        c, lo, hi = choose_range(rng, typed, rng.choice(["inside", "inside", "lower", "upper"]))
        if shape == "log" and rng.random() < 0.3:
            c, lo, hi = "0", rng.choice(["-1", "-2", "-0.5", "0"]), rng.choice(["1", "2", "3", "0.5"])
        d = minus(c)
        forms = divergent_spellings(shape, p, d)
        exprs = [spell(rng, parts, den, factor, scale) for parts, den in forms]
        return Group("sp.div", DIVERGES, p, c, lo, hi, 0, factor, scale, exprs)
    place = rng.choice(["inside", "inside", "lower", "upper", "beyond-lower", "beyond-upper"])
    if rng.random() < 0.25:
        q = "0.5"
    else:
        q = typed_or(rng, typed, ["0.1", "0.2", "0.25", "0.3", "0.4", "0.6", "0.7", "0.75", "0.8", "0.9"],
                     0.1, 0.9, 2)
    if family_kind == LOG:
        q = "0"
    c, lo, hi = choose_range(rng, typed, place)
    forms = spellings(family_kind, q, minus(c), False)
    side = 0
    if place in ("lower", "beyond-lower"):
        forms += spellings(family_kind, q, minus(c), True)
        side = 1
    elif place in ("upper", "beyond-upper"):
        forms += spellings(family_kind, q, reverse(c), True)
        side = -1
    exprs = [spell(rng, parts, den, factor, scale) for parts, den in forms]
    family = "sp." + family_kind + ("bound" if side else "")
    return Group(family, family_kind, q, c, lo, hi, side, factor, scale, exprs)


def piece_integral(kind, q, c, sigma, g, near, far):
    """The integral of s(d) g(c + sigma d) for d from near to far, in t with d = t^(1/(1-q))."""
    e = 1 - q

    def integrand(t):
        x = c + sigma * t ** (1 / e)
        value = g(x) / e
        if kind != POWER:
            value *= mp.log(t) / e
        return value

    t_far = far ** e
    if near == 0:
        return mp.quad(integrand, [0, t_far])
    t_near = near ** e
    if near < (far - near) / 8:
        return mp.quad(integrand, [0, t_far]) - mp.quad(integrand, [0, t_near])
    return mp.quad(integrand, [t_near, t_far])


def truth_of(group):
    """(truth, absint) as text for the floats the program reads."""
    if group.kind == DIVERGES:
        return "diverges", ""
    a, b, c = mpf(group.lo), mpf(group.hi), mpf(group.point)
    q = mpf(group.q)
    scale = mp.mpf(1)
    if group.scale:
        k = mpf(group.scale[1])
        scale = k if group.scale[0] == "*" else 1 / k
    g = group.factor.value if group.factor else (lambda x: mp.mpf(1))
    points = {a, b}
    if a < c < b:
        points.add(c)
    zeros = list(group.factor.zeros(a, b)) if group.factor else []
    if group.kind != POWER:
        zeros += [c - 1, c + 1]
    points.update(z for z in zeros if a < z < b and abs(z - c) > 0)
    points = sorted(points)
    total, absolute = mp.mpf(0), mp.mpf(0)
    for u, v in zip(points, points[1:]):
        if u >= c:
            piece = piece_integral(group.kind, q, c, 1, g, u - c, v - c)
        else:
            piece = piece_integral(group.kind, q, c, -1, g, c - v, c - u)
        total += piece
        absolute += abs(piece)
    return mp.nstr(scale * total, 15, strip_zeros=False), mp.nstr(abs(scale) * absolute, 15, strip_zeros=False)


def generate(seed, count):
    rng = random.Random(seed)
    kinds = [POWER, POWER, LOG, LOGPOWER, DIVERGES]
    lines, index = [], 0
    while len(lines) < count:
        group = make_group(rng, rng.choice(kinds))
        truth, absint = truth_of(group)
        for k, expression in enumerate(group.expressions):
            lines.append("\t".join([f"{group.family}:{seed}.{index}.{k}", group.family, "integral", expression,
                                    bound_text(float(group.lo)), bound_text(float(group.hi)), truth, absint,
                                    "", "", ""]))
        index += 1
    return lines


def read_rows(path):
    rows = []
    with open(path) as f:
        header = f.readline().rstrip("\n").split("\t")
        for line in f:
            if line.strip():
                rows.append(dict(zip(header, line.rstrip("\n").split("\t"))))
    return rows


def read_answers(path):
    answers = {}
    with open(path) as f:
        for line in f:
            if not line.strip() or line.startswith("#") or line.startswith("id\t"):
                continue
            fields = line.rstrip("\n").split("\t")
            answers[fields[0]] = fields[1]
    return answers


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def verdict(row, answer):
    """"wrong", "undefined" (a value exists), or None when acceptable."""
    value = number(answer)
    if row["truth"] in ("diverges", "none"):
        return "wrong" if value is not None else None
    if value is None:
        return "undefined"
    truth, absint = float(row["truth"]), float(row["absint"])
    error = abs(value - truth)
    if not math.isfinite(value) or (error > 1e-3 * absint and error > 1e-9):
        return "wrong"
    return None


def show(row, answer):
    return f"  {row['id']}\t{row['expression']}\t[{row['from']}, {row['to']}]\tanswer {answer}\ttruth {row['truth']}"


def check(cases_path, answers_path, limit):
    rows, answers = read_rows(cases_path), read_answers(answers_path)
    wrong, undefined, missing = [], [], []
    groups = defaultdict(list)
    for row in rows:
        answer = answers.get(row["id"])
        if answer is None:
            missing.append(row)
            continue
        groups[row["id"].rsplit(".", 1)[0]].append((row, answer))
        kind = verdict(row, answer)
        if kind == "wrong":
            wrong.append((row, answer))
        elif kind == "undefined":
            undefined.append((row, answer))
    differing = [g for g in groups.values() if len({number(a) is None for _, a in g}) > 1]
    print(f"cases {len(rows)}, groups {len(groups)}, wrong numbers {len(wrong)}, "
          f"undefined with a value {len(undefined)}, groups with differing verdicts {len(differing)}, "
          f"missing answers {len(missing)}")
    print(f"\nwrong numbers ({len(wrong)}):")
    for row, answer in wrong[:limit]:
        print(show(row, answer))
    print(f"\nundefined where a value exists ({len(undefined)}):")
    for row, answer in undefined[:limit]:
        print(show(row, answer))
    print(f"\ngroups whose spellings differ, number vs undefined ({len(differing)}):")
    for group in differing[:limit]:
        print(f" {group[0][0]['id'].rsplit('.', 1)[0]}")
        for row, answer in group:
            print(show(row, answer))
    return 1 if wrong or undefined or differing else 0


def closed_form(kind, q, coefficients, near, far):
    """Integral of d^-q (log d if kind != POWER) times the polynomial sum coefficients[j] d^j."""
    total = mp.mpf(0)
    for j, a in enumerate(coefficients):
        e = j + 1 - q
        if kind == POWER:
            antiderivative = lambda d: d ** e / e
        else:
            antiderivative = lambda d: (d ** e * (mp.log(d) / e - 1 / e ** 2)) if d > 0 else mp.mpf(0)
        total += a * (antiderivative(far) - antiderivative(near))
    return total


def oscillating_closed_form(q, w, c, sigma, cosine, near, far):
    """Integral of d^-q cos or sin(w (c + sigma d)) by the incomplete gamma function."""
    s = sigma * w
    term = lambda d: (-1j * s) ** (q - 1) * mp.gammainc(1 - q, 0, -1j * s * d)
    value = mp.exp(1j * w * c) * (term(far) - term(near))
    return mp.re(value) if cosine else mp.im(value)


def selftest_oscillating(rng, count):
    worst = mp.mpf(0)
    for _ in range(count):
        q = mp.mpf(single(rng.uniform(0.1, 0.9)))
        w, c = mp.mpf(single(rng.uniform(0.2, 10))), mp.mpf(single(rng.uniform(-3, 3)))
        sigma, cosine = rng.choice([1, -1]), rng.random() < 0.5
        near = rng.choice([mp.mpf(0), mp.mpf(10) ** rng.uniform(-7, 0)])
        far = near + mp.mpf(10) ** rng.uniform(-1.5, 0.7)
        fn = mp.cos if cosine else mp.sin
        quad = piece_integral(POWER, q, c, sigma, lambda x: fn(w * x), near, far)
        exact = oscillating_closed_form(q, w, c, sigma, cosine, near, far)
        scale = closed_form(POWER, q, [1], near, far)
        worst = max(worst, abs(quad - exact) / scale)
    return worst


def selftest(count):
    """Quadrature against closed forms: a polynomial factor (degree 0 to 3), a sine or cosine."""
    rng = random.Random(1)
    worst = mp.mpf(0)
    for _ in range(count):
        kind = rng.choice([POWER, LOG, LOGPOWER])
        q = mp.mpf(0) if kind == LOG else mp.mpf(single(rng.uniform(0.1, 0.9)))
        coefficients = [mp.mpf(single(rng.uniform(-3, 3))) for _ in range(rng.randint(1, 4))]
        c = mp.mpf(single(rng.uniform(-3, 3)))
        sigma = rng.choice([1, -1])
        near = rng.choice([mp.mpf(0), mp.mpf(10) ** rng.uniform(-7, 0)])
        far = near + mp.mpf(10) ** rng.uniform(-1.5, 1)
        # the polynomial in x whose value at c + sigma d is sum coefficients[j] d^j
        g = lambda x: mp.fsum(a * (sigma * (x - c)) ** j for j, a in enumerate(coefficients))
        quad = piece_integral(kind, q, c, sigma, g, near, far)
        exact = closed_form(kind, q, coefficients, near, far)
        scale = closed_form(kind, q, [abs(a) for a in coefficients], near, far) if kind == POWER else abs(exact)
        relative = abs(quad - exact) / max(abs(scale), abs(exact), mp.mpf(10) ** -30)
        worst = max(worst, relative)
    print(f"{count} pieces times a polynomial, worst relative difference of quadrature and closed form "
          f"{mp.nstr(worst, 3)}")
    oscillating = selftest_oscillating(rng, count)
    print(f"{count} pieces times a sine or cosine, worst difference of quadrature and incomplete gamma "
          f"relative to the integral of d^-q {mp.nstr(oscillating, 3)}")
    return 0 if max(worst, oscillating) < mp.mpf(10) ** -20 else 1


def command_line(doc, generate, check, selftest=None, show=15, selftest_count=None):
    """The generators' command line: generate --seed S --count N (the header, then the lines generate yields),
    check CASES ANSWERS [--show N], and selftest [--count N] where there is one. The exit status."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    gen = sub.add_parser("generate")
    gen.add_argument("--seed", type=int, required=True)
    gen.add_argument("--count", type=int, required=True)
    chk = sub.add_parser("check")
    chk.add_argument("cases")
    chk.add_argument("answers")
    chk.add_argument("--show", type=int, default=show)
    if selftest:
        test = sub.add_parser("selftest")
        if selftest_count:
            test.add_argument("--count", type=int, default=selftest_count)
    args = parser.parse_args()
    if args.command == "generate":
        print(HEADER)
        for line in generate(args.seed, args.count):
            print(line)
        return 0
    if args.command == "check":
        return check(args.cases, args.answers, args.show)
    return selftest(args.count) if selftest_count else selftest()


if __name__ == "__main__":
    sys.exit(command_line(__doc__, generate, check, selftest, selftest_count=300))
