// Making the dependency order from the document's records, and re-deriving along it.
#include "document/DerivationOrder.h"

#include "document/ChangedObjects.h"
#include "document/DependencyReferences.h"
#include "document/DocumentContainer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

using DependencyReferences::References;

// Room for the nodes of an order of n and a few more, so that the first objects to join it by
// extension grow nothing.
size_t Room(size_t n) { return n + n / 8 + 16; }

// What the order's indexes give for an object or ID they do not hold.
constexpr int32_t kNoNode = FlatIndex<const void*>::kAbsent;

// Calls visit(collection, kind) for every collection the order holds, in order (a new one raises
// DerivationOrder::kCollections).
template <class Visit>
void ForEachCollection(Visit&& each) {
    DocumentContainer& d = Doc();
    each(d.gNotes, OrderedKind::Note);
    each(d.gPoints, OrderedKind::Point);
    each(d.gLines, OrderedKind::Line);
    each(d.gCircles, OrderedKind::Circle);
    each(d.gArcs, OrderedKind::Arc);
    each(d.gRegions, OrderedKind::Region);
    each(d.gFunCurves, OrderedKind::FunCurve);
    each(d.gSurfaces, OrderedKind::Surface);
    each(d.gSectorSurfaces, OrderedKind::Sector);
    each(d.gRibbonSurfaces, OrderedKind::Ribbon);
    each(d.gSpheres, OrderedKind::Sphere);
    each(d.gRotationSurfaces, OrderedKind::RotationSurface);
    each(d.gExtrudedSurfaces, OrderedKind::ExtrudedSurface);
    each(d.gIntersectionLines, OrderedKind::IntersectionLine);
}

// Calls visit(kind, object, ID) for every object the order holds, kind by kind.
template <class Visit>
void ForEachOrdered(Visit&& visit) {
    ForEachCollection([&](const auto& collection, OrderedKind kind) {
        for (const auto& object : collection) visit(kind, static_cast<void*>(object.get()), object->ID);
    });
}

bool IsConstruction(OrderedKind kind) {
    return kind == OrderedKind::LineConstruction || kind == OrderedKind::CircleConstruction ||
           kind == OrderedKind::ArcConstruction || kind == OrderedKind::RegionConstruction;
}

bool IsFigure(OrderedKind kind) {
    return kind == OrderedKind::Line || kind == OrderedKind::Circle || kind == OrderedKind::Arc ||
           kind == OrderedKind::Region;
}

std::string Lowered(std::string_view word) {
    std::string lowered(word);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// A reference by ID still to be resolved: from the named object to node, or from node to it.
struct Reference {
    std::string_view id;
    int32_t node;
    bool named_is_parent;
};

}  // namespace

bool RederiveRun::Placed(const void* object) const {
    const int32_t i = order_.IndexOf(object);
    return i >= 0 && order_.placed_[static_cast<size_t>(i)] == order_.run_;
}

DerivationOrder& DerivationOrder::OfDocument() { return *Doc().order_; }

DerivationOrder::Places& DerivationOrder::Registered() {
    static Places places{};
    return places;
}

void DerivationOrder::Register(OrderedKind kind, Place place) { Registered()[static_cast<size_t>(kind)] = place; }

const char* DerivationOrder::KindName(OrderedKind kind) {
    switch (kind) {
        case OrderedKind::Point: return "point";
        case OrderedKind::Line: return "line";
        case OrderedKind::Circle: return "circle";
        case OrderedKind::Arc: return "arc";
        case OrderedKind::Region: return "polygon";
        case OrderedKind::LineConstruction: return "line construction";
        case OrderedKind::CircleConstruction: return "circle construction";
        case OrderedKind::ArcConstruction: return "arc construction";
        case OrderedKind::RegionConstruction: return "polygon construction";
        case OrderedKind::FunCurve: return "function curve";
        case OrderedKind::Surface: return "function graph";
        case OrderedKind::Note: return "note";
        case OrderedKind::Sector: return "sector";
        case OrderedKind::Ribbon: return "ribbon";
        case OrderedKind::Sphere: return "sphere";
        case OrderedKind::RotationSurface: return "surface of rotation";
        case OrderedKind::ExtrudedSurface: return "extruded surface";
        case OrderedKind::IntersectionLine: return "intersecting line";
        case OrderedKind::Count: break;
    }
    return "unknown kind";
}

