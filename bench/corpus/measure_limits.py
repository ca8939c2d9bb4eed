#!/usr/bin/env python3
"""Measures the boundaries the README's "Limits" section states about integrals.

Usage: measure_limits.py RUNNER [--check]

RUNNER is nelvora_integral_corpus. The script writes sweeps of integrals with exact values (closed forms, the
bounds and constants taken as the single-precision floats the program reads), answers them in one table, and
prints for each stated boundary where the answers turn from a number to "undefined" and how near the numbers
are (as a fraction of the integral of |f|), then the README's examples with their answers and seconds.
--check: exit 1 where a measurement differs from the README's value in STATED below.
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import time
from decimal import Decimal

# The README's values. A sweep's answers should be numbers from its weak end through number_to and
# "undefined" from undefined_from on (slack: a relative band for "about"); numbers within `within` of
# the integral of |f| (None: not stated), and within 1e-5 through right_to (if stated).
STATED = {
    'power': dict(number_to=-0.945, undefined_from=-0.95, within=None),  # "-0.95 or closer to -1"
    # between number_to and undefined_from either: "between them either"
    'log': dict(number_to=-0.865, undefined_from=-0.9375, within=None),
    'log2': dict(number_to=-0.84, undefined_from=-0.93, within=1e-3),
    # written through a square or a cube of x, which single precision rounds among the subnormals beside 0
    'logsq': dict(number_to=-0.875, undefined_from=-0.91, within=1e-5),
    'log2sq': dict(number_to=-0.79, undefined_from=-0.83, within=1e-3),
    'logcube': dict(number_to=-0.825, undefined_from=-0.91, within=1e-3),
    'log2cube': dict(number_to=-0.675, undefined_from=-0.79, within=1e-3),
    'corners': dict(number_to=6700, undefined_from=9300, within=1e-3, right_to=1100),  # right: within 1e-5
    'periods': dict(number_to=7600, undefined_from=15000, within=None, slack=0.02),  # "about 7,600", "15,000"
    # a pole of order n a gap beyond the bound: a number down to 1e-6, undefined from 5e-7
    'pole2': dict(number_to=1e-6, undefined_from=5e-7, within=1e-3),
    'pole3': dict(number_to=1e-6, undefined_from=5e-7, within=1e-3),
}
# A power's point n floats inside the upper bound: "undefined" or a number within 1e-3 for n in 1..8;
# one or two floats beyond the bound: a number within 1e-3.
INSIDE = dict(undefined_or_within=(1, 8), beyond=(-2, -1), within=1e-3)
SECONDS_FACTOR = 2.0  # measured seconds within this factor of the README's

# The README's examples: expression, from, to, what it states, the exact integral for the float bounds
# (None: not computed); "length:" before the expression measures the length of the curve y = expression.
# States: 'undefined', 'number', ('value', v): the answer to 6 digits, ('off', e): the
# error as a fraction of the integral of |f| to one digit, ('seconds', s, number of singular points).
EXAMPLES = [
    ('sqr((x-1.3)^2-0.0001)^2', -1, 3, 'number', None),
    ('1000*exp(x/3)+0.01/(x-1.8)', 1.5, 7.5, 'number', None),
    ('exp(-((x-0.3137)/0.0013)^2)', -2, 2, ('value', 0.0), lambda a, b: f32(0.0013) * math.sqrt(math.pi)),
    ('1/(x^2-9.446)', 1.5734339, 3.0734339, 'undefined', lambda a, b: reciprocal_square_integral(9.446, a, b)),
    ('1/(x-2.27)', 2.2700002, 2.4700003, 'undefined', lambda a, b: math.log((b - f32(2.27)) / (a - f32(2.27)))),
    ('(x-0.5714)^(-0.97)', 0.5714, 0.5732, 'undefined', lambda a, b: power_integral(0.5714, a, b, -0.97)),
    ('x^(-0.95)*log(x)', 0, 1, 'undefined', lambda a, b: log_power_integral(b, f32(-0.95), 1)),
    ('abs(x-206.345657)^(-0.825)', 206.3456, 206.3457, 'undefined',
     lambda a, b: power_integral(206.345657, a, b, -0.825)),
    ('abs(x-2.778)^(-0.9)', 2.678, 2.7780008, 'undefined', lambda a, b: power_integral(2.778, a, b, -0.9)),
    ('sin(1000*x)^2', 0, 100, 'undefined', lambda a, b: b / 2 - math.sin(2000 * b) / 4000),
    ('abs(cos(300*x))', 0, 100, 'undefined', lambda a, b: abs_cos_integral(300, b)),
    ('abs(cos(300*x))', 0, 50, ('off', 8e-5), lambda a, b: abs_cos_integral(300, b)),
    ('log(abs(sin(100*x)))', 16.63, 105.75, ('off', 1.5e-4), lambda a, b: log_abs_sin_integral(100, a, b)),
    ('log(abs(sin(100*x)))', -6.24, 93.66, ('seconds', 0.1, 3180), lambda a, b: log_abs_sin_integral(100, a, b)),
    ('abs(sin(100*x))^(-0.5)', 0, 30, ('seconds', 0.17, 955), None),
    ('x^(-0.93)*log(x^2)', 0, 0.1, 'undefined', lambda a, b: 2 * log_power_integral(b, f32(-0.93), 1)),
    ('x^-1*(exp(x)-1)', -3.03515625, 0.46484375, 'undefined', None),
    ('(x-2)^(-0.6)*log(x-2)^2', 2, 2.1, ('off', 3e-5), lambda a, b: log_power_integral(b - 2, f32(-0.6), 2)),
    ('length:(exp(x)-1)/x', -0.5, 1.5, ('off', 3e-5), lambda a, b: expm1c_length(a, b)),
    ('abs(x-3.66)^(-0.3)*abs(x-3.66001)^(-0.2)', 2, 4, 'undefined', None),
]


def f32(v):
    return struct.unpack('f', struct.pack('f', v))[0]


def plain(v):
    """A float32 as plain decimal text (the engine reads no exponent notation)."""
    return format(Decimal('%.9g' % v), 'f')


def ulps(v, n):
    """The float32 n steps above v (v > 0)."""
    bits = struct.unpack('I', struct.pack('f', f32(v)))[0]
    return struct.unpack('f', struct.pack('I', bits + n))[0]


def reciprocal_square_integral(q, a, b):
    """Integral of 1/(x^2-q) from a to b, q read as a float and neither bound beyond its root."""
    r = math.sqrt(f32(q))
    primitive = lambda x: math.log(abs((x - r) / (x + r))) / (2 * r)
    return primitive(b) - primitive(a)


def power_integral(c, a, b, p):
    """Integral of |x-c|^p from a to b, c and p read as floats."""
    c, p = f32(c), f32(p)
    q = p + 1
    side = lambda x: math.copysign(abs(x - c) ** q, x - c) / q
    return side(b) - side(a)


def power_series_integral(c, w, p, derivative):
    """Integral of (x-c)^p*g(x) from c to c+w, g's n-th derivative at c given by derivative(n)."""
    total, fact = 0.0, 1.0
    for n in range(30):
        total += derivative(n) / fact * w ** (p + 1 + n) / (p + 1 + n)
        fact *= n + 1
    return total


