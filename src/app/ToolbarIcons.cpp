// Drawing the toolbar pictures.
#include "app/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <array>
#include <functional>

namespace ToolbarIcons {

namespace {

using Painter = std::function<void(QPainter&)>;

// File-scope colours shared by the helpers and the table below. They are built during static
// initialisation along with the table, so Icon is meant to be called once main is running; Qt also
// needs its application object before a QPixmap is made.
const QColor kInk(30, 50, 120), kRed(200, 30, 30), kGreen(20, 130, 60), kFill(190, 210, 245);

// Sets only the pen and leaves the brush alone, so shapes drawn next are filled or hollow
// according to the brush already set. The round cap extends a line by half its width at each end:
// 0.7 pixel at the default 1.4.
void Pen(QPainter& p, const QColor& c, double w = 1.4) { p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap)); }

// Centres a filled disc on (x, y). The radius of 1.8 makes it 3.6 pixels wide, so a dot at x = 14
// spans 12.2 to 15.8 and still fits the 16-pixel picture.
void Dot(QPainter& p, double x, double y) {
    // Drops the outline, and the pen stays off afterwards. Drawings therefore put their dots after
    // their lines, or go on with a helper that sets its own pen, as barFun2DCart does with
    // Letters.
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(x, y), 1.8, 1.8);
    // Clears the brush so that a later rectangle or ellipse is not filled with red.
    p.setBrush(Qt::NoBrush);
}