void DerivationOrder::Unplaceable(OrderedKind kind) {
    const std::string message = std::string("The dependency order has no placing function for a ") + KindName(kind) +
                                ": call ObjectPlacing::Register() once at the program's start.";
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#else
    throw PlacingMissing(message);
#endif
}

DerivationOrder::Tallies DerivationOrder::Count(const Tallies& last, bool& appended) {
    Tallies now{};
    appended = true;
    size_t c = 0;
    ForEachCollection([&](const auto& collection, OrderedKind) {
        Tally& tally = now.at(c);
        const Tally& before = last.at(c++);
        tally.count = static_cast<size_t>(collection.count());
        tally.edits = collection.Edits();
        if (tally.edits != before.edits || tally.count < before.count) appended = false;
    });
    return now;
}

void DerivationOrder::MakeCurrent() {
    bool appended = false;
    if (stale_ || Count(tallies_, appended) != tallies_) Make();
}

int32_t DerivationOrder::IndexOf(const void* object) const {
    return byAddress_.Find(object);
}

void DerivationOrder::Make() {
    const FlatIndex<const void*> before = std::move(byAddress_);
    const std::vector<Node> nodesBefore = std::move(nodes_);
    const ChildLists childrenBefore = std::move(children_);
    nodes_.clear();
    byAddress_.Clear();
    byID_.Clear();
    unfound_.clear();
    std::unordered_map<std::string, int32_t> notes;
    std::vector<Reference> references;
    std::vector<std::pair<std::string_view, int32_t>> words;
    std::vector<int32_t> parents, children;  // one edge per entry
    // Room for the nodes of the last order or the objects now and a few more, so that the first
    // objects to join it grow nothing.
    bool appended = false;
    size_t objects = 0;
    for (const Tally& tally : Count(Tallies{}, appended)) objects += tally.count;
    const size_t room = Room(std::max(nodesBefore.size(), objects));
    nodes_.reserve(room);
    byAddress_.Reserve(room);
    byID_.Reserve(room);
    references.reserve(2 * room);
    References own, construction;
    ForEachOrdered([&](OrderedKind kind, void* object, const std::string& id) {
        DependencyReferences::Of(kind, object, own, construction);
        const uint64_t digest = DependencyReferences::Digest(own, construction);
        int32_t made = -1;
        if (IsFigure(kind) && !construction.Empty()) {
            made = static_cast<int32_t>(nodes_.size());
            nodes_.push_back({object, DependencyReferences::ConstructionOf(kind), id, digest});
            for (const std::string_view p : construction.parents) references.push_back({p, made, true});
            for (const std::string_view c : construction.children) references.push_back({c, made, false});
        }
        const auto node = static_cast<int32_t>(nodes_.size());
        nodes_.push_back({object, kind, id, digest});
        byAddress_.Insert(object, node);
        if (!id.empty()) byID_.Insert(id, node);
        if (!before.Contains(object)) added_.push_back(object);
        if (made >= 0) {
            parents.push_back(made);
            children.push_back(node);
        }
        if (kind == OrderedKind::Note) {
            const auto& note = *static_cast<const CNote*>(object);
            if (!note.VarName.empty()) notes.emplace(Lowered(note.VarName), node);
        }
        for (const std::string_view p : own.parents) references.push_back({p, node, true});
        for (const std::string_view c : own.children) references.push_back({c, node, false});
        for (const std::string_view w : own.names) words.emplace_back(w, node);
    });
    for (const Reference& r : references) {
        const int32_t found = byID_.Find(r.id);
        if (found == kNoNode) unfound_.emplace(r.id);
        if (found == kNoNode || found == r.node) continue;
        parents.push_back(r.named_is_parent ? found : r.node);
        children.push_back(r.named_is_parent ? r.node : found);
    }
    for (const auto& [word, node] : words) {
        const auto found = notes.find(Lowered(word));
        if (found == notes.end() || found->second == node) continue;
        parents.push_back(found->second);
        children.push_back(node);
    }
    // What was built on a removed object is derived again at the next push, itself included.
    if (!before.Empty())
        for (size_t i = 0; i < nodesBefore.size(); ++i) {
            if (byAddress_.Contains(nodesBefore[i].object)) continue;
            childrenBefore.ForEach(i, [&](int32_t c) {
                const void* child = nodesBefore[static_cast<size_t>(c)].object;
                if (byAddress_.Contains(child)) bereft_.push_back(child);
            });
        }
    Sort(parents, children);
    seen_.reserve(Room(nodes_.size()));
    placed_.reserve(Room(nodes_.size()));
    seen_.assign(nodes_.size(), 0);
    placed_.assign(nodes_.size(), 0);
    run_ = 0;
    tallies_ = Count(Tallies{}, appended);
    stale_ = false;
    ++makings_;
}