def log_power_integral(b, p, k):
    """Integral of x^p*log(x)^k from 0 to b, k = 1 or 2."""
    q, lb = p + 1, math.log(b)
    if k == 1:
        return b ** q * (lb / q - 1 / q ** 2)
    return b ** q * (lb ** 2 / q - 2 * lb / q ** 2 + 2 / q ** 3)


def expm1c_length(a, b, pieces=2000):
    """The length of y = (exp(x)-1)/x from a to b (a < 0 < b), by 5-point Gauss-Legendre rules on each side."""
    def slope(t):
        return 0.5 + t / 3 + t * t / 8 + t ** 3 / 30 if abs(t) < 1e-3 else (t * math.exp(t) - math.expm1(t)) / (t * t)
    nodes = [(-0.906179845938664, 0.236926885056189), (-0.538469310105683, 0.478628670499366), (0, 0.568888888888889),
             (0.538469310105683, 0.478628670499366), (0.906179845938664, 0.236926885056189)]
    total = 0.0
    for lo, hi in ((a, 0.0), (0.0, b)):
        step = (hi - lo) / pieces
        for i in range(pieces):
            mid = lo + (i + 0.5) * step
            total += sum(w * math.sqrt(1 + slope(mid + x * step / 2) ** 2) for x, w in nodes) * step / 2
    return total


def abs_cos_integral(k, b):
    u = k * b
    m, r = divmod(u, math.pi)
    return (2 * m + (math.sin(r) if r <= math.pi / 2 else 2 - math.sin(r))) / k


def corners(k, b):
    return math.floor(k * b / math.pi + 0.5)


