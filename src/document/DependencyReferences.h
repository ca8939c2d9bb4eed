// What each kind of object is built on, as its record's fields name it: the IDs of its parents, the
// document points it places, and the names its expressions use.
#pragma once

#include "document/DerivationOrder.h"

#include <string_view>
#include <vector>

namespace DependencyReferences {

struct References {
    std::vector<std::string_view> parents;   // IDs of what the object is built on
    std::vector<std::string_view> children;  // IDs of the document points it places
    std::vector<std::string_view> names;     // words of its expressions, which may name notes

    void Clear() {
        parents.clear();
        children.clear();
        names.clear();
    }
    bool Empty() const { return parents.empty() && children.empty() && names.empty(); }
};

// The references of an object of the kind (never a construction). A constructed line, circle, arc or
// polygon also fills construction: what its construction is built on and the points it places.
void Of(OrderedKind kind, const void* object, References& own, References& construction);

// The kind of the construction of a figure of the kind.
OrderedKind ConstructionOf(OrderedKind kind);

// A digest of both lists, which changes when the object is built on something else.
uint64_t Digest(const References& own, const References& construction);

// The words of an expression text: letters, digits and underscores, starting with no digit.
void Words(std::string_view text, std::vector<std::string_view>& out);

}  // namespace DependencyReferences
