// The analyses of a 2D function curve (integral and area, roots, maxima and minima, arc length,
// tangents, normals, inflexions, curvature circles) computed from its samples: the report lines, the
// points to mark and the marks to draw. Computing changes nothing; CurveAnalyses publishes the result.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CFunCurve;

class CurveAnalysis {
public:
    // The options a form offers; the others are kept but not run.
    enum class Option { Inverse, Derivative, Integral, Maximum, Minimum, Inflexion, Mirror, Root, Curvature, Length,
                        Tangent, Normal };
    static bool Applies(const CFunCurve& curve, Option option);

    // The kinds of document marker points, as their order in the report.
    enum class MarkerKind : int32_t { Root = 1, Maximum = 2, Minimum = 3 };
    struct Marker {
        MarkerKind kind = MarkerKind::Root;
        float x = 0, y = 0;
        bool operator==(const Marker&) const = default;
    };
    struct Segment {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const Segment&) const = default;
    };
    // Segments drawn in one colour and width.
    struct Stroke {
        int32_t colour = 0, width = 0;
        std::vector<Segment> segments;
        bool operator==(const Stroke&) const = default;
    };
    struct Result {
        std::vector<std::string> lines;  // the report, empty lines included
        std::vector<Marker> markers;     // roots, maxima and minima in report order
        std::vector<std::array<float, 2>> inflexions;
        std::vector<Stroke> strokes;  // tangents, normals, curvature circles
        int32_t areaColour = 0;
        std::vector<std::array<float, 3>> areaQuads;      // four corners each
        std::vector<std::array<float, 3>> areaTriangles;  // three corners each
        bool operator==(const Result&) const = default;
    };

    // The analyses the curve's options ask for, on its current samples and the document's variables.
    static Result Run(const CFunCurve& curve);
};