def clausen(theta):
    theta = math.remainder(theta, 2 * math.pi)
    if theta == 0:
        return 0.0
    total = theta - theta * math.log(abs(theta))
    for n in range(1, 40):
        zeta = math.pi ** 2 / 6 if n == 1 else sum(j ** (-2 * n) for j in range(1, 200))
        total += zeta * theta ** (2 * n + 1) / (n * (2 * n + 1) * (2 * math.pi) ** (2 * n))
    return total


def log_abs_sin_integral(k, a, b):
    primitive = lambda u: -u * math.log(2) - clausen(2 * u) / 2
    return (primitive(k * b) - primitive(k * a)) / k


def case(param, expression, a, b, truth_of):
    """truth_of(a, b): the integral for the float bounds (every integrand here keeps one sign)."""
    fa, fb = f32(a), f32(b)
    truth = truth_of(fa, fb)
    return dict(param=param, expression=expression, a=plain(fa), b=plain(fb), truth=truth,
                absint=abs(truth))


def grid(start, stop, step):
    n = round((stop - start) / step)
    return [round(start + i * step, 6) for i in range(n + 1)]


# ---- the sweeps: (key, title, parameter, strength sign, cases) ------------------------------------------

def power_sweeps():
    c, w = f32(0.5714), f32(0.5732) - f32(0.5714)
    factors = [('', lambda n: 1.0 if n == 0 else 0.0), ('exp(x)*', lambda n: math.exp(c)),
               ('sin(x)*', lambda n: math.sin(c + n * math.pi / 2))]
    for spelled, derivative in factors:
        cases = [case(p, '%s(x-0.5714)^(%s)' % (spelled, p), 0.5714, 0.5732,
                      lambda a, b, p=p: power_series_integral(c, w, f32(p), derivative))
                 for p in grid(-0.90, -0.99, -0.005)]
        yield 'power', '%s(x-c)^p from c to c+0.0018' % spelled, 'p', -1, cases


def log_sweeps():
    ps = grid(-0.80, -0.99, -0.0025)
    yield 'log', 'x^p*log(x) from 0 to 1', 'p', -1, [
        case(p, 'x^(%s)*log(x)' % p, 0, 1, lambda a, b, p=p: log_power_integral(b, f32(p), 1)) for p in ps]
    yield 'log', 'log(x)/x^-p from 0 to 1', 'p', -1, [
        case(p, 'log(x)/x^(%s)' % -p, 0, 1, lambda a, b, p=p: log_power_integral(b, f32(p), 1)) for p in ps]
    for b in (0.3, 1):
        yield 'log2', 'x^p*log(x)^2 from 0 to %s' % b, 'p', -1, [
            case(p, 'x^(%s)*log(x)^2' % p, 0, b, lambda a, b, p=p: log_power_integral(b, f32(p), 2))
            for p in grid(-0.40, -0.99, -0.01)]
    # The same written through x^2 and x^3, and their squares through (x^2)^2/4 and |x|^3, from p = -0.65.
    spelled = [('logsq', 'x^(%s)*log(x^2)', 2, 1), ('logcube', 'x^(%s)*log(x^3)', 3, 1),
               ('log2sq', 'x^(%s)*log(x^2)^2/4', 1, 2), ('log2cube', 'log(abs(x)^3)^2*abs(x)^(%s)/9', 1, 2)]
    for key, form, factor, k in spelled:
        for b in (0.3, 1):
            yield key, '%s from 0 to %s' % (form.replace('(%s)', 'p'), b), 'p', -1, [
                case(p, form % p, 0, b, lambda a, b, p=p, k=k, factor=factor: factor * log_power_integral(b, f32(p), k))
                for p in grid(-0.65, -0.95, -0.005)]


def oscillation_sweeps():
    for k, bs in ((100, range(1, 321)), (300, range(5, 111, 5))):
        yield 'corners', 'abs(cos(%d*x)) from 0 to b' % k, 'corners', 1, [
            case(corners(k, f32(b)), 'abs(cos(%d*x))' % k, 0, b, lambda a, b: abs_cos_integral(k, b))
            for b in bs]
    yield 'periods', 'sin(1000*x)^2 from 0 to b', 'periods of sin(1000*x)', 1, [
        case(round(1000 * f32(b) / (2 * math.pi)), 'sin(1000*x)^2', 0, b,
             lambda a, b: b / 2 - math.sin(2000 * b) / 4000) for b in range(1, 101)]