// A new object gets the relations a making would give it when it is built only on older objects by
// their IDs (no lying points, no construction, no expression that may name a note), is no note
// (which an older expression may name), and takes an ID that no older object holds and no record
// named at the last making. Its node comes last, after all its parents; the older nodes keep their
// places and gain it as a child. Costs what is added, whatever the document holds.
bool DerivationOrder::Extend(const Tallies& now) {
    struct Added {
        OrderedKind kind;
        void* object;
        std::string_view id;
        uint64_t digest;
        size_t firstParent;  // where its parents start in parents
    };
    std::vector<Added> added;
    std::vector<int32_t> parents;
    std::unordered_set<std::string_view> addedIDs;
    References own, construction;
    bool fits = true;
    size_t c = 0;
    ForEachCollection([&](const auto& collection, OrderedKind kind) {
        const size_t from = tallies_.at(c++).count;
        for (size_t k = from + 1; fits && k <= static_cast<size_t>(collection.count()); ++k) {
            auto* object = collection.Item(static_cast<long>(k)).get();
            const std::string_view id = object->ID;
            if (kind == OrderedKind::Note || byID_.Contains(id) || unfound_.count(id) ||
                (!id.empty() && !addedIDs.insert(id).second)) {
                fits = false;
                return;
            }
            DependencyReferences::Of(kind, object, own, construction);
            if (!construction.Empty() || !own.children.empty() || !own.names.empty()) {
                fits = false;
                return;
            }
            added.push_back({kind, object, id, DependencyReferences::Digest(own, construction), parents.size()});
            for (const std::string_view p : own.parents) {
                const int32_t found = byID_.Find(p);
                if (found == kNoNode) {
                    fits = false;
                    return;
                }
                parents.push_back(found);
            }
        }
    });
    if (!fits || added.empty()) return false;
    try {
        for (size_t a = 0; a < added.size(); ++a) {
            const Added& object = added[a];
            const auto node = static_cast<int32_t>(nodes_.size());
            nodes_.push_back({object.object, object.kind, object.id, object.digest});
            byAddress_.Insert(object.object, node);
            if (!object.id.empty()) byID_.Insert(object.id, node);
            added_.push_back(object.object);
            position_.push_back(static_cast<int32_t>(order_.size()));
            order_.push_back(node);
            seen_.push_back(0);
            placed_.push_back(0);
            children_.AddNode();
            const size_t end = a + 1 < added.size() ? added[a + 1].firstParent : parents.size();
            for (size_t k = object.firstParent; k < end; ++k) children_.AddChild(parents[k], node);
        }
    } catch (...) {
        MarkStale();  // half extended: made anew, every object counting as added
        throw;
    }
    tallies_ = now;
#ifndef NDEBUG
    DerivationOrder made;
    made.Make();
    if (const std::string difference = DifferenceFrom(made); !difference.empty()) {
        std::fprintf(stderr, "The dependency order extended by the objects added differs from the one made anew in %s.\n",
                     difference.c_str());
        std::abort();
    }
#endif
    return true;
}

