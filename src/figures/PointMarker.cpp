// Drawing point markers with OpenGL 1.1; spheres come from the context's sphere lists.
#include "figures/PointMarker.h"

#include "figures/OutlinePen.h"
#include "scene/SphereLists.h"

#include <GL/gl.h>

#include <cmath>

PointMarker::PointMarker(float x, float y, float z, int s, std::array<float, 3> rgb)
    : x_(x), y_(y), z_(z), s_(s), rgb_(rgb) {}

void PointMarker::SetColor() const { glColor3f(rgb_[0], rgb_[1], rgb_[2]); }

void PointMarker::Draw2D(int32_t symbol, OutlinePen& pen) const {
    switch (symbol) {
        case 1: Disc(pen); break;
        case 2: Ring(pen); break;
        case 3: Square(); break;
        case 4: Triangle(); break;
        case 5: Diamond(); break;
        case 6: Plus(pen); break;
        default: break;
    }
}

void PointMarker::Draw3D(OutlinePen& pen) const {
    SetColor();
    glTranslatef(x_, y_, z_);
    pen.FillPolygons();
    SphereLists::Draw(s_);
}

// 20 triangles fanning from the point to a ring of radius s/30.
void PointMarker::Disc(OutlinePen& pen) const {
    float ring[21][2];
    for (int i = 0; i <= 20; ++i) {
        const double angle = i * 31416.0 / 100000.0;
        ring[i][0] = static_cast<float>(x_ + s_ / 30.0 * std::cos(angle));
        ring[i][1] = static_cast<float>(y_ + s_ / 30.0 * std::sin(angle));
    }
    pen.FillPolygons();
    glBegin(GL_TRIANGLES);
    SetColor();
    for (int i = 0; i < 20; ++i) {
        glVertex3f(ring[i][0], ring[i][1], 0);
        glVertex3f(ring[i + 1][0], ring[i + 1][1], 0);
        glVertex3f(x_, y_, z_);
    }
    glEnd();
}

// A white disc of radius s/35 with an outline of width 2 in the colour, raised to z = 0.01.
void PointMarker::Ring(OutlinePen& pen) const {
    float ring[41][2];
    for (int i = 0; i <= 40; ++i) {
        const double angle = i * 31416.0 / 200000.0;
        ring[i][0] = static_cast<float>(x_ + s_ / 35.0 * std::cos(angle));
        ring[i][1] = static_cast<float>(y_ + s_ / 35.0 * std::sin(angle));
    }
    pen.FillPolygons();
    glBegin(GL_TRIANGLES);
    glColor3f(1, 1, 1);
    for (int i = 0; i < 40; ++i) {
        glVertex3f(ring[i][0], ring[i][1], 0.01f);
        glVertex3f(ring[i + 1][0], ring[i + 1][1], 0.01f);
        glVertex3f(x_, y_, z_);
    }
    glEnd();
    pen.LineWidth(2);
    glBegin(GL_LINES);
    SetColor();
    for (int i = 0; i < 40; ++i) {
        glVertex3f(ring[i][0], ring[i][1], 0.01f);
        glVertex3f(ring[i + 1][0], ring[i + 1][1], 0.01f);
    }
    glEnd();
}

void PointMarker::Square() const {
    const double h = s_ / 30.0;
    glBegin(GL_QUADS);
    SetColor();
    glVertex3d(x_ - h, y_ + h, 0);
    glVertex3d(x_ - h, y_ - h, 0);
    glVertex3d(x_ + h, y_ - h, 0);
    glVertex3d(x_ + h, y_ + h, 0);
    glEnd();
}

void PointMarker::Triangle() const {
    const double d = s_ / 20.0;
    glBegin(GL_TRIANGLES);
    SetColor();
    glVertex3d(x_, y_ + d, 0);
    glVertex3d(x_ - d, y_ - d, 0);
    glVertex3d(x_ + d, y_ - d, 0);
    glEnd();
}

void PointMarker::Diamond() const {
    const double d = s_ / 20.0;
    glBegin(GL_QUADS);
    SetColor();
    glVertex3d(x_, y_ + d, 0);
    glVertex3d(x_ - d, y_, 0);
    glVertex3d(x_, y_ - d, 0);
    glVertex3d(x_ + d, y_, 0);
    glEnd();
}

// Two strokes of width s; a size of 0 or less has no strokes and keeps the line width.
void PointMarker::Plus(OutlinePen& pen) const {
    const double d = s_ / 20.0;
    if (s_ > 0) pen.LineWidth(static_cast<float>(s_));
    glBegin(GL_LINES);
    SetColor();
    glVertex3d(x_, y_ + d, 0);
    glVertex3d(x_, y_ - d, 0);
    glVertex3d(x_ - d, y_, 0);
    glVertex3d(x_ + d, y_, 0);
    glEnd();
}
