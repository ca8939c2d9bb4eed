// Drawing point markers with OpenGL 1.1 and GLU.
#include "figures/PointMarker.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

PointMarker::PointMarker(float x, float y, float z, int s, std::array<float, 3> rgb)
    : x_(x), y_(y), z_(z), s_(s), rgb_(rgb) {}

void PointMarker::SetColor() const { glColor3f(rgb_[0], rgb_[1], rgb_[2]); }

void PointMarker::Draw2D(int32_t symbol) const {
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    switch (symbol) {
        case 1: Disc(); break;
        case 2: Ring(); break;
        case 3: Square(); break;
        case 4: Triangle(); break;
        case 5: Diamond(); break;
        case 6: Plus(); break;
        default: break;
    }
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
}

void PointMarker::Draw3D() const {
    glDisable(GL_LIGHTING);
    SetColor();
    glTranslatef(x_, y_, z_);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluSphere(quadric, s_ / 30.0, 16, 16);
        gluDeleteQuadric(quadric);
    }
    glEnable(GL_LIGHTING);
}

// 20 triangles fanning from the point to a ring of radius s/30.
void PointMarker::Disc() const {
    float ring[21][2];
    for (int i = 0; i <= 20; ++i) {
        const double angle = i * 31416.0 / 100000.0;
        ring[i][0] = static_cast<float>(x_ + s_ / 30.0 * std::cos(angle));
        ring[i][1] = static_cast<float>(y_ + s_ / 30.0 * std::sin(angle));
    }
    SetColor();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 20; ++i) {
        glVertex3f(ring[i][0], ring[i][1], 0);
        glVertex3f(ring[i + 1][0], ring[i + 1][1], 0);
        glVertex3f(x_, y_, z_);
    }
    glEnd();
}

// A white disc of radius s/35 with an outline of width 2 in the colour, raised to z = 0.01.
void PointMarker::Ring() const {
    float ring[41][2];
    for (int i = 0; i <= 40; ++i) {
        const double angle = i * 31416.0 / 200000.0;
        ring[i][0] = static_cast<float>(x_ + s_ / 35.0 * std::cos(angle));
        ring[i][1] = static_cast<float>(y_ + s_ / 35.0 * std::sin(angle));
    }
    glColor3f(1, 1, 1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 40; ++i) {
        glVertex3f(ring[i][0], ring[i][1], 0.01f);
        glVertex3f(ring[i + 1][0], ring[i + 1][1], 0.01f);
        glVertex3f(x_, y_, z_);
    }
    glEnd();
    glLineWidth(2);
    SetColor();
    glBegin(GL_LINES);
    for (int i = 0; i < 40; ++i) {
        glVertex3f(ring[i][0], ring[i][1], 0.01f);
        glVertex3f(ring[i + 1][0], ring[i + 1][1], 0.01f);
    }
    glEnd();
}

void PointMarker::Square() const {
    const double h = s_ / 30.0;
    SetColor();
    glBegin(GL_QUADS);
    glVertex3d(x_ - h, y_ + h, 0);
    glVertex3d(x_ - h, y_ - h, 0);
    glVertex3d(x_ + h, y_ - h, 0);
    glVertex3d(x_ + h, y_ + h, 0);
    glEnd();
}

void PointMarker::Triangle() const {
    const double d = s_ / 20.0;
    SetColor();
    glBegin(GL_TRIANGLES);
    glVertex3d(x_, y_ + d, 0);
    glVertex3d(x_ - d, y_ - d, 0);
    glVertex3d(x_ + d, y_ - d, 0);
    glEnd();
}

void PointMarker::Diamond() const {
    const double d = s_ / 20.0;
    SetColor();
    glBegin(GL_QUADS);
    glVertex3d(x_, y_ + d, 0);
    glVertex3d(x_ - d, y_, 0);
    glVertex3d(x_, y_ - d, 0);
    glVertex3d(x_ + d, y_, 0);
    glEnd();
}

// Two strokes of width s; a size of 0 or less has no strokes and keeps the line width.
void PointMarker::Plus() const {
    const double d = s_ / 20.0;
    if (s_ > 0) glLineWidth(static_cast<float>(s_));
    SetColor();
    glBegin(GL_LINES);
    glVertex3d(x_, y_ + d, 0);
    glVertex3d(x_, y_ - d, 0);
    glVertex3d(x_ - d, y_, 0);
    glVertex3d(x_ + d, y_, 0);
    glEnd();
}
