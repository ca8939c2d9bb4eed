#!/usr/bin/env python3
"""Integral and length cases at points where the arithmetic, not the function, breaks down.

  removable.py generate --seed S --count N > cases.tsv
  removable.py check cases.tsv answers.tsv [--show N]
  removable.py selftest

The cases have the columns of the integral corpus (id family analysis expression from to truth absint
limit old new); the old and new columns are empty. Every constant and bound is the single-precision float
the program reads; the truth is the integral (or length) for those floats, by mpmath at 30 digits. Families:

  rm.recip0.PLACE, rm.recipc.PLACE  a function finite at a point (0, or a round c with x-c for x) written
                   with a reciprocal there: sin(x)*(1/x), x^-1*sin(x), atan(k/x), exp(-k/x^2), x^2*sin(1/x) ...
                   PLACE: sym (a range symmetric about the point), node64 and mid64 (the point a node or the
                   middle of a cell of the range's 64-cell grid), lower and upper (the point at a bound),
                   across (anywhere inside). The truth splits the quadrature at the point, evaluating the
                   function with more digits the nearer the point lies; x^2*sin(1/x) by the incomplete
                   gamma function.
  rm.len0.PLACE, rm.lenc.PLACE  the lengths of those curves (the runner's range -8..8 holds from..to).
  rm.log0.PLACE, rm.logc.PLACE  |x-c|^p times log|x-c| or its square, p in -0.95..-0.5, written through
                   x^2 and x^3 (log(x^2), log(abs(x)^3), (x^2)^(p/2)) and plainly; PLACE right, left, across.
                   Closed forms.
  rm.beyond.N      abs(x-c)^p in its spellings, p in -0.95..-0.5, the point 1 to 300 floats beyond a bound
                   (N: the band of that distance), c from 0.3 to 1000 in size. Closed forms.

The spellings of one function over one range share an id prefix FAMILY:BASE:SEED.GROUP; then .K for the
spelling, .Kr where the bounds are exchanged (integrals only: the runner integrates from "from" to "to", and
a length between exchanged bounds reads negative). The limit column names the README Limit that permits
"undefined", with the tags compare.py knows:
  power-near-minus-one  a power of -0.95 or closer to -1 at (or a few floats beyond) its point;
  either                a logarithm times a strong power at its zero, beyond the power down to which the README
                        promises a number (NUMBER_DOWN_TO: -0.865 for log|x-c|, -0.84 for its square, other
                        powers where it is written through a square or a cube of x at 0);
  few-floats            a range narrower than 500 floats beside the point.
check classes each answer as compare.py does (right, close, undefined, wrong), lists the wrong numbers, the
"undefined" no tag permits and the groups whose spellings differ (a number, "undefined", a wrong number),
and exits 1 on any wrong number or "undefined" no tag permits.

Single precision itself limits some cases: 1-cos(t) is 0 within 2.4e-4 of the point, so (1-cos(x))/x^2 is
"close" at best, and the slope of its curve computes as 1/t there (the length's integrand grows like a pole
to any sampler); exp(t) and 1+t round to 1 within 6e-8, so the slopes of (exp(x)-1)/x and log(1+x)/x compute
as 1/t that near the point.
"""
import collections
import math
import random
import sys

import mpmath as mp
import sympy

from poles_beyond import step, ulp
from spellings import (bound_text, choose_scale, command_line, minus, number, paren, piece_integral, plain,
                       plain_half, power_spellings, read_answers, read_rows, reverse, single, spell, typed_or, LOGPOWER)

mp.mp.dps = 30

T, K = sympy.symbols("t k")
BOUND = 8  # the runner's curves run over -8..8


class Base:
    """A function of t = x - c finite at t = 0, where it is defined, and its spellings: formats in d (x-c as
    typed), p (the same where an operator follows it) and k (the function's constant)."""

    def __init__(self, name, expr, spellings, domain=(-10, 10), min_width=0.0, length=True, zeros=None,
                 parameter=None):
        self.name, self.expr, self.spellings = name, expr, spellings
        self.domain, self.min_width, self.length = domain, min_width, length
        self.zeros = zeros or (lambda a, b, k: [])
        self.parameter = parameter  # typed values of k, where the function has one
        self.value = sympy.lambdify((T, K), expr, "mpmath")
        self.slope = sympy.lambdify((T, K), sympy.diff(expr, T), "mpmath")


def sin_zeros(a, b, k):
    return [n * mp.pi for n in range(int(mp.floor(a / mp.pi)), int(mp.ceil(b / mp.pi)) + 1) if n != 0]