std::string DerivationOrder::DifferenceFrom(const DerivationOrder& made) const {
    if (nodes_.size() != made.nodes_.size()) return "the count of nodes";
    if (cycleBreaks_ != made.cycleBreaks_) return "the breaks of cycles";
    using Key = std::pair<uintptr_t, int>;
    const auto key = [](const Node& node) { return Key(reinterpret_cast<uintptr_t>(node.object), int(node.kind)); };
    std::map<Key, size_t> madeNode;
    for (size_t i = 0; i < made.nodes_.size(); ++i) madeNode.emplace(key(made.nodes_[i]), i);
    const auto childrenOf = [&](const DerivationOrder& order, size_t i) {
        std::vector<Key> keys;
        order.children_.ForEach(i, [&](int32_t child) { keys.push_back(key(order.nodes_[static_cast<size_t>(child)])); });
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        return keys;
    };
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const std::string named = std::string(KindName(nodes_[i].kind)) + " " + std::string(nodes_[i].id);
        const auto found = madeNode.find(key(nodes_[i]));
        if (found == madeNode.end()) return "the " + named + ", not in the order made anew";
        if (childrenOf(*this, i) != childrenOf(made, found->second)) return "the children of the " + named;
        // What the made order puts after its parent (every child but one of a broken cycle) comes
        // after it here too.
        bool placedBefore = false;
        children_.ForEach(i, [&](int32_t c) {
            const auto child = static_cast<size_t>(c);
            const size_t madeChild = madeNode.at(key(nodes_[child]));
            if (made.position_[found->second] < made.position_[madeChild] && position_[i] > position_[child])
                placedBefore = true;
        });
        if (placedBefore) return "the place of a child of the " + named;
    }
    return {};
}

// Parents before children (Kahn's order, ties by collection order). A cycle is broken at one of its
// nodes, whose parents are then set aside.
void DerivationOrder::Sort(const std::vector<int32_t>& parentEdges, const std::vector<int32_t>& childEdges) {
    const size_t n = nodes_.size();
    std::vector<int32_t> remaining(n, 0), parentStart(n + 1, 0), parentsOf(parentEdges.size());
    std::vector<int32_t>& childStart = children_.start;
    childStart.assign(n + 1, 0);
    children_.made.assign(childEdges.size(), 0);
    children_.firstAdded.reserve(Room(n));
    children_.firstAdded.assign(n, -1);
    children_.added.clear();
    for (size_t e = 0; e < parentEdges.size(); ++e) {
        ++childStart[static_cast<size_t>(parentEdges[e]) + 1];
        ++parentStart[static_cast<size_t>(childEdges[e]) + 1];
        ++remaining[static_cast<size_t>(childEdges[e])];
    }
    for (size_t i = 0; i < n; ++i) {
        childStart[i + 1] += childStart[i];
        parentStart[i + 1] += parentStart[i];
    }
    std::vector<int32_t> childFill(childStart.begin(), childStart.end() - 1);
    std::vector<int32_t> parentFill(parentStart.begin(), parentStart.end() - 1);
    for (size_t e = 0; e < parentEdges.size(); ++e) {
        children_.made[static_cast<size_t>(childFill[static_cast<size_t>(parentEdges[e])]++)] = childEdges[e];
        parentsOf[static_cast<size_t>(parentFill[static_cast<size_t>(childEdges[e])]++)] = parentEdges[e];
    }
    order_.clear();
    order_.reserve(Room(n));
    position_.reserve(Room(n));
    position_.assign(n, -1);
    const auto Append = [&](int32_t i) {
        position_[static_cast<size_t>(i)] = static_cast<int32_t>(order_.size());
        order_.push_back(i);
    };
    for (size_t i = 0; i < n; ++i)
        if (remaining[i] == 0) Append(static_cast<int32_t>(i));
    cycleBreaks_.clear();
    cycleNodes_.clear();
    cycleStarts_.clear();
    size_t next = 0, firstLeft = 0;
    std::vector<uint32_t> walked(n, 0);
    uint32_t walk = 0;
    while (order_.size() < n) {
        for (; next < order_.size(); ++next) {
            const auto i = static_cast<size_t>(order_[next]);
            for (int32_t c = childStart[i]; c < childStart[i + 1]; ++c) {
                const auto child = static_cast<size_t>(children_.made[static_cast<size_t>(c)]);
                if (position_[child] < 0 && --remaining[child] == 0) Append(static_cast<int32_t>(child));
            }
        }
        if (order_.size() == n) break;
        while (position_[firstLeft] >= 0) ++firstLeft;
        // Up the parents not yet placed until a node comes again: that node lies on a cycle, and so
        // does every node walked since it came first.
        ++walk;
        auto at = firstLeft;
        std::vector<int32_t> path;
        while (walked[at] != walk) {
            walked[at] = walk;
            path.push_back(static_cast<int32_t>(at));
            for (int32_t p = parentStart[at]; p < parentStart[at + 1]; ++p) {
                const auto parent = static_cast<size_t>(parentsOf[static_cast<size_t>(p)]);
                if (position_[parent] < 0) {
                    at = parent;
                    break;
                }
            }
        }
        const auto onCycle = std::find(path.begin(), path.end(), static_cast<int32_t>(at));
        // A cycle through a note (a note measuring a point on a curve that names it) is no fault of
        // the records: it is broken at the note, which reads what it measures as it stands.
        const auto note = std::find_if(onCycle, path.end(), [&](int32_t i) {
            return nodes_[static_cast<size_t>(i)].kind == OrderedKind::Note;
        });
        if (note != path.end()) {
            Append(*note);
            continue;
        }
        cycleBreaks_.emplace_back(nodes_[at].id);
        cycleStarts_.push_back(cycleNodes_.size());
        cycleNodes_.insert(cycleNodes_.end(), onCycle, path.end());
        Append(static_cast<int32_t>(at));
    }
}

