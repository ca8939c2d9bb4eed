// Free names for the variables a reading brings, and the expressions that follow them.
#include "document/VariableNames.h"

#include "annotations/NoteKind.h"
#include "document/AnimationWalk.h"
#include "document/DocumentContainer.h"
#include "expr/Expression.h"
#include "expr/LatinCase.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace VariableNames {

namespace {

using Renamed = std::vector<std::pair<std::string, std::string>>;

// A variable's name where it is kept, and whether the reading brought it.
struct Variable {
    std::string* name;
    bool read;
};

// The variables in the order of the variable table: parameters player by player, then the notes
// but coordinate notes. The first of two equal names is the one expressions use.
std::vector<Variable> InTableOrder(const ReadFrom& from) {
    DocumentContainer& doc = Doc();
    std::vector<Variable> variables;
    long index = 0;
    for (const auto& player : doc.gPlayers) {
        const bool read = ++index > from.players;
        DocumentQueries::ForEachAnimation(*player, [&](CAnimation& animation) {
            if (animation.Kind() == AnimationKind::Parameter) variables.push_back({&animation.Para1, read});
        });
    }
    index = 0;
    for (const auto& note : doc.gNotes) {
        const bool read = ++index > from.notes;
        if (note->NoteType != kCoordinatesNote) variables.push_back({&note->VarName, read});
    }
    return variables;
}

bool IsMeasurementName(const std::string& name) {
    return name.size() > 3 && LatinCase::EqualsNoCase(std::string_view(name).substr(0, 3), "VAR") &&
           std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name no variable has nor had: the next measurement number for a "VARnn" name, else the name
// with the first free "_n" ending. taken holds upper-case names.
std::string FreeName(const std::string& name, const std::unordered_set<std::string>& taken) {
    DocumentContainer& doc = Doc();
    if (IsMeasurementName(name)) {
        while (doc.gVarNum < INT32_MAX) {
            char number[16];
            std::snprintf(number, sizeof number, "%02d", ++doc.gVarNum);
            std::string candidate = "VAR" + std::string(number);
            if (!taken.count(candidate)) return candidate;
        }
    }
    for (long n = 2;; ++n) {
        std::string candidate = name + "_" + std::to_string(n);
        if (!taken.count(LatinCase::UpperCase(candidate))) return candidate;
    }
}

template <class Collection, class Rewrite>
void RewriteAfter(Collection& collection, long from, Rewrite&& rewrite) {
    for (long i = from + 1; i <= collection.count(); ++i) rewrite(*collection.Item(i));
}

// Positions 1 to count of a list of expression texts, with the renamed names replaced.
void FollowList(IndexedList<std::string>& texts, int32_t count, const Renamed& renamed) {
    for (int32_t i = 1; i <= count; ++i) {
        const std::string text = texts.Item(i);
        std::string followed = Rewritten(text, renamed);
        if (followed != text) texts.Set(i, std::move(followed));
    }
}

// Every expression the reading brought, with the renamed names replaced: every text of a kind that
// expressions are read from (a new such text is added here).
void RewriteRead(const ReadFrom& from, const Renamed& renamed) {
    DocumentContainer& doc = Doc();
    const auto follow = [&](std::initializer_list<std::string*> texts) {
        for (std::string* text : texts) *text = Rewritten(*text, renamed);
    };
    RewriteAfter(doc.gFunCurves, from.curves, [&](CFunCurve& c) {
        follow({&c.ExpressX, &c.ExpressY, &c.ExpressZ, &c.MinU, &c.MaxU, &c.CurvPosExp, &c.QiePosExp, &c.NmlPosExp});
    });
    RewriteAfter(doc.gSurfaces, from.surfaces, [&](CSurface& s) {
        follow({&s.ExpressX, &s.ExpressY, &s.ExpressZ, &s.MinU, &s.MaxU, &s.MinV, &s.MaxV});
        FollowList(s.TangentX, s.TangentNum, renamed);
        FollowList(s.TangentY, s.TangentNum, renamed);
        FollowList(s.NormalX, s.NormalNum, renamed);
        FollowList(s.NormalY, s.NormalNum, renamed);
    });
    RewriteAfter(doc.gNotes, from.notes, [&](CNote& n) {
        if (n.NoteType == kComputedNote) follow({&n.Para1});
    });
    RewriteAfter(doc.gRotationSurfaces, from.rotationSurfaces, [&](CRotationSurface& s) { follow({&s.RotAngle}); });
    RewriteAfter(doc.gExtrudedSurfaces, from.extrudedSurfaces, [&](CExtrudedSurface& s) { follow({&s.DX, &s.DY, &s.DZ}); });
}

}  // namespace

std::vector<Renaming> RenameTaken(const ReadFrom& from) {
    const std::vector<Variable> variables = InTableOrder(from);
    // Every name there is, so that a new name is none a later variable has.
    std::unordered_set<std::string> taken, given, firstRead;
    for (const Variable& v : variables) taken.insert(LatinCase::UpperCase(*v.name));
    for (const Variable& v : variables)
        if (!v.read) given.insert(LatinCase::UpperCase(*v.name));
    std::vector<Renaming> renamings;
    Renamed renamed;
    for (const Variable& v : variables) {
        if (!v.read) continue;
        const std::string upper = LatinCase::UpperCase(*v.name);
        const bool first = firstRead.insert(upper).second;
        if (given.insert(upper).second) continue;
        std::string name = FreeName(*v.name, taken);
        taken.insert(LatinCase::UpperCase(name));
        given.insert(LatinCase::UpperCase(name));
        if (first) renamed.emplace_back(upper, name);
        renamings.push_back({*v.name, name, !first});
        *v.name = std::move(name);
    }
    if (!renamed.empty()) RewriteRead(from, renamed);
    return renamings;
}

std::string Rewritten(const std::string& text, const Renamed& renamed) {
    const auto isNumberChar = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (isNumberChar(text[i])) {
            while (i < text.size() && isNumberChar(text[i])) out += text[i++];
            continue;
        }
        if (!Expression::IsIdentStart(std::string_view(text).substr(i, 1))) {
            out += text[i++];
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && Expression::IsIdentChar(std::string_view(text).substr(end, 1))) ++end;
        const std::string_view word = std::string_view(text).substr(i, end - i);
        const std::string upper = LatinCase::UpperCase(word);
        const auto found = std::find_if(renamed.begin(), renamed.end(), [&](const auto& r) { return r.first == upper; });
        out += found == renamed.end() ? word : std::string_view(found->second);
        i = end;
    }
    return out;
}

}  // namespace VariableNames