BASES = [
    Base("sinc", sympy.sin(T) / T,
         ["sin({d})*(1/{p})", "1/{p}*sin({d})", "{p}^(-1)*sin({d})", "{p}^-1*sin({d})", "sin({d})/{p}",
          "(1/{p})*sin({d})", "sin({d})*{p}^-1"], zeros=sin_zeros),
    Base("sinhc", sympy.sinh(T) / T,
         ["sinh({d})*(1/{p})", "sinh({d})/{p}", "1/{p}*sinh({d})", "{p}^(-1)*sinh({d})"], domain=(-5, 5)),
    Base("expm1c", (sympy.exp(T) - 1) / T,
         ["(exp({d})-1)*(1/{p})", "(exp({d})-1)/{p}", "1/{p}*(exp({d})-1)", "{p}^-1*(exp({d})-1)"],
         domain=(-5, 5)),
    Base("one", sympy.Integer(1) + 0 * T, ["{p}*(1/{p})", "(1/{p})*{p}", "{p}/{p}", "{p}*{p}^-1", "{p}^(-1)*{p}"]),
    Base("lin", T, ["{p}^2*(1/{p})", "{p}^2/{p}", "(1/{p})*{p}^2", "{p}*{p}/{p}"]),
    Base("tanc", sympy.tan(T) / T,
         ["tan({d})/{p}", "tan({d})*(1/{p})", "1/{p}*tan({d})", "{p}^-1*tan({d})"], domain=(-1.3, 1.3)),
    # 1-cos(t) in single precision is 0 within 2.4e-4 of the point: a narrow range cannot be right
    Base("cosc2", (1 - sympy.cos(T)) / T**2,
         ["(1-cos({d}))/{p}^2", "(1-cos({d}))*(1/{p}^2)", "1/{p}^2*(1-cos({d}))", "{p}^(-2)*(1-cos({d}))",
          "(1-cos({d}))*{p}^-2"], min_width=1.0),
    Base("xsinc", T / sympy.sin(T),
         ["{p}/sin({d})", "{p}*(1/sin({d}))", "1/sin({d})*{p}", "{p}*sin({d})^-1", "{p}*sin({d})^(-1)"],
         domain=(-2.8, 2.8)),
    Base("log1pc", sympy.log(1 + T) / T,
         ["log(1+{d})/{p}", "log(1+{d})*(1/{p})", "1/{p}*log(1+{d})", "{p}^-1*log(1+{d})"], domain=(-0.9, 8)),
    Base("atank", sympy.atan(K / T),
         ["atan({k}/{p})", "atan({k}*(1/{p}))", "atan({k}*{p}^-1)", "atan(1/{p}*{k})"], length=False,
         parameter=["1", "2", "0.5", "3", "0.1"]),
    Base("gaussk", sympy.exp(-K / T**2),
         ["exp(-{k}/{p}^2)", "exp(-{k}*(1/{p}^2))", "exp(-{k}*{p}^-2)", "exp(-(1/{p})^2*{k})"],
         parameter=["1", "2", "0.5", "3", "0.25"]),
    Base("x2sin", T**2 * sympy.sin(1 / T),
         ["{p}^2*sin(1/{p})", "sin(1/{p})*{p}^2", "{p}^2*sin({p}^-1)", "{p}*{p}*sin(1/{p})"], length=False),
    Base("xatan", T * sympy.atan(1 / T), ["{p}*atan(1/{p})", "atan(1/{p})*{p}", "{p}*atan({p}^-1)"]),
]
BY_NAME = {b.name: b for b in BASES}


def spelled(base, d, k):
    """The base's spellings for d, with k = 1 written plainly (atan(1/x), exp(-1/x^2))."""
    out = []
    for form in base.spellings:
        if k == "1":
            form = form.replace("{k}*", "").replace("*{k}", "")
        out.append(form.format(d=d, p=paren(d), k=k))
    return list(dict.fromkeys(out))


# ---- truths ------------------------------------------------------------------------------------------------

def near(fn, t, k):
    """fn at t with enough digits for the cancellations beside t = 0."""
    lost = 0 if t == 0 else max(0, int(-mp.log10(abs(t))))
    with mp.workdps(mp.mp.dps + 10 + 3 * lost):
        return +fn(mp.mpf(t), k)


def x2sin_primitive(t):
    """The integral of s^2 sin(1/s) from 0 to t: that of sin(u)/u^4 from 1/|t| to infinity (even in t)."""
    if t == 0:
        return mp.mpf(0)
    z = 1 / abs(t)
    return mp.im(1j * mp.gammainc(-3, -1j * z))


def x2sin_absolute(a, b):
    """The integral of |s^2 sin(1/s)| over [a, b] (a few digits are enough for a tolerance)."""
    def side(u):  # over [0, u], u >= 0: exact between the first 50 zeros below u, the mean of |sin| below
        if u == 0:
            return mp.mpf(0)
        total, top = mp.mpf(0), u
        n = int(mp.floor(1 / (mp.pi * u))) + 1  # the zeros 1/(n pi) lie below u
        for m in range(n, n + 50):
            low = 1 / (m * mp.pi)
            total += abs(x2sin_primitive(top) - x2sin_primitive(low))
            top = low
        return total + 2 / mp.pi * top**3 / 3
    if a >= 0:
        return side(b) - side(a)
    if b <= 0:
        return side(-a) - side(-b)
    return side(-a) + side(b)