def pole_sweeps():
    c = f32(0.3)
    gaps = [2e-2, 1e-2, 5e-3, 2e-3, 1e-3, 5e-4, 2e-4, 1e-4, 5e-5, 2e-5, 1e-5, 5e-6, 2e-6, 1e-6, 5e-7, 2e-7, 1e-7]
    for n in (2, 3):
        yield 'pole%d' % n, '1/(x-0.3)^%d from -0.1 to 0.3-gap' % n, 'gap', -1, [
            case(g, '1/(x-0.3)^%d' % n, -0.1, 0.3 - g,
                 lambda a, b, n=n: ((b - c) ** (1 - n) - (a - c) ** (1 - n)) / (1 - n)) for g in gaps]


def inside_cases():
    return [case(n, 'abs(x-2.778)^(-0.9)', 2.678, ulps(2.778, n), lambda a, b: power_integral(2.778, a, b, -0.9))
            for n in range(-2, 25)]


# ---- running -------------------------------------------------------------------------------------------

def run(runner, cases):
    """Sets each case's answer (None: "undefined") and seconds, running two shards at once."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'cases.tsv')
        with open(path, 'w') as out:
            out.write('id\tfamily\tanalysis\texpression\tfrom\tto\ttruth\tabsint\tlimit\told\tnew\n')
            for i, c in enumerate(cases):
                analysis, expression = c['expression'].split(':') if ':' in c['expression'] else ('integral', c['expression'])
                out.write('m:%d\tmeasure\t%s\t%s\t%s\t%s\t%.15g\t%.15g\t\t\t\n' % (
                    i, analysis, expression, c['a'], c['b'], c['truth'] or 0, c['absint'] or 0))
        shards = [subprocess.Popen([runner, path, '--shard', '%d/2' % k], stdout=subprocess.PIPE, text=True)
                  for k in range(2)]
        answers = {}
        for shard in shards:
            for line in shard.communicate()[0].splitlines():
                id_, answer, seconds = line.split('\t')
                answers[int(id_[2:])] = (None if answer == 'undefined' else float(answer), float(seconds))
    for i, c in enumerate(cases):
        c['answer'], c['seconds'] = answers[i]


def error(c):
    """The answer's distance to the integral as a fraction of the integral of |f|."""
    return abs(c['answer'] - c['truth']) / c['absint']


def listed(values, most=8):
    text = ', '.join('%g' % v for v in values[:most])
    return text + (', ... (%d in all)' % len(values) if len(values) > most else '')


# ---- measurements --------------------------------------------------------------------------------------

def measure_boundary(title, name, sign, cases, stated):
    """Prints where the sweep turns to "undefined"; returns the differences from the stated values."""
    strength = lambda v: sign * v
    numbers = [c for c in cases if c['answer'] is not None]
    undefined = sorted((c['param'] for c in cases if c['answer'] is None), key=strength)
    last = max((c['param'] for c in numbers), key=strength, default=None)
    first = undefined[0] if undefined else None
    at = lambda v: '%s=%g' % (name, v) if v is not None else 'nowhere'
    print('%s: number up to %s, undefined from %s (README: %s / %s)' % (
        title, at(last), at(first), stated['number_to'], stated['undefined_from']))
    if last is not None and first is not None and strength(first) < strength(last):
        print('  undefined also at %s; numbers also at %s' % (
            listed([v for v in undefined if strength(v) < strength(last)]),
            listed(sorted((c['param'] for c in numbers if strength(c['param']) > strength(first)), key=strength))))
    errors = [error(c) for c in numbers]
    if errors:
        worst = max(numbers, key=error)
        print('  numbers within 1e-3 of the integral of |f|: %d/%d (within 1e-5: %d), worst %.2g at %s' % (
            sum(e <= 1e-3 for e in errors), len(errors), sum(e <= 1e-5 for e in errors), error(worst),
            at(worst['param'])))
    rough = min((c['param'] for c in numbers if error(c) > 1e-5), key=strength, default=None)
    print('  first number farther than 1e-5: %s' % at(rough))
    slack = stated.get('slack', 0)
    number_to, undefined_from = (strength(stated[k]) - s * slack * abs(stated[k])
                                 for k, s in (('number_to', 1), ('undefined_from', -1)))
    faults = []
    if any(strength(v) <= number_to for v in undefined):
        faults.append('%s: undefined at or before %s=%s' % (title, name, stated['number_to']))
    if any(strength(c['param']) >= undefined_from for c in numbers):
        faults.append('%s: a number at or beyond %s=%s' % (title, name, stated['undefined_from']))
    if stated['within'] is not None and any(e > stated['within'] for e in errors):
        faults.append('%s: a number farther than %g' % (title, stated['within']))
    if 'right_to' in stated and rough is not None and strength(rough) <= strength(stated['right_to']):
        faults.append('%s: a number farther than 1e-5 at or before %s=%s' % (title, name, stated['right_to']))
    return faults