// Each node of a cycle was walked to from the one before it as its parent; the last one's parent is
// the first, the break.
std::vector<std::vector<DerivationOrder::Link>> DerivationOrder::CycleLinks() const {
    std::vector<std::vector<Link>> cycles;
    for (size_t c = 0; c < cycleStarts_.size(); ++c) {
        const size_t begin = cycleStarts_[c];
        const size_t end = c + 1 < cycleStarts_.size() ? cycleStarts_[c + 1] : cycleNodes_.size();
        std::vector<Link>& links = cycles.emplace_back();
        for (size_t k = begin; k < end; ++k) {
            const Node& child = nodes_[static_cast<size_t>(cycleNodes_[k])];
            const Node& parent = nodes_[static_cast<size_t>(cycleNodes_[k + 1 < end ? k + 1 : begin])];
            links.push_back({child.kind, child.object, child.id, parent.kind, parent.object, parent.id});
        }
    }
    return cycles;
}

void DerivationOrder::Collect(const std::vector<int32_t>& seeds, std::vector<int32_t>& out) {
    out.clear();
    for (const int32_t s : seeds)
        if (seen_[static_cast<size_t>(s)] != run_) {
            seen_[static_cast<size_t>(s)] = run_;
            out.push_back(s);
        }
    for (size_t k = 0; k < out.size(); ++k)
        children_.ForEach(static_cast<size_t>(out[k]), [&](int32_t child) {
            if (seen_[static_cast<size_t>(child)] == run_) return;
            seen_[static_cast<size_t>(child)] = run_;
            out.push_back(child);
        });
}

void DerivationOrder::PlaceInOrder(std::vector<int32_t>& nodes, bool showReturned) {
    if (nodes.size() * 8 > order_.size()) {
        nodes.clear();
        for (const int32_t i : order_)
            if (seen_[static_cast<size_t>(i)] == run_) nodes.push_back(i);
    } else {
        std::sort(nodes.begin(), nodes.end(),
                  [&](int32_t a, int32_t b) { return position_[static_cast<size_t>(a)] < position_[static_cast<size_t>(b)]; });
    }
    const RederiveRun run(*this, showReturned);
    const Places& places = Registered();
    for (const int32_t i : nodes) {
        const Node& node = nodes_[static_cast<size_t>(i)];
        const Place place = places[static_cast<size_t>(node.kind)];
        if (!place) Unplaceable(node.kind);
        place(node.object, run);
        placed_[static_cast<size_t>(i)] = run_;
    }
}