def piecewise(fn, k, a, b, splits):
    """The integral of fn over [a, b] and of |fn|, split at the points given, each piece of one sign."""
    points = sorted({a, b} | {s for s in splits if a < s < b})
    total, absolute = mp.mpf(0), mp.mpf(0)
    for u, v in zip(points, points[1:]):
        piece = mp.quad(lambda t: near(fn, t, k), [u, v])
        total += piece
        absolute += abs(piece)
    return total, absolute


def recip_truth(base, k, scale, c, a, b, length):
    """(truth, absint) of y = scale*base(x-c) over [a, b] (a < b), all floats as mpf."""
    ta, tb = a - c, b - c
    kv = mp.mpf(single(float(k))) if k else mp.mpf(1)
    if length:
        slope = lambda t, kk: mp.sqrt(1 + (scale * base.slope(t, kk))**2)
        return piecewise(slope, kv, ta, tb, [mp.mpf(0)])[0], None
    if base.name == "x2sin":
        total = x2sin_primitive(tb) - x2sin_primitive(ta)
        return scale * total, abs(scale) * x2sin_absolute(ta, tb)
    total, absolute = piecewise(base.value, kv, ta, tb, [mp.mpf(0)] + base.zeros(ta, tb, kv))
    return scale * total, abs(scale) * absolute


def log_primitive(m, p, d):
    """The integral of s^p log(s)^m from 0 to d (m = 1 or 2, p > -1)."""
    if d == 0:
        return mp.mpf(0)
    q, l = p + 1, mp.log(d)
    if m == 1:
        return d**q * (l / q - 1 / q**2)
    return d**q * (l**2 / q - 2 * l / q**2 + 2 / q**3)


def log_truth(m, p, c, a, b):
    """(integral, integral of |f|) of |x-c|^p log|x-c|^m over [a, b], a < b."""
    ta, tb = a - c, b - c
    pieces = []  # distances from the point, each stretch on one side and one sign of the logarithm
    for lo, hi in ((max(ta, 0), max(tb, 0)), (max(-tb, 0), max(-ta, 0))):
        cuts = sorted({lo, hi} | ({mp.mpf(1)} if lo < 1 < hi else set()))
        pieces += [log_primitive(m, p, v) - log_primitive(m, p, u) for u, v in zip(cuts, cuts[1:])]
    return mp.fsum(pieces), mp.fsum(abs(x) for x in pieces)


def power_truth(p, c, a, b):
    """The integral of |x-c|^p over [a, b], a < b, c outside."""
    q = p + 1
    return abs(abs(b - c)**q - abs(a - c)**q) / q


# ---- cases -------------------------------------------------------------------------------------------------

class Group:
    """One function over one range and its spellings: (expression, multiplier of the truth, limit tag)."""

    def __init__(self, family, base, analysis, lo, hi):
        self.family, self.base, self.analysis, self.lo, self.hi = family, base, analysis, lo, hi
        self.rows = []
        self.truth = self.absint = None


def point_text(rng, typed, choices, low, high):
    if typed:
        return plain(rng.choice(choices))
    return plain(round(rng.uniform(low, high), rng.choice([2, 3, 4])))


def recip_range(rng, typed, base, c, place, length):
    """Bounds (texts) about the point c for the place asked, inside the base's domain; None if none fits."""
    cf = float(c)  # as typed: the bounds are typed decimals too
    lo_t, hi_t = base.domain
    if length:
        lo_t, hi_t = max(lo_t, -BOUND - cf + 0.01), min(hi_t, BOUND - cf - 0.01)
    room = min(-lo_t, hi_t)
    at = lambda v: plain(round(v, 9))
    if place == "sym":
        h = typed_or(rng, typed, ["0.5", "1", "1.5", "2", "3", "3.1416", "0.25", "0.1", "4", "5"], 0.05, room, 3)
        h = float(h)
        return (at(cf - h), at(cf + h)) if h <= room and 2 * h >= base.min_width else None
    if place in ("node64", "mid64"):
        w = float(typed_or(rng, True, ["1", "2", "4", "0.5", "3", "6", "8", "1.5", "2.5"], 0, 0))
        j = rng.randrange(1, 64) + (0.5 if place == "mid64" else 0)
        left = j * w / 64
        return (at(cf - left), at(cf - left + w)) if -left >= lo_t and w - left <= hi_t and w >= base.min_width \
            else None
    w = float(typed_or(rng, typed, ["0.5", "1", "2", "3", "0.25", "1.5", "0.1"], 0.05, 4, 3))
    if w < base.min_width:
        w = base.min_width
    if place == "lower":
        return (c, at(cf + w)) if w <= hi_t else None
    if place == "upper":
        return (at(cf - w), c) if -w >= lo_t else None
    u = float(typed_or(rng, typed, ["0.5", "1", "2", "3", "0.25", "1.5", "0.1"], 0.05, 4, 3))
    if u + w < base.min_width:
        return None
    return (at(cf - u), at(cf + w)) if -u >= lo_t and w <= hi_t else None


