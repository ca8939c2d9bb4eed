#!/usr/bin/env python3
"""Writes the five solid model documents (cube, pyramid, cone, cylinder, sphere) into
share/nelvora/Models in the program's document format."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
MODELS = os.path.join(HERE, '..', 'share', 'nelvora', 'Models')


class Model:
    def __init__(self):
        self.serial = 0
        self.points = {}  # id -> [x, y, z, label, links]
        self.order = []
        self.records = []

    def next(self, tag):
        self.serial += 1
        return '%s%04d' % (tag, self.serial)

    def point(self, x, y, z, label):
        pid = self.next('PT')
        self.points[pid] = [x, y, z, label, []]
        self.order.append(pid)
        return pid

    def segment(self, a, b, hidden=False):
        lid = self.next('LN')
        self.points[a][4].append('%s 2 1 0 0' % lid)
        self.points[b][4].append('%s 2 2 0 0' % lid)
        label = self.points[a][3] + self.points[b][3]
        self.records.append('%s %s %s @%s@ 1 1 0 0 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 %d' %
                            (lid, a, b, label, 1 if hidden else 0))
        return lid

    def circle(self, centre, through):
        cid = self.next('CR')
        self.points[through][4].append('%s 3 1 1 0' % cid)
        self.points[centre][4].append('%s 3 2 1 0' % cid)
        self.records.append('%s @@ @0@ %s @%s@ @@ %s 1 1 0 1 2 0 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0' %
                            (cid, through, centre, centre))
        return cid

    def rotation(self, axis, obj, angle, colour_map='Rainbow'):
        """A surface of rotation in 30 steps; its profile's last index is 1 for a line, 30 for a circle."""
        sid = self.next('SR')
        step_u = 1 if obj.startswith('LN') else 30
        self.records.append('%s @Untitled@ 5 255 0 0 0 3 3 3 1 @%s@ %d 30 @%s@ @%s@ @%s@ 0 0 0 1 @@ 0 0' %
                            (sid, colour_map, step_u, axis, obj, angle))
        return sid

    def text(self):
        out = ['GL Ver3.00 2 1 0 0 0']
        for pid in self.order:
            x, y, z, label, links = self.points[pid]
            out.append('%s %s %s %s 1 2 255 0 1 1 @%s@ 0 0 0 %d %s @@ @@ @@ @@ 0 0 0 0 0 0 0 0' %
                       (pid, num(x), num(y), num(z), label, len(links), ' '.join(links)))
        out.extend(self.records)
        return ';;'.join(out) + ';;'

    def write(self, name):
        data = self.text().encode('utf-8')
        with open(os.path.join(MODELS, name + '.qzl'), 'wb') as f:
            f.write(struct.pack('<HH', 8, len(data)))
            f.write(data)


def num(v):
    text = ('%.4f' % v).rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def cube():
    m = Model()
    s = 1.6
    corners = [(-s, -s, 0), (s, -s, 0), (s, s, 0), (-s, s, 0)]
    bottom = [m.point(x, y, z, l) for (x, y, z), l in zip(corners, 'ABCD')]
    top = [m.point(x, y, 2 * s, l) for (x, y, _), l in zip(corners, 'EFGH')]
    for k in range(4):
        m.segment(bottom[k], bottom[(k + 1) % 4])
        m.segment(top[k], top[(k + 1) % 4])
        m.segment(bottom[k], top[k])
    m.write('Cube')


def pyramid():
    m = Model()
    s = 1.6
    base = [m.point(x, y, 0, l) for (x, y), l in zip([(-s, -s), (s, -s), (s, s), (-s, s)], 'ABCD')]
    apex = m.point(0, 0, 2.4, 'E')
    for k in range(4):
        m.segment(base[k], base[(k + 1) % 4])
        m.segment(base[k], apex)
    m.write('Pyramid')


def cone():
    m = Model()
    centre = m.point(0, 0, 0, 'O')
    rim = m.point(1.6, 0, 0, 'A')
    apex = m.point(0, 0, 2.4, 'B')
    axis = m.segment(centre, apex)
    slant = m.segment(rim, apex)
    radius = m.segment(centre, rim)
    m.rotation(axis, slant, '2*pi')
    m.rotation(axis, radius, '2*pi')
    m.write('Cone')


def cylinder():
    m = Model()
    bottom = m.point(0, 0, 0, 'O')
    top = m.point(0, 0, 2.4, 'P')
    rim = m.point(1.6, 0, 0, 'A')
    rim_top = m.point(1.6, 0, 2.4, 'B')
    axis = m.segment(bottom, top)
    side = m.segment(rim, rim_top)
    low = m.segment(bottom, rim)
    high = m.segment(top, rim_top)
    m.rotation(axis, side, '2*pi')
    m.rotation(axis, low, '2*pi')
    m.rotation(axis, high, '2*pi')
    m.write('Cylinder')


def sphere():
    m = Model()
    centre = m.point(0, 0, 0, 'O')
    rim = m.point(1.6, 0, 0, 'A')
    left = m.point(-1.6, 0, 0, 'B')
    axis = m.segment(left, rim)
    circle = m.circle(centre, rim)
    m.rotation(axis, circle, 'pi')
    m.write('Sphere')


if __name__ == '__main__':
    cube()
    pyramid()
    cone()
    cylinder()
    sphere()
