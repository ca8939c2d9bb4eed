// The document's objects in dependency order, parents before children, from the references their
// records hold, and the one re-derivation of what a change touched: each object built on a changed
// one is placed again from its parents, once, in that order.
#pragma once

#include "common/FlatIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ChangedObjects;

// A re-derivation met an object whose kind has no placing function: the program skipped
// ObjectPlacing::Register() at start. Not a std::exception: the handlers that abandon a failed step
// of run-time work catch those, and this fault of the program's start must reach the caller.
class PlacingMissing {
public:
    explicit PlacingMissing(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// What a node of the order is. A construction is the part of a constructed line, circle, arc or
// polygon that places the figure's own document points from what it is built on (a perpendicular's
// end, an image's points); it comes before those points, and they before the figure.
enum class OrderedKind : uint8_t {
    Point,
    Line,
    Circle,
    Arc,
    Region,
    LineConstruction,
    CircleConstruction,
    ArcConstruction,
    RegionConstruction,
    FunCurve,
    Surface,
    Note,
    Sector,
    Ribbon,
    Sphere,
    RotationSurface,
    ExtrudedSurface,
    IntersectionLine,
    Count
};

class DerivationOrder;

// What a placing function may ask of the re-derivation running it.
class RederiveRun {
public:
    RederiveRun(const DerivationOrder& order, bool showReturned) : order_(order), showReturned_(showReturned) {}
    // False while a point the user hid stays hidden when its solution exists again.
    bool ShowReturned() const { return showReturned_; }
    // Whether the object was placed earlier in this run.
    bool Placed(const void* object) const;
    // What the placing functions of one run share, made by the first that needs it and dropped with
    // the run (the notes' variable table).
    std::shared_ptr<void>& Shared() const { return shared_; }

private:
    const DerivationOrder& order_;
    bool showReturned_;
    mutable std::shared_ptr<void> shared_;
};

class DerivationOrder {
public:
    // The order of Doc()'s objects, which the container owns: a cache of what their records say,
    // made again when objects are added, removed or re-parented (objects a push finds only added
    // join it when a making would give them no other relations).
    static DerivationOrder& OfDocument();

    // Places one object of the kind from its parents, marking it in Doc().changed when it moves.
    using Place = void (*)(void* object, const RederiveRun& run);

    // The kinds register their placing functions once at start (ObjectPlacing::Register). They
    // belong to the process: every container, made before or after, uses them. A re-derivation
    // meeting an object of a kind without one stops: in a debug build it aborts with a message
    // naming the kind and the call to make, otherwise it throws PlacingMissing with that message.
    static void Register(OrderedKind kind, Place place);
    // What an object of the kind is called in that message.
    static const char* KindName(OrderedKind kind);

    // The order is made again before its next use, every object counting as added: the document
    // was replaced or read anew.
    void MarkStale() {
        stale_ = true;
        byAddress_.Clear();
    }

    // Forgets everything of the document: the document was reset.
    void Forget() { *this = DerivationOrder(); }

    // Re-derives what is built on the objects (document objects, by address) and the objects
    // themselves, each once, parents first. showReturned as in RederiveRun.
    void Rederive(const std::vector<const void*>& objects, bool showReturned);
    // The same for objects named by ID; IDs of no object are passed over.
    void RederiveIDs(const std::vector<std::string>& ids, bool showReturned);
    // An object of the order with its kind (a constructed figure's construction is a node of its
    // own, its figure's object with a construction kind).
    struct Ordered {
        OrderedKind kind;
        void* object;
        std::string_view id;
    };
    // The objects named by ID and everything built on them, each node once, in no particular order:
    // what a re-derivation after a change of those objects may place. IDs of no object are passed over.
    std::vector<Ordered> BuiltOn(const std::vector<std::string>& ids);
    // Every object, in order: after a change that may touch any object. A point or figure on a cycle
    // that was broken keeps the places its record holds, so that a document read with a cycle broken
    // reads back to the same places when written and read again.
    void RederiveAll(bool showReturned);
    // The objects and what is built on them, parents first, as RederiveAll places them: the objects a
    // merge added, placed as opening a file of them places them.
    void RederiveAsOpened(const std::vector<const void*>& objects, bool showReturned);
    // Every object whose shape or value its record does not hold (notes' values, curves' and graphs'
    // samples, derived surfaces, intersecting lines), in order: after a reading or an undo, which keep every place
    // as written, so that a text reads back to itself.
    void RederiveUnwritten();
    // The same outside a reading, after a change of what sampling depends on beyond the document (the
    // view intervals), with everything built on them, as a reading places it: the objects added since
    // the last push stay for it to place.
    void ResampleUnwritten();
    // The push's re-derivation: the objects marked in changed, those added since the last one and
    // those built on one removed since; of a curve or graph marked or added, only what is built on
    // it (what changed or made it sampled it). The records marked are read before objects only
    // added join the order.
    void RederiveChanged(const ChangedObjects& changed);

    // The IDs of the objects whose parents were set aside to break a cycle at the last making of
    // the order, one per cycle.
    const std::vector<std::string>& CycleBreaks() const { return cycleBreaks_; }
    // One step of a cycle: the child is built on the parent (a construction is a node of its own,
    // the figure's object with a construction kind).
    struct Link {
        OrderedKind childKind;
        void* child;
        std::string_view childID;
        OrderedKind parentKind;
        void* parent;
        std::string_view parentID;
    };
    // The steps of each cycle broken at the last making of the order, the one at its break first.
    std::vector<std::vector<Link>> CycleLinks() const;
    // The records of the objects now name other parents: the order is made again before its next
    // use, the objects counting as they were (none as added).
    void ReferencesChanged() { stale_ = true; }
    // Makes the order now when it is stale.
    void MakeCurrent();

private:
    friend class RederiveRun;
    friend class DerivationOrderProbe;  // tests compare an extended order with one made anew
    struct Node {
        void* object;
        OrderedKind kind;
        std::string_view id;
        uint64_t references;  // a digest of the references its record holds
    };

    // Each collection's count and edits (KeyedCollection::Edits): the count changes when an object is
    // added, the edits when one is removed or the collection is replaced.
    struct Tally {
        size_t count = 0;
        uint64_t edits = 0;
        bool operator==(const Tally&) const = default;
    };
    static constexpr size_t kCollections = 14;
    using Tallies = std::array<Tally, kCollections>;
    // The collections' tallies now, read without a pass over their elements; appended tells whether
    // each still begins with the elements the last tallies counted (the same edits, no fewer
    // elements): objects only added at its end.
    static Tallies Count(const Tallies& last, bool& appended);

    // Each node's children: those of the last making in one array, those the extensions since gave
    // it in a list of its own, so that an extension costs what it adds.
    struct ChildLists {
        struct Added {
            int32_t child;
            int32_t next;  // the node's next child added, -1 at the end
        };
        std::vector<int32_t> start, made;  // node i's children of the making: made[start[i] .. start[i + 1])
        std::vector<int32_t> firstAdded;   // per node, its last child added (-1 for none)
        std::vector<Added> added;

        template <class Visit>
        void ForEach(size_t node, Visit&& visit) const {
            if (node + 1 < start.size())
                for (int32_t k = start[node]; k < start[node + 1]; ++k) visit(made[static_cast<size_t>(k)]);
            for (int32_t a = firstAdded[node]; a >= 0; a = added[static_cast<size_t>(a)].next)
                visit(added[static_cast<size_t>(a)].child);
        }
        // A node added after the making, and the child it is of its parent.
        void AddNode() { firstAdded.push_back(-1); }
        void AddChild(int32_t parent, int32_t child) {
            int32_t& first = firstAdded[static_cast<size_t>(parent)];
            added.push_back({child, first});
            first = static_cast<int32_t>(added.size() - 1);
        }
    };
    void Make();
    // Places every object of an unwritten shape, in order.
    void PlaceUnwritten();
    // Puts the objects appended since the last making last in the order, when a making would give
    // them the same relations; otherwise changes nothing and returns false.
    bool Extend(const Tallies& now);
    // What differs from the order made anew from the same document (the nodes, the set of a node's
    // children, the cycles' breaks, a child put before its parent), empty when nothing does.
    std::string DifferenceFrom(const DerivationOrder& made) const;
    void Sort(const std::vector<int32_t>& parentEdges, const std::vector<int32_t>& childEdges);
    void Collect(const std::vector<int32_t>& seeds, std::vector<int32_t>& out);
    void PlaceInOrder(std::vector<int32_t>& nodes, bool showReturned);
    void AddSeed(int32_t node, std::vector<int32_t>& seeds) const;
    void RederiveFrom(const std::vector<int32_t>& seeds, bool showReturned);
    // Takes the nodes on a broken cycle whose records hold their places out of the present run.
    void KeepCyclePlaces();
    int32_t IndexOf(const void* object) const;

    using Places = std::array<Place, static_cast<size_t>(OrderedKind::Count)>;
    // The placing functions of the process, one per kind.
    static Places& Registered();
    // Stops a re-derivation that met a kind without a placing function.
    [[noreturn]] static void Unplaceable(OrderedKind kind);

    bool stale_ = true;
    Tallies tallies_{};
    uint32_t makings_ = 0;  // whole makings of the order, which tests tell from extensions
    std::vector<Node> nodes_;
    ChildLists children_;
    std::vector<int32_t> position_;               // each node's place in the order
    std::vector<int32_t> order_;                  // the nodes in order
    FlatIndex<const void*> byAddress_;
    FlatIndex<std::string_view> byID_;
    std::vector<const void*> added_;   // new at the last makings, until a push takes them
    std::vector<const void*> bereft_;  // built on an object removed since the last push, until a push takes them
    std::vector<uint32_t> seen_, placed_;
    uint32_t run_ = 0;
    // IDs the records named at the last making that no object held: an object taking one is built
    // into an older record, and the order is made again.
    std::set<std::string, std::less<>> unfound_;
    std::vector<std::string> cycleBreaks_;
    std::vector<int32_t> cycleNodes_;  // the nodes of the cycles broken, each cycle from its break
    std::vector<size_t> cycleStarts_;  // where each cycle starts in cycleNodes_
};