def recip_group(rng, length):
    typed = rng.random() < 0.5
    bases = [b for b in BASES if b.length] if length else BASES
    base = rng.choice(bases)
    at_zero = rng.random() < 0.5
    c = "0" if at_zero else point_text(rng, typed, [0.5, -1.25, 2, 3.1416, -0.3, 1.5, -2.75, 0.1], -5, 5)
    place = rng.choice(["sym", "sym", "node64", "mid64", "lower", "upper", "across", "across"])
    bounds = recip_range(rng, typed, base, c, place, length)
    if bounds is None:
        return None
    k = None
    if base.parameter:
        k = typed_or(rng, typed, base.parameter, 0.05, 4, 2)
        k = "1" if k == "0" else k
    scale = choose_scale(rng, typed)
    kind = ("len" if length else "recip") + ("0" if at_zero else "c")
    group = Group(f"rm.{kind}.{place}", base.name, "length" if length else "integral", *bounds)
    for text in spelled(base, minus(c), k):
        group.rows.append((spell(rng, [text], None, None, scale), 1, ""))
    factor = mp.mpf(1) if not scale else mpf_of(scale[1]) if scale[0] == "*" else 1 / mpf_of(scale[1])
    a, b, cm = mpf_of(group.lo), mpf_of(group.hi), mpf_of(c)
    group.truth, group.absint = recip_truth(base, k, factor, cm, a, b, length)
    return group


def mpf_of(text):
    return mp.mpf(single(float(text)))


def log_spellings(d, p, q, m):
    """(text, multiplier, through a square or cube, defined only beside the point's right) for log^m."""
    P, h = paren(d), plain_half(q)
    if m == 1:
        right = [(f"{P}^({p})*log({P}^2)", 2, True), (f"log({P}^2)*{P}^({p})", 2, True),
                 (f"log({P}^2)/{P}^{q}", 2, True), (f"{P}^({p})*log({P}^3)", 3, True),
                 (f"{P}^({p})*log({P}^2)/2", 1, True), (f"{P}^({p})*log({d})", 1, False)]
        both = [(f"abs({d})^({p})*log({P}^2)", 2, True), (f"log(abs({d})^3)*abs({d})^({p})", 3, True),
                (f"({P}^2)^(-{h})*log({P}^2)", 2, True), (f"log({P}^2)/abs({d})^{q}", 2, True),
                (f"log(abs({P}^3))*({P}^2)^(-{h})", 3, True), (f"({P}^2)^(-{h})*log(abs({d}))", 1, True),
                (f"abs({d})^({p})*log(abs({d}))", 1, False)]
    else:
        right = [(f"{P}^({p})*log({P}^2)^2/4", 1, True), (f"log({P}^3)^2*{P}^({p})/9", 1, True),
                 (f"{P}^({p})*log({d})^2", 1, False)]
        both = [(f"abs({d})^({p})*log({P}^2)^2/4", 1, True), (f"({P}^2)^(-{h})*log({P}^2)^2/4", 1, True),
                (f"log(abs({d})^3)^2/abs({d})^{q}/9", 1, True), (f"log(abs({d}))^2/abs({d})^{q}", 1, False)]
    return [s + (True,) for s in right] + [s + (False,) for s in both]


# The strongest power, by how the logarithm is written (plain, through a square or a cube of x at 0),
# down to which the README's Limits (docs/IntegralLimits.md) promise a number for log^m times a power.
NUMBER_DOWN_TO = {(1, "plain"): -0.865, (1, "square"): -0.875, (1, "cube"): -0.825,
                  (2, "plain"): -0.84, (2, "square"): -0.79, (2, "cube"): -0.675}


def log_limit(m, p, text, through, at_zero):
    """The tag permitting "undefined": the README's Limits on logarithms times strong powers."""
    if p <= -0.95:
        return "power-near-minus-one"
    written = "plain" if not (through and at_zero) else "cube" if "^3" in text else "square"
    return "either" if p < NUMBER_DOWN_TO[(m, written)] else ""


