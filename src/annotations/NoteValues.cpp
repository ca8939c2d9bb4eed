// Computing the notes' values and captions.
#include "annotations/NoteValues.h"

#include "annotations/NoteKind.h"
#include "common/AppTitle.h"
#include "common/PatternText.h"
#include "common/RoundedPi.h"
#include "common/VbError.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentVariables.h"
#include "expr/Expression.h"
#include "expr/LatinCase.h"
#include "expr/QuietMessages.h"
#include "kernel/InverseTrig.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/SlopeIntercept.h"
#include "kernel/SpaceMeasures.h"
#include "kernel/SpaceVectors.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace NoteValues {

namespace {

using RoundedPi::kPiF;
using RoundedPi::kTwoPiF;
constexpr const char* kInvalidExpression = "The expression is invalid";
constexpr const char* kNoAngle = "Please select objects first.";
// What a note's caption shows in place of a number it did not get.
constexpr const char* kUndefined = "undefined";

std::string_view Tag(const std::string& id) { return std::string_view(id).substr(0, 2); }

template <class Collection>
auto Find(const Collection& collection, const std::string& id) -> decltype(collection.Item(id)) {
    if (!collection.Contains(id)) return nullptr;
    return collection.Item(id);
}

// The label of the document point a figure's own point stands for, else its own.
std::string LabelOf(const Position& own) {
    const auto point = Find(Doc().gPoints, own.ID);
    return point ? point->PLabel : own.PLabel;
}

// A polygon's label; one without a label is named by its vertices' labels in order.
std::string NameOf(const CRegion& region) {
    if (!region.Label.empty()) return region.Label;
    std::string name;
    for (int32_t k = 1; k <= region.PTNum(); ++k)
        if (const auto& vertex = region.Points(k)) name += LabelOf(*vertex);
    return name;
}

// What one note's measurement gives: a value to store and show, or nothing.
struct Reading {
    std::optional<float> value;
    std::string caption;  // without the value
    float shown = 0;      // the number the caption shows, when it is not the value
    bool showsValue = true;
};

std::optional<float> Finite(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

Reading Distance(const CNote& note) {
    const DocumentContainer& d = Doc();
    const auto p1 = Find(d.gPoints, note.Para1);
    if (Tag(note.Para1) == "PT" && p1) {
        if (const auto p2 = Find(d.gPoints, note.Para2); Tag(note.Para2) == "PT" && p2)
            return {Finite(Geometry::Distance(*p1, *p2)), "dis " + p1->PLabel + p2->PLabel};
        if (const auto l = Find(d.gLines, note.Para2); Tag(note.Para2) == "LN" && l)
            return {Finite(Geometry::PointLineDistance(*p1, *l->pBegin, *l->pEnd)),
                    "dis " + p1->PLabel + "(" + LabelOf(*l->pBegin) + LabelOf(*l->pEnd) + ")"};
        if (const auto r = Find(d.gRegions, note.Para2); Tag(note.Para2) == "RG" && r && r->PTNum() >= 3)
            return {Finite(Geometry::PointRegionDist(*p1, r->Vertices())), "dis " + p1->PLabel + "(" + NameOf(*r) + ")"};
    }
    const auto l1 = Find(d.gLines, note.Para1), l2 = Find(d.gLines, note.Para2);
    if (Tag(note.Para1) == "LN" && Tag(note.Para2) == "LN" && l1 && l2)
        return {Finite(Geometry::LineLineDist(*l1->pBegin, *l1->pEnd, *l2->pBegin, *l2->pEnd)),
                "dis " + l1->LLabel + "(" + l2->LLabel + ")"};
    return {};
}

// The angle at b between the directions to a and c, in radians; none when a or c lies on b.
std::optional<float> ThreePointAngle(const Position& a, const Position& b, const Position& c) {
    const double ux = a.x - b.x, uy = a.y - b.y, uz = a.z - b.z;
    const double wx = c.x - b.x, wy = c.y - b.y, wz = c.z - b.z;
    const double lu = std::sqrt(ux * ux + uy * uy + uz * uz), lw = std::sqrt(wx * wx + wy * wy + wz * wz);
    if (lu == 0 || lw == 0) return std::nullopt;
    const auto cosine = static_cast<float>((ux * wx + uy * wy + uz * wz) / lu / lw);
    if (!std::isfinite(cosine)) return std::nullopt;
    if (cosine > 0) return Finite(InverseTrig::ArcCos(cosine));
    return Finite(kPiF - std::fabs(InverseTrig::ArcCos(cosine)));
}

// The angle between the planes of two polygons, 0 to 90 degrees; none when one spans no plane.
std::optional<float> PlaneAngle(const CRegion& r1, const CRegion& r2) {
    const auto normal = [](const CRegion& r) -> std::optional<std::array<double, 3>> {
        if (r.PTNum() < 3) return std::nullopt;
        const Vector3<double> newell = Geometry::NewellNormal(r.Vertices(), r.PTNum());
        std::array<double, 3> n{newell.x, newell.y, newell.z};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (!(length > 0)) return std::nullopt;
        for (double& e : n) e /= length;
        return n;
    };
    const auto n1 = normal(r1), n2 = normal(r2);
    if (!n1 || !n2) return std::nullopt;
    const double cosine = std::min(1.0, std::fabs((*n1)[0] * (*n2)[0] + (*n1)[1] * (*n2)[1] + (*n1)[2] * (*n2)[2]));
    return Finite(std::acos(cosine) * 180 / 3.14159265358979);
}

// The angle reading, or the message of a pair no angle is measured over.
Reading Angle(const CNote& note, std::string& failure) {
    const DocumentContainer& d = Doc();
    const std::string_view t1 = Tag(note.Para1), t2 = Tag(note.Para2);
    if (t1 == "PT" && t2 == "PT" && Tag(note.Para3) == "PT") {
        const auto a = Find(d.gPoints, note.Para1), b = Find(d.gPoints, note.Para2), c = Find(d.gPoints, note.Para3);
        if (!a || !b || !c) return {};
        Reading reading{ThreePointAngle(*a, *b, *c), "angle " + a->PLabel + b->PLabel + c->PLabel};
        if (reading.value) reading.shown = static_cast<float>(double(*reading.value) * 180 / kPiF);
        reading.showsValue = false;
        return reading;
    }
    if (t1 == "LN" && t2 == "LN") {
        const auto l1 = Find(d.gLines, note.Para1), l2 = Find(d.gLines, note.Para2);
        if (!l1 || !l2) return {};
        return {Finite(Geometry::LineLineAngle(*l1->pBegin, *l1->pEnd, *l2->pBegin, *l2->pEnd)),
                "angle " + l1->LLabel + l2->LLabel};
    }
    if (t1 == "LN" && t2 == "RG") {
        const auto l = Find(d.gLines, note.Para1);
        const auto r = Find(d.gRegions, note.Para2);
        if (!l || !r || r->PTNum() < 3) return {};
        return {Finite(Geometry::LineRegionAngle(*l->pBegin, *l->pEnd, r->Vertices())), "angle " + l->LLabel + NameOf(*r)};
    }
    if (t1 == "RG" && t2 == "RG") {
        const auto r1 = Find(d.gRegions, note.Para1), r2 = Find(d.gRegions, note.Para2);
        if (!r1 || !r2) return {};
        return {PlaneAngle(*r1, *r2), "angle " + NameOf(*r1) + NameOf(*r2)};
    }
    failure = kNoAngle;
    return {};
}

Reading Circle(const CNote& note) {
    const auto circle = Find(Doc().gCircles, note.Para1);
    if (Tag(note.Para1) != "CR" || !circle) return {};
    const double r = circle->R();
    switch (note.NoteType) {
        case kRadiusNote: return {Finite(r), "r " + circle->CLabel};
        case kCircumferenceNote: return {Finite(r * kTwoPiF), "circum " + circle->CLabel};
        default: return {Finite(kPiF * r * r), "area " + circle->CLabel};
    }
}

Reading Arc(const CNote& note) {
    const auto arc = Find(Doc().gArcs, note.Para1);
    if (Tag(note.Para1) != "AR" || !arc) return {};
    if (note.NoteType == kArcLengthNote)
        return {Finite(double(arc->R()) * arc->RadiusAngle()), "arc length " + arc->Label};
    Reading reading{Finite(arc->RadiusAngle()), "radius angle " + arc->Label};
    if (reading.value) reading.shown = static_cast<float>(double(*reading.value) / kPiF * 180);
    reading.showsValue = false;
    return reading;
}

Reading Line(const CNote& note) {
    const auto line = Find(Doc().gLines, note.Para1);
    if (Tag(note.Para1) != "LN" || !line) return {};
    if (note.NoteType == kLengthNote) return {Finite(Geometry::Distance(*line->pBegin, *line->pEnd)), "len " + line->LLabel};
    float k = 0, b = 0;
    SlopeIntercept::LineKB(line->pBegin->x, line->pBegin->y, line->pEnd->x, line->pEnd->y, k, b);
    return {Finite(k), "slope " + line->LLabel};
}

Reading Coordinate(const CNote& note) {
    const auto point = Find(Doc().gPoints, note.Para1);
    if (Tag(note.Para1) != "PT" || !point) return {};
    switch (note.NoteType) {
        case kCoordinateXNote: return {Finite(point->x), "CoordX " + point->PLabel + ": x"};
        case kCoordinateYNote: return {Finite(point->y), "CoordY " + point->PLabel + ": y"};
        default: return {Finite(point->z), "CoordZ " + point->PLabel + ": z"};
    }
}

// Coordinates show all three and change no value.
std::string AllCoordinates(const CNote& note) {
    const auto point = Find(Doc().gPoints, note.Para1);
    if (Tag(note.Para1) != "PT" || !point) return {};
    const auto f = [&](float v) { return PatternText::Format(v, note.Decim); };
    return "Coord " + point->PLabel + ": x= " + f(point->x) + "  y= " + f(point->y) + "  z= " + f(point->z);
}

Reading Read(const CNote& note, std::string& failure) {
    switch (note.NoteType) {
        case kDistanceNote: return Distance(note);
        case kLengthNote:
        case kSlopeNote: return Line(note);
        case kAngleNote: return Angle(note, failure);
        case kRadiusNote:
        case kCircumferenceNote:
        case kAreaNote: return Circle(note);
        case kArcAngleNote:
        case kArcLengthNote: return Arc(note);
        case kCoordinateXNote:
        case kCoordinateYNote:
        case kCoordinateZNote: return Coordinate(note);
        default: return {};
    }
}

// The document's variables for this pass, and where each note's value stands in them.
struct Table {
    VariableTable vars;
    std::vector<int> slotOf;  // per note of the collection, its index in vars, or -1
    uint64_t namesVersion = 0;
};

// The names of the last pass and their version: computed notes prepare their expressions again only
// when the names changed. A cache only.
struct NamesCache {
    std::vector<std::string> names;
    uint64_t version = 0;
};

NamesCache& Names() {
    static NamesCache cache;
    return cache;
}

Table BuildTable() {
    Table table;
    DocumentQueries::GetVariables(table.vars);
    const CNotes& notes = Doc().gNotes;
    int published = 0;
    for (const auto& note : notes)
        if (note->NoteType != kCoordinatesNote) ++published;
    int slot = table.vars.count() - published;
    table.slotOf.reserve(size_t(notes.count()));
    for (const auto& note : notes) table.slotOf.push_back(note->NoteType != kCoordinatesNote ? slot++ : -1);
    NamesCache& cache = Names();
    if (cache.names != table.vars.names) {
        cache.names = table.vars.names;
        ++cache.version;
    }
    table.namesVersion = cache.version;
    return table;
}

// Why an evaluation gave no value, in the words of a note's message.
std::string ReasonOf(PostfixProgram::Outcome outcome) {
    using Outcome = PostfixProgram::Outcome;
    switch (outcome) {
        case Outcome::DivisionByZero: return "division by zero";
        case Outcome::NegativeBase: return "a negative number to a power that is not whole";
        case Outcome::LogDomain: return "LOG of a number not larger than 0";
        case Outcome::SqrDomain: return "SQR of a number below 0";
        case Outcome::Illegal: return "an argument outside its function's domain";
        case Outcome::Overflow: return "a number beyond the range of numbers";
        default: return "it gives no number";
    }
}

// A computed note's message: the expression is invalid, and why.
std::string Invalid(const std::string& reason) { return std::string(kInvalidExpression) + ": " + reason + "."; }

// Converts a computed note's expression with the table's names but its own (a note has no value
// before it is computed: naming itself, it would read its last one, which no record holds), keeping
// the conversion's message for the note's own one; the message of a refused text, else empty.
std::string Compile(CNote& note, const Table& table) {
    CNote::Compiled& compiled = note.compiled;
    VariableTable vars = table.vars;
    for (std::string& name : vars.names)
        if (LatinCase::EqualsNoCase(name, note.VarName)) name.clear();
    Expression expression;
    std::string postfix;
    int32_t at = 0;
    {
        QuietMessages quiet;
        at = expression.InfixToPostfix(note.Para1, vars, postfix);
    }
    compiled.expression = note.Para1;
    compiled.namesVersion = table.namesVersion;
    compiled.valid = at == 0;
    compiled.prepared = compiled.valid ? expression.Prepare(postfix, vars) : PreparedExpression();
    if (compiled.valid) return {};
    return Invalid("character " + std::to_string(at) + ", " + expression.ErrText);
}

// A computed note's value from its expression; the message of a failure, naming its reason, else
// empty. A refused text is converted again at every pass (to name its reason), a valid one only
// when its text or the names change.
std::string EvaluateValue(CNote& note, const Table& table) {
    CNote::Compiled& compiled = note.compiled;
    if (compiled.expression != note.Para1 || compiled.namesVersion != table.namesVersion || !compiled.valid)
        if (std::string refused = Compile(note, table); !refused.empty()) return refused;
    float result = 0;
    const PostfixProgram::Outcome outcome = compiled.prepared.Run(table.vars.values, false, result);
    // Naming a note without a value, it has none either; that note tells why, this one nothing.
    if (outcome != PostfixProgram::Outcome::Value && compiled.prepared.ReadsNoValue(table.vars.values)) {
        note.Value = CNote::kNoValue;
        note.Caption = note.Para3 + " = " + kUndefined;
        return {};
    }
    if (outcome != PostfixProgram::Outcome::Value) return Invalid(ReasonOf(outcome));
    if (result == PostfixProgram::kUndefinedMarker || !std::isfinite(result))
        return Invalid(ReasonOf(PostfixProgram::Outcome::Overflow));
    note.Value = result;
    note.Caption = note.Para3 + " = " + PatternText::Format(result, 2);
    return {};
}

// The same; a note that gets no value holds none.
std::string Evaluate(CNote& note, const Table& table) {
    std::string failure = EvaluateValue(note, table);
    if (!failure.empty()) note.Value = CNote::kNoValue;
    return failure;
}

// Whether a note's failure is news: once per change of the note, again only after the note computed
// well, failed otherwise or was given another definition.
bool IsNews(CNote& note, const std::string& failure) {
    std::string definition = std::to_string(note.NoteType) + '\n' + note.Para1 + '\n' + note.Para2 + '\n' + note.Para3;
    const bool told = failure == note.compiled.message && definition == note.compiled.messageFor;
    note.compiled.message = failure;
    note.compiled.messageFor = std::move(definition);
    return !failure.empty() && !told;
}

// The name a note's failure is told under: a computed note's caption, a measurement's variable.
const std::string& NameOf(const CNote& note) { return note.NoteType == kComputedNote ? note.Para3 : note.VarName; }

}  // namespace

std::string Measure(CNote& note) {
    const char* equals = note.NoteType >= kCoordinateXNote ? "= " : " = ";
    if (note.NoteType == kCoordinatesNote) {
        note.Caption = AllCoordinates(note);
        if (note.Caption.empty()) note.Caption = note.VarName + equals + kUndefined;
        return {};
    }
    std::string failure;
    const Reading reading = Read(note, failure);
    if (!failure.empty() || !reading.value) {
        note.Value = CNote::kNoValue;
        note.Caption = (reading.caption.empty() ? note.VarName : reading.caption) + equals + kUndefined;
        return failure;
    }
    note.Value = *reading.value;
    const float shown = reading.showsValue ? note.Value : reading.shown;
    note.Caption = reading.caption + equals + PatternText::Format(shown, note.Decim);
    return {};
}

namespace {

// The variables one re-derivation run shares, with each note's slot in them.
struct RunTable {
    Table table;
    std::unordered_map<const CNote*, int> noteSlots;
};

std::shared_ptr<RunTable> MakeRunTable() {
    auto run = std::make_shared<RunTable>();
    run->table = BuildTable();
    size_t index = 0;
    for (const auto& note : Doc().gNotes) run->noteSlots.emplace(note.get(), run->table.slotOf[index++]);
    return run;
}

}  // namespace

void Place(CNote& note, const RederiveRun& run) {
    std::shared_ptr<void>& shared = run.Shared();
    const bool computed = note.NoteType == kComputedNote;
    if (computed && !shared) shared = MakeRunTable();
    auto* table = static_cast<RunTable*>(shared.get());
    CNote::Compiled& compiled = note.compiled;
    compiled.placed = false;
    try {
        compiled.placedFailure = computed ? Evaluate(note, table->table) : Measure(note);
        if (computed && !compiled.placedFailure.empty()) note.Caption = note.Para3 + " = " + kUndefined;
        compiled.placed = true;
    } catch (const VbError&) {
        note.Value = CNote::kNoValue;
        note.Caption = (computed ? note.Para3 : note.VarName) + " = " + kUndefined;  // the next pass tells why
    }
    if (!table) return;
    const auto slot = table->noteSlots.find(&note);
    if (slot != table->noteSlots.end() && slot->second >= 0) table->table.vars.values[size_t(slot->second)] = note.Value;
}

void UpdateAll() {
    CNotes& notes = Doc().gNotes;
    if (notes.count() == 0) return;
    // Made when a note first needs to be computed here: the notes the order computed need none.
    std::optional<Table> table;
    std::string news;
    size_t index = 0;
    for (const auto& note : notes) {
        const size_t at = index++;
        const bool placed = std::exchange(note->compiled.placed, false);
        if (note->Hide) continue;
        std::string failure;
        if (placed) {
            failure = std::move(note->compiled.placedFailure);  // computed where the order placed it
        } else if (note->NoteType == kComputedNote) {
            if (!table) table = BuildTable();
            failure = Evaluate(*note, *table);
            if (!failure.empty()) note->Caption = note->Para3 + " = " + kUndefined;
        } else {
            failure = Measure(*note);
        }
        if (IsNews(*note, failure)) news += (news.empty() ? "" : "\n") + NameOf(*note) + ": " + failure;
        if (table && table->slotOf[at] >= 0) table->vars.values[size_t(table->slotOf[at])] = note->Value;
    }
    // The failures of one pass are told together.
    if (!news.empty()) Ui().MsgBox(news, UserInterface::OkOnly, AppTitle::kText);
}

}  // namespace NoteValues