void DerivationOrder::Rederive(const std::vector<const void*>& objects, bool showReturned) {
    MakeCurrent();
    std::vector<int32_t> seeds;
    seeds.reserve(objects.size());
    for (const void* object : objects) AddSeed(IndexOf(object), seeds);
    RederiveFrom(seeds, showReturned);
}

// A changed construction places its points again too.
void DerivationOrder::AddSeed(int32_t i, std::vector<int32_t>& seeds) const {
    if (i < 0) return;
    seeds.push_back(i);
    if (i > 0 && nodes_[static_cast<size_t>(i) - 1].object == nodes_[static_cast<size_t>(i)].object)
        seeds.push_back(i - 1);
}

void DerivationOrder::RederiveFrom(const std::vector<int32_t>& seeds, bool showReturned) {
    if (seeds.empty()) return;
    ++run_;
    std::vector<int32_t> nodes;
    Collect(seeds, nodes);
    PlaceInOrder(nodes, showReturned);
}

void DerivationOrder::RederiveIDs(const std::vector<std::string>& ids, bool showReturned) {
    MakeCurrent();
    std::vector<const void*> objects;
    objects.reserve(ids.size());
    for (const std::string& id : ids)
        if (const int32_t found = byID_.Find(id); found != kNoNode)
            objects.push_back(nodes_[static_cast<size_t>(found)].object);
    Rederive(objects, showReturned);
}

std::vector<DerivationOrder::Ordered> DerivationOrder::BuiltOn(const std::vector<std::string>& ids) {
    MakeCurrent();
    std::vector<int32_t> seeds;
    seeds.reserve(ids.size());
    for (const std::string& id : ids) AddSeed(byID_.Find(id), seeds);
    ++run_;
    std::vector<int32_t> nodes;
    Collect(seeds, nodes);
    std::vector<Ordered> built;
    built.reserve(nodes.size());
    for (const int32_t i : nodes) {
        const Node& node = nodes_[static_cast<size_t>(i)];
        built.push_back({node.kind, node.object, node.id});
    }
    return built;
}

// Whether the kind's record holds the places of its object: points, figures and the constructions
// that place a figure's points.
static bool WrittenPlace(OrderedKind kind) {
    return kind == OrderedKind::Point || IsFigure(kind) || IsConstruction(kind);
}

// Objects on a broken cycle are built on themselves: placed from one another, they would move again
// at every reading. Those whose records hold their places keep them, and what is built on them
// follows.
void DerivationOrder::KeepCyclePlaces() {
    for (const int32_t i : cycleNodes_)
        if (WrittenPlace(nodes_[static_cast<size_t>(i)].kind)) seen_[static_cast<size_t>(i)] = 0;
}

void DerivationOrder::RederiveAll(bool showReturned) {
    MakeCurrent();
    added_.clear();
    bereft_.clear();
    ++run_;
    for (const int32_t i : order_) seen_[static_cast<size_t>(i)] = run_;
    KeepCyclePlaces();
    std::vector<int32_t> nodes;
    nodes.reserve(order_.size());
    for (const int32_t i : order_)
        if (seen_[static_cast<size_t>(i)] == run_) nodes.push_back(i);
    PlaceInOrder(nodes, showReturned);
}

void DerivationOrder::RederiveAsOpened(const std::vector<const void*>& objects, bool showReturned) {
    MakeCurrent();
    std::vector<int32_t> seeds;
    seeds.reserve(objects.size());
    for (const void* object : objects) AddSeed(IndexOf(object), seeds);
    if (seeds.empty()) return;
    ++run_;
    std::vector<int32_t> nodes;
    Collect(seeds, nodes);
    KeepCyclePlaces();
    std::erase_if(nodes, [&](int32_t i) { return seen_[static_cast<size_t>(i)] != run_; });
    PlaceInOrder(nodes, showReturned);
}