void Letters(QPainter& p, const QString& text, const QColor& c = kInk) {
    QFont font = p.font();
    // The size is in pixels, not points, so it does not vary with the screen's resolution. Two
    // characters such as "2D" get 8 pixels, while three or more such as "BMP" get 6 to fit the
    // width. Spaces count too: "     A" has six characters and is drawn at 6, its leading spaces
    // pushing the letter right of the dot in the middle.
    font.setPixelSize(text.size() > 2 ? 6 : 8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(c);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

// Draws a closed outline in ink; the last point is joined to the first, so entries do not repeat
// it. The ink pen stays set on return, which lets an entry follow with a plain drawRect or
// drawEllipse in the same stroke.
void Poly(QPainter& p, std::initializer_list<QPointF> points, bool fill = true) {
    Pen(p, kInk);
    // A default QBrush has no pattern, so fill = false leaves whatever lies beneath visible. With
    // a fill, later polygons cover earlier ones, which is why the order of the faces matters in
    // barDengCha and barDengBi.
    p.setBrush(fill ? QBrush(kFill) : QBrush());
    p.drawPolygon(QPolygonF(QList<QPointF>(points)));
    // Later shapes of the same entry stay hollow: the small rectangle of barSave is only outlined
    // over the filled square.
    p.setBrush(Qt::NoBrush);
}

struct Drawing {
    // A view that does not own its text. The keys in the table are string literals, which live as
    // long as the program; a key built at run time would have to be kept alive elsewhere.
    std::string_view key;
    Painter paint;
};

// Coordinates run from the top left corner with y downwards, on a 16 x 16 field. Arc and pie
// angles are in sixteenths of a degree, counter-clockwise from three o'clock, hence the factor 16:
// 0, 180 * 16 is the upper half. The size must follow the number of entries: one too many does not
// compile, and one too few leaves an empty entry at the end, which Icon skips.
const std::array<Drawing, 57> kDrawings = {{
    {"barNew2D", [](QPainter& p) { Poly(p, {{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}, false); }},
    {"barOpen", [](QPainter& p) { Poly(p, {{1, 4}, {6, 4}, {7, 6}, {14, 6}, {14, 14}, {1, 14}}); }},
    {"barSave", [](QPainter& p) { Poly(p, {{2, 2}, {14, 2}, {14, 14}, {2, 14}}); p.drawRect(5, 2, 6, 4); }},
    {"barSaveAs", [](QPainter& p) { Poly(p, {{2, 2}, {12, 2}, {12, 12}, {2, 12}}); Letters(p, "..", kRed); }},
    {"barPrint", [](QPainter& p) { Poly(p, {{1, 7}, {15, 7}, {15, 12}, {1, 12}}); p.drawRect(4, 2, 8, 5); }},
    {"barCut", [](QPainter& p) { Pen(p, kInk); p.drawLine(4, 2, 11, 11); p.drawLine(12, 2, 5, 11); p.drawEllipse(2, 11, 4, 4); p.drawEllipse(10, 11, 4, 4); }},
    {"barCopy", [](QPainter& p) { Poly(p, {{2, 2}, {9, 2}, {9, 10}, {2, 10}}); Poly(p, {{6, 6}, {13, 6}, {13, 14}, {6, 14}}); }},
    {"barCopyAs", [](QPainter& p) { Poly(p, {{1, 3}, {15, 3}, {15, 13}, {1, 13}}); Letters(p, "BMP"); }},
    {"barPaste", [](QPainter& p) { Poly(p, {{3, 3}, {13, 3}, {13, 15}, {3, 15}}); p.drawRect(6, 1, 4, 3); }},
    {"varDel", [](QPainter& p) { Pen(p, kInk, 2); p.drawArc(3, 3, 10, 10, 90 * 16, 200 * 16); p.drawLine(3, 4, 8, 3); }},
    {"barHelp", [](QPainter& p) { Pen(p, kInk, 2); p.drawArc(3, 3, 10, 10, -110 * 16, 200 * 16); p.drawLine(13, 4, 8, 3); }},
    {"barDele", [](QPainter& p) { Pen(p, kRed, 2.2); p.drawLine(3, 3, 13, 13); p.drawLine(13, 3, 3, 13); }},
    {"barHelp2", [](QPainter& p) { Letters(p, "?", kGreen); }},
    {"barAnim2DPolar", [](QPainter& p) { Letters(p, "2D"); }},
    {"bar3Ds", [](QPainter& p) { Letters(p, "3D"); }},
    {"barAnim25DCart", [](QPainter& p) { Pen(p, kInk); p.drawLine(8, 1, 8, 15); p.drawLine(1, 8, 15, 8); }},
    {"barAnim25DPolar", [](QPainter& p) { Pen(p, kInk, 1); for (int i = 2; i < 16; i += 4) { p.drawLine(i, 1, i, 15); p.drawLine(1, i, 15, i); } }},
    {"barSnap", [](QPainter& p) { Pen(p, kInk, 1); p.drawLine(4, 1, 4, 15); p.drawLine(1, 12, 15, 12); Dot(p, 4, 12); Dot(p, 12, 4); }},
    {"barTrackLines", [](QPainter& p) { Pen(p, kInk, 1); p.setPen(QPen(kInk, 1, Qt::DashLine)); p.drawLine(10, 5, 10, 15); p.drawLine(1, 5, 10, 5); Dot(p, 10, 5); }},
    {"barAnimStart", [](QPainter& p) { Poly(p, {{4, 2}, {13, 8}, {4, 14}}); }},
    {"barAnimPause", [](QPainter& p) { Letters(p, "a="); }},
    {"barAnimStop", [](QPainter& p) { Letters(p, "f(a)"); }},
    {"barAnimFirst", [](QPainter& p) { Pen(p, kInk, 2); p.drawLine(2, 8, 13, 8); p.drawLine(13, 8, 9, 4); p.drawLine(13, 8, 9, 12); }},
    {"barAnimPre", [](QPainter& p) { Pen(p, kInk, 2); p.drawArc(2, 2, 12, 12, 0, 270 * 16); Dot(p, 14, 8); }},
    {"barAnimNext", [](QPainter& p) { Poly(p, {{6, 6}, {10, 6}, {10, 10}, {6, 10}}); p.drawRect(2, 2, 12, 12); }},
    {"barAnimLast", [](QPainter& p) { Pen(p, kInk); p.drawArc(1, 4, 14, 14, 20 * 16, 140 * 16); Dot(p, 8, 4); }},
    {"barAnimNormal", [](QPainter& p) { p.fillRect(2, 2, 6, 12, QColor(230, 60, 60)); p.fillRect(8, 2, 6, 12, QColor(60, 60, 230)); }},
    {"barAnimRev", [](QPainter& p) { p.setPen(QPen(kGreen, 1, Qt::DotLine)); p.drawEllipse(2, 2, 12, 12); Dot(p, 14, 8); }},
    {"barPoints", [](QPainter& p) { Poly(p, {{3, 1}, {3, 13}, {6, 10}, {9, 15}, {11, 14}, {8, 9}, {12, 9}}); }},
    {"barFun2DCart", [](QPainter& p) { Dot(p, 8, 8); Letters(p, "     A"); }},
    {"barFun2DPolar", [](QPainter& p) { Pen(p, kInk); p.drawLine(3, 13, 13, 3); Dot(p, 3, 13); Dot(p, 13, 3); }},
    {"barFun25DCart", [](QPainter& p) { Pen(p, kInk); p.drawEllipse(2, 2, 12, 12); Dot(p, 8, 8); }},
    {"barFun25DPolar", [](QPainter& p) { Pen(p, kInk); p.drawArc(2, 2, 12, 12, 0, 180 * 16); Dot(p, 2, 8); Dot(p, 14, 8); }},
    {"barInter", [](QPainter& p) { Poly(p, {{2, 14}, {14, 14}, {6, 2}}); }},
    {"barGeomVec2D", [](QPainter& p) { Poly(p, {{1, 13}, {11, 13}, {15, 3}, {5, 3}}); }},
    {"barGeomVecOp", [](QPainter& p) { Poly(p, {{2, 14}, {14, 14}, {8, 3}}); }},
    {"barGeomLine", [](QPainter& p) { Poly(p, {{1, 4}, {15, 4}, {15, 12}, {1, 12}}); }},
    {"barGeomCircle", [](QPainter& p) { Poly(p, {{8, 1}, {15, 6}, {12, 15}, {4, 15}, {1, 6}}); }},
    {"barGeomEllipse", [](QPainter& p) { Pen(p, kInk); QPainterPath path(QPointF(1, 14)); path.cubicTo(6, -6, 10, 22, 15, 2); p.drawPath(path); }},
    {"barGeomHyper", [](QPainter& p) { Letters(p, "T"); }},
    {"barDengCha", [](QPainter& p) { Poly(p, {{2, 5}, {11, 5}, {11, 14}, {2, 14}}); Poly(p, {{2, 5}, {5, 2}, {14, 2}, {11, 5}}); Poly(p, {{11, 5}, {14, 2}, {14, 11}, {11, 14}}); }},
    {"barDengBi", [](QPainter& p) { Poly(p, {{1, 13}, {11, 15}, {8, 1}}); Poly(p, {{11, 15}, {15, 11}, {8, 1}}); }},
    {"barGeom3DLine", [](QPainter& p) { Poly(p, {{8, 1}, {14, 12}, {2, 12}}); p.drawEllipse(2, 10, 12, 4); }},
    {"barGeomLengZhu", [](QPainter& p) { Poly(p, {{3, 3}, {13, 3}, {13, 13}, {3, 13}}); p.drawEllipse(3, 1, 10, 4); p.drawEllipse(3, 11, 10, 4); }},
    {"barGeomLengZhui", [](QPainter& p) { Pen(p, kInk); p.setBrush(kFill); p.drawEllipse(1, 1, 14, 14); p.setBrush(Qt::NoBrush); p.drawEllipse(1, 6, 14, 4); }},
    {"barGeomLengTai", [](QPainter& p) { Pen(p, kGreen); for (int i = 0; i < 3; ++i) p.drawArc(1, 3 + 3 * i, 14, 8, 0, 180 * 16); }},
    {"barGeomYuanZhu", [](QPainter& p) { Pen(p, kInk); p.setBrush(kFill); p.drawPie(1, 1, 14, 14, 0, 100 * 16); }},
    {"barGeomYuanZhui", [](QPainter& p) { Pen(p, kInk); p.setBrush(kFill); p.drawRect(1, 5, 14, 6); }},
    {"barGeomYuanTai", [](QPainter& p) { Pen(p, kGreen); p.drawEllipse(1, 1, 14, 14); p.drawArc(1, 5, 14, 6, 0, 180 * 16); }},
    {"barGeomSphere", [](QPainter& p) { Pen(p, kInk); p.drawLine(8, 1, 8, 15); p.setPen(QPen(kGreen, 1.4)); p.drawEllipse(3, 3, 10, 10); }},
    {"barLaShen", [](QPainter& p) { Poly(p, {{1, 10}, {9, 10}, {9, 15}, {1, 15}}); Pen(p, kGreen); p.drawLine(9, 10, 15, 2); }},
    {"barCoord", [](QPainter& p) { Pen(p, kInk); p.drawLine(1, 3, 15, 13); p.drawLine(1, 13, 15, 3); Dot(p, 8, 8); }},
    {"barLight", [](QPainter& p) { Poly(p, {{1, 6}, {10, 2}, {15, 6}, {6, 10}}); Poly(p, {{3, 14}, {3, 5}, {12, 5}, {12, 14}}, false); }},
    {"barISO", [](QPainter& p) { Pen(p, kInk); p.drawLine(8, 8, 8, 1); p.drawLine(8, 8, 1, 13); p.drawLine(8, 8, 15, 13); }},
    {"barMove", [](QPainter& p) { Pen(p, kInk, 1.6); p.drawLine(8, 1, 8, 15); p.drawLine(1, 8, 15, 8); p.drawLine(8, 1, 6, 4); p.drawLine(8, 1, 10, 4); }},
    {"barZoom", [](QPainter& p) { Pen(p, kInk, 1.6); p.drawArc(2, 2, 12, 12, 30 * 16, 300 * 16); p.drawLine(14, 5, 14, 1); }},
    {"barZoomAll", [](QPainter& p) { Pen(p, kInk, 1.6); p.drawEllipse(2, 2, 9, 9); p.drawLine(10, 10, 15, 15); }},
}};

}  // namespace

QIcon Icon(std::string_view key) {
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so it is cleared before the painter starts; what the
    // strokes leave free lets the button show through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    bool drawn = false;
    for (const Drawing& drawing : kDrawings) {
        // Calling an empty std::function would throw, so an entry without a painter is passed over
        // like one with another key, and the search goes on.
        if (drawing.key != key || !drawing.paint) continue;
        drawing.paint(painter);
        drawn = true;
        // The first match wins; a second entry with the same key would never be drawn.
        break;
    }
    // An unknown key still gives a visible icon: a question mark in ink, where barHelp2 draws its
    // own in green.
    if (!drawn) Letters(painter, QStringLiteral("?"));
    // Finishes the drawing before the pixmap is copied into the icon; the painter would otherwise
    // still be active on it at the return.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace ToolbarIcons