def log_group(rng):
    typed = rng.random() < 0.5
    m = rng.choice([1, 1, 2])
    p = typed_or(rng, typed, ["-0.5", "-0.6", "-0.7", "-0.75", "-0.8", "-0.85", "-0.9", "-0.93", "-0.95"],
                 -0.95, -0.5, rng.choice([2, 3]))
    q = p[1:]
    at_zero = rng.random() < 0.5
    c = "0" if at_zero else point_text(rng, typed, [0.5, -1.25, 2, 3.1416, 1, -2], -5, 5)
    cf = float(c)
    place = rng.choice(["right", "right", "left", "across"])
    w = lambda: float(typed_or(rng, typed, ["0.1", "0.2", "0.5", "1", "2", "3", "5"], 0.03, 6, 3))
    at = lambda v: plain(round(v, 9))
    lo, hi = {"right": lambda: (c, at(cf + w())), "left": lambda: (at(cf - w()), c),
              "across": lambda: (at(cf - w()), at(cf + w()))}[place]()
    scale = choose_scale(rng, typed)
    group = Group(f"rm.log{'0' if at_zero else 'c'}.{place}", f"log{m}/{p}", "integral", lo, hi)
    for text, multiplier, through, right_only in log_spellings(minus(c), p, q, m):
        if right_only and place != "right":
            continue
        group.rows.append((spell(rng, [text], None, None, scale), multiplier,
                           log_limit(m, float(p), text, through, at_zero)))
    factor = mp.mpf(1) if not scale else mpf_of(scale[1]) if scale[0] == "*" else 1 / mpf_of(scale[1])
    truth, absint = log_truth(m, mpf_of(p), mpf_of(c), mpf_of(lo), mpf_of(hi))
    group.truth, group.absint = factor * truth, abs(factor) * absint
    return group


BEYOND = [1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 30, 50, 100, 200, 300]


def beyond_band(n):
    return "1-4" if n <= 4 else "5-20" if n <= 20 else "21-300"


def beyond_group(rng):
    typed = rng.random() < 0.5
    if typed:
        c = plain(rng.choice([0.3, 0.5, 1, 2.778, 3.66, 10, 37.5, 100, 206.3457, 862.2336, 1000]) *
                  rng.choice([1, -1]))
    else:
        size = 10 ** rng.uniform(math.log10(0.3), 3)
        c = plain(rng.choice([1, -1]) * float(f"{size:.{rng.randint(4, 7)}g}"))
    q = typed_or(rng, typed, ["0.5", "0.6", "0.7", "0.75", "0.8", "0.85", "0.9", "0.93", "0.95"], 0.5, 0.95,
                 rng.choice([2, 3]))
    n = rng.choice(BEYOND) if rng.random() < 0.7 else rng.randint(1, 300)
    side = rng.choice([1, -1])  # +1: the point above the upper bound
    cf = single(float(c))
    near = step(cf, -side * n)
    width = float(rng.choice(["0.1", "1", "0.01", "2.5", "0.5", "10", "0.2"])) if typed else 10 ** rng.uniform(-3, 1)
    other = plain(round(near - side * width, 6))
    lo, hi = (other, bound_text(near)) if side > 0 else (bound_text(near), other)
    a, b = mpf_of(lo), mpf_of(hi)
    floats = float((b - a) / mp.mpf(ulp(near)))
    tag = "power-near-minus-one" if float(q) >= 0.95 else "few-floats" if floats < 500 else ""
    scale = choose_scale(rng, typed)
    group = Group(f"rm.beyond.{beyond_band(n)}", f"pow/-{q}", "integral", lo, hi)
    forms = power_spellings(q, minus(c), False)
    forms += power_spellings(q, minus(c) if side < 0 else reverse(c), True)
    for parts, den in forms:
        group.rows.append((spell(rng, parts, den, None, scale), 1, tag))
    factor = mp.mpf(1) if not scale else mpf_of(scale[1]) if scale[0] == "*" else 1 / mpf_of(scale[1])
    group.truth = factor * power_truth(-mpf_of(q), mp.mpf(cf), a, b)
    group.absint = abs(group.truth)
    return group


def make_group(rng):
    # a group of logarithms or powers holds about twice the spellings of a reciprocal's
    kind = rng.choices(["recip", "len", "log", "beyond"], weights=[60, 30, 20, 15])[0]
    if kind in ("recip", "len"):
        return recip_group(rng, kind == "len")
    return log_group(rng) if kind == "log" else beyond_group(rng)


def group_lines(group, ident):
    """The corpus rows of a group: each spelling forward, and two integrals again with the bounds exchanged."""
    fmt = lambda v: mp.nstr(v, 15, strip_zeros=False)
    lines = []
    exchanged = set()
    if group.analysis == "integral":
        exchanged = set(random.Random(ident).sample(range(len(group.rows)), min(2, len(group.rows))))
    for k, (text, multiplier, tag) in enumerate(group.rows):
        truth = group.truth * multiplier
        absint = "" if group.absint is None else fmt(group.absint * abs(multiplier))
        low, high = bound_text(float(group.lo)), bound_text(float(group.hi))
        lines.append("\t".join([f"{group.family}:{group.base}:{ident}.{k}", group.family, group.analysis, text,
                                low, high, fmt(truth), absint, tag, "", ""]))
        if k in exchanged:
            lines.append("\t".join([f"{group.family}:{group.base}:{ident}.{k}r", group.family, group.analysis,
                                    text, high, low, fmt(-truth), absint, tag, "", ""]))
    return lines