// Whether a kind's shape or value is derived on reading: its record holds no places of it.
static bool UnwrittenShape(OrderedKind kind) {
    switch (kind) {
        case OrderedKind::Note:
        case OrderedKind::FunCurve:
        case OrderedKind::Surface:
        case OrderedKind::Sector:
        case OrderedKind::Ribbon:
        case OrderedKind::Sphere:
        case OrderedKind::RotationSurface:
        case OrderedKind::ExtrudedSurface:
        case OrderedKind::IntersectionLine: return true;
        default: return false;
    }
}

void DerivationOrder::RederiveUnwritten() {
    MakeCurrent();
    added_.clear();
    bereft_.clear();
    PlaceUnwritten();
}

void DerivationOrder::ResampleUnwritten() {
    MakeCurrent();
    // What is built on them follows, as a reading places it: a point lying on a curve the new
    // intervals cut short goes to the curve's end.
    std::vector<int32_t> seeds;
    for (const int32_t i : order_)
        if (UnwrittenShape(nodes_[static_cast<size_t>(i)].kind)) seeds.push_back(i);
    RederiveFrom(seeds, false);
}

void DerivationOrder::PlaceUnwritten() {
    ++run_;
    std::vector<int32_t> nodes;
    for (const int32_t i : order_) {
        if (!UnwrittenShape(nodes_[static_cast<size_t>(i)].kind)) continue;
        seen_[static_cast<size_t>(i)] = run_;
        nodes.push_back(i);
    }
    PlaceInOrder(nodes, false);
}

// A curve or graph changed or added by itself was sampled by what changed or made it; what is built
// on it follows. One built on a removed object was sampled by nothing since.
void DerivationOrder::RederiveChanged(const ChangedObjects& changed) {
    bool appended = false;
    Tallies now = tallies_;
    if (!stale_) now = Count(tallies_, appended);
    // Objects removed leave nodes that name them, and the records are read below.
    if (stale_ || (now != tallies_ && !appended)) {
        Make();
        now = tallies_;
    }
    std::vector<const void*> objects;
    References own, construction;
    const auto take = [&](const Node& node) {
        objects.push_back(node.object);
        // A record that names other parents than when the order was made: the order is made again.
        if (stale_) return;
        DependencyReferences::Of(node.kind, node.object, own, construction);
        if (DependencyReferences::Digest(own, construction) != node.references) stale_ = true;
    };
    if (changed.All()) {
        for (const Node& node : nodes_)
            if (!IsConstruction(node.kind)) take(node);
    } else {
        // The marked objects, found by address (a figure's own node, never its construction's).
        changed.ForEachMarked([&](const void* object) {
            if (const int32_t i = IndexOf(object); i >= 0) take(nodes_[static_cast<size_t>(i)]);
        });
    }
    // Objects only added since, under records that name what they did, join the order as they are.
    if (stale_ || (now != tallies_ && !Extend(now))) Make();
    objects.insert(objects.end(), added_.begin(), added_.end());
    added_.clear();
    if (objects.empty() && bereft_.empty()) return;
    std::vector<int32_t> seeds;
    seeds.reserve(objects.size() + bereft_.size());
    // What lost a parent is placed itself, a curve or graph too: nothing sampled it since.
    for (const void* object : bereft_) AddSeed(IndexOf(object), seeds);
    bereft_.clear();
    for (const void* object : objects) {
        const int32_t i = IndexOf(object);
        if (i < 0) continue;
        const OrderedKind kind = nodes_[static_cast<size_t>(i)].kind;
        if (kind != OrderedKind::FunCurve && kind != OrderedKind::Surface) {
            AddSeed(i, seeds);
            continue;
        }
        children_.ForEach(static_cast<size_t>(i), [&](int32_t child) { seeds.push_back(child); });
    }
    RederiveFrom(seeds, false);
}