def measure_inside(cases):
    """A power's point n floats inside the upper bound (n < 0: beyond it)."""
    print('abs(x-2.778)^(-0.9) from 2.678 to n floats above 2.778 (n < 0: below it):')
    undefined = [c['param'] for c in cases if c['answer'] is None]
    if undefined:
        print('  undefined at n=%s' % listed(undefined, 30))
    for c in cases:
        if c['answer'] is not None:
            print('  n=%d: %.9g for %.9g, off %.2g' % (c['param'], c['answer'], c['truth'], error(c)))
    lo, hi = INSIDE['undefined_or_within']
    faults = ['point %d floats inside: a number farther than %g' % (c['param'], INSIDE['within'])
              for c in cases if lo <= c['param'] <= hi and c['answer'] is not None and error(c) > INSIDE['within']]
    lo, hi = INSIDE['beyond']
    faults += ['point %d floats beyond: not a number within %g' % (-c['param'], INSIDE['within'])
               for c in cases if lo <= c['param'] <= hi and (c['answer'] is None or error(c) > INSIDE['within'])]
    return faults


def measure_example(c, stated):
    answer = 'undefined' if c['answer'] is None else '%.9g' % c['answer']
    truth = '' if c['truth'] is None else ' (integral %.9g, off %.2g)' % (
        c['truth'], error(c)) if c['answer'] is not None else ' (integral %.9g)' % c['truth']
    print('  %s from %s to %s: %s in %.3f s%s; README: %s' % (
        c['expression'], c['a'], c['b'], answer, c['seconds'], truth, stated if isinstance(stated, str) else
        ' '.join('%g' % v if i else v for i, v in enumerate(stated))))
    kind = stated if isinstance(stated, str) else stated[0]
    if kind == 'undefined':
        ok = c['answer'] is None
    elif kind == 'number':
        ok = c['answer'] is not None
    elif kind == 'value':
        ok = c['answer'] is not None and '%.6g' % c['answer'] == '%.6g' % stated[1]
    elif kind == 'off':
        ok = c['answer'] is not None and '%.0e' % error(c) == '%.0e' % stated[1]
    else:
        print('    %.3f ms a singular point (%d)' % (1e3 * c['seconds'] / stated[2], stated[2]))
        ok = stated[1] / SECONDS_FACTOR <= c['seconds'] <= stated[1] * SECONDS_FACTOR
    return [] if ok else ['%s from %s to %s: not %s' % (c['expression'], c['a'], c['b'], stated)]


def main(argv):
    if len(argv) not in (2, 3) or (len(argv) == 3 and argv[2] != '--check'):
        sys.stderr.write(__doc__)
        return 2
    start = time.time()
    sweeps = [*power_sweeps(), *log_sweeps(), *oscillation_sweeps(), *pole_sweeps()]
    inside = inside_cases()
    shown = [dict(expression=e, a=plain(f32(a)), b=plain(f32(b)), truth=t and t(f32(a), f32(b)), absint=None)
             for e, a, b, _, t in EXAMPLES]
    for c in shown:  # each example's integrand keeps one sign
        c['absint'] = c['truth'] and abs(c['truth'])
    run(argv[1], [c for s in sweeps for c in s[4]] + inside + shown)  # fills in answers and seconds
    faults = []
    for key, title, name, sign, cases in sweeps:
        faults += measure_boundary(title, name, sign, cases, STATED[key])
    faults += measure_inside(inside)
    print('examples:')
    for c, example in zip(shown, EXAMPLES):
        faults += measure_example(c, example[3])
    everything = [c for s in sweeps for c in s[4]] + inside + shown
    slowest = max(everything, key=lambda c: c['seconds'])
    print('slowest: %s from %s to %s, %.3f s' % (slowest['expression'], slowest['a'], slowest['b'], slowest['seconds']))
    print('%d integrals in %.1f s' % (len(everything), time.time() - start))
    if len(argv) == 3 and faults:
        print('differs from the README:\n  ' + '\n  '.join(faults))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