def generate(seed, count):
    rng = random.Random(seed)
    lines, index = [], 0
    while len(lines) < count:
        group = make_group(rng)
        if group is None:
            continue
        lines += group_lines(group, f"{seed}.{index}")
        index += 1
    return lines


# ---- check -------------------------------------------------------------------------------------------------

PERMITS_UNDEFINED = {"power-near-minus-one", "few-floats", "either", "pole-order-2-window", "oscillation-7500",
                     "coarse-pole-beyond"}


BREAKDOWN = ["cases", "right", "close", "undefined-tag", "undefined", "wrong"]
POWER_BANDS = [(-0.7, "-0.7..-0.5"), (-0.8, "-0.8..-0.7"), (-0.84, "-0.84..-0.8"), (-0.865, "-0.865..-0.84"),
               (-0.95, "-0.95..-0.865"), (-1, "-1..-0.95")]


def power_band(p):
    """The band of a power between the boundaries the README states (the upper end inside the band)."""
    return next(name for low, name in POWER_BANDS if p > low or low == -1)


def classify(row, answer):
    """right, close, undefined or wrong, as compare.py classes a finite truth."""
    value = number(answer)
    if value is None:
        return "undefined"
    truth = float(row["truth"])
    error = abs(value - truth)
    if not math.isfinite(value):
        return "wrong"
    if error <= 1e-5 * abs(truth) or error <= 1e-9:
        return "right"
    if row["analysis"] == "integral":
        absint = float(row["absint"])
        return "right" if error <= 1e-5 * absint else "close" if error <= 1e-3 * absint else "wrong"
    return "close" if error <= 1e-3 * abs(truth) else "wrong"


def fault(row, verdict):
    if verdict == "wrong":
        return "wrong"
    if verdict == "undefined" and row["limit"] not in PERMITS_UNDEFINED:
        return "undefined"
    return None


def show(row, answer):
    return (f"  {row['id']}\t{row['expression']}\t[{row['from']}, {row['to']}]\tanswer {answer}\t"
            f"truth {row['truth']}" + (f"\t({row['limit']})" if row["limit"] else ""))


def check(cases_path, answers_path, limit):
    rows, answers = read_rows(cases_path), read_answers(answers_path)
    tally = collections.defaultdict(collections.Counter)
    by_base = collections.defaultdict(collections.Counter)
    by_power = collections.defaultdict(collections.Counter)
    faults = {"wrong": [], "undefined": []}
    groups, missing = collections.defaultdict(list), 0
    for row in rows:
        answer = answers.get(row["id"])
        if answer is None:
            missing += 1
            continue
        verdict = classify(row, answer)
        kind = fault(row, verdict)  # wrong, undefined (no tag permits it) or None
        shown = "undefined-tag" if verdict == "undefined" and not kind else kind or verdict
        base, _, power = row["id"].split(":")[1].partition("/")
        counters = [tally[row["family"]], by_base[(row["family"].split(".")[1], base)]]
        if power:
            counters.append(by_power[(row["family"].split(".")[1], base, power_band(float(power)))])
        for counter in counters:
            counter["cases"] += 1
            counter[shown] += 1
        if kind:
            faults[kind].append((row, answer))
        groups[row["id"].rsplit(".", 1)[0]].append((row, answer, verdict if verdict in ("wrong", "undefined")
                                                     else "number"))
    print(f"{'family':24}" + "".join(f"{c:>14}" for c in BREAKDOWN))
    total = collections.Counter()
    for family in sorted(tally):
        total.update(tally[family])
        print(f"{family:24}" + "".join(f"{tally[family][c]:>14}" for c in BREAKDOWN))
    print(f"{'total':24}" + "".join(f"{total[c]:>14}" for c in BREAKDOWN))
    print(f"\nby kind of case and function (undefined: no tag permits it; undefined-tag: a tag does)\n{'':24}"
          + "".join(f"{c:>14}" for c in BREAKDOWN))
    for key in sorted(by_base):
        print(f"{' '.join(key):24}" + "".join(f"{by_base[key][c]:>14}" for c in BREAKDOWN))
    print(f"\nlogarithms and powers by power\n{'':24}" + "".join(f"{c:>14}" for c in BREAKDOWN))
    for key in sorted(by_power):
        print(f"{' '.join(key):24}" + "".join(f"{by_power[key][c]:>14}" for c in BREAKDOWN))
    for kind, title in (("wrong", "wrong numbers"), ("undefined", '"undefined" no tag permits')):
        print(f"\n{title} ({len(faults[kind])}):")
        for row, answer in faults[kind][:limit]:
            print(show(row, answer))
    differing = [g for g in groups.values() if len({v for _, _, v in g}) > 1]
    print(f"\ngroups whose spellings differ (a number, undefined, a wrong number): {len(differing)} of {len(groups)}")
    for group in differing[:limit]:
        print(f" {group[0][0]['id'].rsplit('.', 1)[0]}")
        for row, answer, _ in group:
            print(show(row, answer))
    if missing:
        print(f"\ncases without an answer: {missing}")
    return 1 if faults["wrong"] or faults["undefined"] else 0


# ---- selftest ----------------------------------------------------------------------------------------------

def series_integral(coefficient, half_width, terms=60):
    """The integral over [-h, h] of sum coefficient(n) t^(2n): 2 sum coefficient(n) h^(2n+1)/(2n+1)."""
    return 2 * mp.fsum(coefficient(n) * half_width**(2 * n + 1) / (2 * n + 1) for n in range(terms))


def tan_over_t(n):  # tan(t)/t = sum over n >= 0 of this times t^(2n)
    j = n + 1
    return (-1)**(j - 1) * 2**(2 * j) * (2**(2 * j) - 1) * mp.bernoulli(2 * j) / mp.factorial(2 * j)


def t_over_sin(n):  # t/sin(t)
    return (-1)**(n + 1) * (2**(2 * n) - 2) * mp.bernoulli(2 * n) / mp.factorial(2 * n)


def log_quadrature(m, p, d):
    """The integral of s^p log(s)^m from 0 to d by quadrature in u = s^(p+1)."""
    if m == 1:
        return piece_integral(LOGPOWER, -p, 0, 1, lambda x: mp.mpf(1), 0, d)
    q = p + 1
    return mp.quad(lambda u: (mp.log(u) / q)**2 / q, [0, d**q])


def length_by_difference(fn, a, b):
    return mp.quad(lambda t: mp.sqrt(1 + mp.diff(fn, t)**2), [a, 0, b] if a < 0 < b else [a, b])


def selftest():
    """The truths of hand-made cases against closed forms, series and the values the issue gives."""
    x2sin_reference = mp.quadosc(lambda u: mp.sin(u) / u**4, [1, mp.inf], omega=1)
    atan_primitive = lambda x: x * mp.atan(1 / x) + mp.log(1 + x * x) / 2
    gauss = lambda k: 2 * (mp.exp(-k) - mp.sqrt(mp.pi * k) * mp.erfc(mp.sqrt(k)))
    rt = lambda name, a, b, c=0, k=None, length=False: recip_truth(BY_NAME[name], k, mp.mpf(1), mp.mpf(c),
                                                                   mp.mpf(a), mp.mpf(b), length)[0]
    cases = [
        ("sin(x)/x on -1..1 is 2 Si(1)", rt("sinc", -1, 1), 2 * mp.si(1)),
        ("sin(x-0.5)/(x-0.5) on -0.5..1.5", rt("sinc", -0.5, 1.5, 0.5), 2 * mp.si(1)),
        ("sinh(x)/x on -3..3 is 2 Shi(3)", rt("sinhc", -3, 3), 2 * mp.shi(3)),
        ("(exp(x)-1)/x on -1..1 is 2 Shi(1)", rt("expm1c", -1, 1), 2 * mp.shi(1)),
        ("(exp(x)-1)/x on 0..2 is Ei(2)-gamma-log 2", rt("expm1c", 0, 2), mp.ei(2) - mp.euler - mp.log(2)),
        ("x*(1/x) on -1..1", rt("one", -1, 1), 2),
        ("x^2*(1/x) on -1..2", rt("lin", -1, 2), mp.mpf(1.5)),
        ("(1-cos(x))/x^2 on -2..2", rt("cosc2", -2, 2), 2 * (mp.si(2) - (1 - mp.cos(2)) / 2)),
        ("log(1+x)/x on -0.5..1", rt("log1pc", -0.5, 1), mp.polylog(2, 0.5) - mp.polylog(2, -1)),
        ("tan(x)/x on -1..1 by its series", rt("tanc", -1, 1), series_integral(tan_over_t, 1, 200)),
        ("x/sin(x) on -1..1 by its series", rt("xsinc", -1, 1), series_integral(t_over_sin, 1, 200)),
        ("atan(1/x) on -1..2", rt("atank", -1, 2, k="1"), atan_primitive(2) - atan_primitive(-1)),
        ("atan(2/(x-3.5)) on 2.5..4.5 (odd)", rt("atank", 2.5, 4.5, 3.5, "2"), 0),
        ("exp(-1/x^2) on -1..1", rt("gaussk", -1, 1, k="1"), gauss(1)),
        ("exp(-2/x^2) on -1..1", rt("gaussk", -1, 1, k="2"), gauss(2)),
        ("x^2*sin(1/x) on 0..1", rt("x2sin", 0, 1), x2sin_reference),
        ("x^2*sin(1/x) on -1..0.5", rt("x2sin", -1, 0.5),
         mp.quadosc(lambda u: mp.sin(u) / u**4, [2, mp.inf], omega=1) - x2sin_reference),  # odd: G(0.5)-G(1)
        ("x*atan(1/x) on -1..1", rt("xatan", -1, 1), 1),
        ("length of x*(1/x) on -1..1", rt("one", -1, 1, length=True), 2),
        ("length of x^2*(1/x) on -1..2", rt("lin", -1, 2, length=True), 3 * mp.sqrt(2)),
        ("length of sin(x)/x on -1..1", rt("sinc", -1, 1, length=True), length_by_difference(mp.sinc, -1, 1)),
        ("length of (exp(x)-1)/x on -1..1", rt("expm1c", -1, 1, length=True),
         length_by_difference(lambda t: mp.expm1(t) / t if t else mp.mpf(1), -1, 1)),
        ("length of x*atan(1/x) on -2..1", rt("xatan", -2, 1, length=True),
         mp.quad(lambda t: mp.sqrt(1 + (mp.atan(1 / t) - t / (1 + t * t))**2), [-2, 0, 1])),
        ("length of exp(-1/x^2) on -1..1", rt("gaussk", -1, 1, k="1", length=True),
         2 * mp.quad(lambda t: mp.sqrt(1 + (2 / t**3 * mp.exp(-1 / t**2))**2), [0, 1])),
        ("abs(x-(-862.2336))^(-0.9) from -862.3336181640625 to -862.2340698242188",
         power_truth(-mpf_of("0.9"), mpf_of("-862.2336"), mpf_of("-862.3336181640625"),
                     mpf_of("-862.2340698242188")),
         mp.quad(lambda x: abs(x - mpf_of("-862.2336"))**-mpf_of("0.9"),
                 [mpf_of("-862.3336181640625"), mpf_of("-862.2340698242188")])),
    ]
    for m in (1, 2):
        for p in ("-0.5", "-0.8", "-0.93", "-0.95"):
            pf = mpf_of(p)
            cases.append((f"|x-0.5|^({p})*log|x-0.5|^{m} on -0.7..2.1", log_truth(m, pf, mp.mpf(0.5),
                                                                                   mpf_of("-0.7"), mpf_of("2.1"))[0],
                          log_quadrature(m, pf, mpf_of("2.1") - mp.mpf(0.5)) +
                          log_quadrature(m, pf, mp.mpf(0.5) - mpf_of("-0.7"))))
    failed = 0
    for title, value, exact in cases:
        off = abs(value - exact) / max(abs(exact), 1)
        failed += off > mp.mpf(10)**-20
        print(f"{'ok' if off <= mp.mpf(10)**-20 else 'FAIL':5}{title}: {mp.nstr(value, 12)} (off {mp.nstr(off, 2)})")
    # The values the issue states, to their last digit, each through the spellings' multipliers.
    issue = [(2 * log_truth(1, mpf_of("-0.93"), 0, 0, mpf_of("0.1"))[0], "-403.39816", "x^(-0.93)*log(x^2) 0..0.1"),
             (log_truth(2, mpf_of("-0.875"), 0, 0, mpf_of("0.2"))[0], "1022.8041", "x^(-0.875)*log(x^2)^2/4 0..0.2"),
             (3 * log_truth(1, mpf_of("-0.9"), 0, 0, 5)[0], "-295.67125", "x^(-0.9)*log(x^3) 0..5"),
             (log_truth(1, mpf_of("-0.84"), 0, 0, 3)[0], "-38.383406", "x^(-0.84)*log(x^2)/2 0..3"),
             (rt("sinc", -mpf_of("3.1416"), mpf_of("3.1416")), "3.7038741", "1/x*sin(x) -3.1416..3.1416"),
             (rt("sinc", -0.5, 0.5), "0.98621484", "x^(-1)*sin(x) -0.5..0.5"),
             (rt("sinhc", -3, 3), "9.9468810", "sinh(x)*(1/x) -3..3"),
             (rt("atank", -1, 2, k="1"), "0.60004242", "atan(1/x) -1..2"),
             (rt("gaussk", -1, 1, k="1"), "0.17814771", "exp(-1/x^2) -1..1"),
             (rt("expm1c", -1, 1, length=True), "2.3040808", "length of (exp(x)-1)/x -1..1"),
             (power_truth(-mpf_of("0.9"), mpf_of("-862.2336"), mpf_of("-862.3336181640625"),
                          mpf_of("-862.2340698242188")), "3.27841", "abs(x-(-862.2336))^(-0.9)")]
    for value, stated, title in issue:
        good = abs(value - mp.mpf(stated)) <= mp.mpf(10)**-len(stated.split(".")[1]) / 2
        failed += not good
        print(f"{'ok' if good else 'FAIL':5}{title}: {mp.nstr(value, 10)} (the issue: {stated})")
    print(f"{len(cases) + len(issue) - failed} of {len(cases) + len(issue)} agree")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(command_line(__doc__, generate, check, selftest, show=12))
