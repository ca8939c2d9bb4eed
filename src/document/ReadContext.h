// What a record reader is told besides the record: the mode (1 load, 2 paste, 3 merge), the ID
// offset of paste and merge, the pass, the IDs of the records being read, so that references to
// those objects follow them, and the account of the reading, where one is kept.
#pragma once

#include "document/ReadingAccount.h"
#include "document/RecordIDs.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class ReadContext {
public:
    enum Mode : int32_t { Load = 1, Paste = 2, Merge = 3 };

    int32_t mode = Load;
    int32_t offset = 0;
    int32_t pass = 1;
    // IDs the pasted or merged text brings (its records' IDs; for paste also the copied points).
    const std::unordered_set<std::string>* own = nullptr;
    // The IDs of the records of a file's text being loaded, so that a reference to no record of it
    // is left empty and counted.
    const RecordIDs* records = nullptr;
    // What the reading did not take as written, told once the whole reading succeeded; null where
    // nobody is told (undo, redo, paste, and the passes that read a record again).
    ReadingAccount* account = nullptr;
    // The ID of the record being read, as written (set by the opener for each record).
    std::string_view self;

    bool Renumbers() const { return mode == Paste || mode == Merge; }

    // The tag and the serial plus the offset in at least four digits; a serial that is no number
    // or leaves the Long range raises.
    static std::string Renumbered(std::string_view id, int32_t offset);

    // The ID of the object a record makes: renumbered in paste and merge.
    std::string ObjectID(std::string_view id) const;
    // What a reference field may name: a point, any object of the geometry, or anything.
    enum class Names : uint8_t { Point, Object, Anything };

    // A reference, renumbered in paste and merge when it names an object of the pasted or merged
    // text. Any other reference stays as written in a load or a paste (a document may name what Delete
    // took from it; the paste lands in the document it refers to) and is empty in a merge (a model's
    // ID names nothing of the open document), untold. A reading that keeps an account empties and
    // counts a reference to a record of the text that cannot be what the field names: the record
    // itself, or another kind than names allows. An empty reference stays empty.
    std::string Reference(std::string_view id, Names names = Names::Object) const;
    // A point a figure cannot stand without (a segment's end, a circle's, an arc's or a polygon's
    // point): a Reference, and one to no record of the text is counted too.
    std::string DefiningPoint(std::string_view id) const;
    // A reference a document may hold to what it no longer has (a locus's player, a button's targets,
    // an animation's objects): kept as written but in a merge, never checked nor counted.
    std::string Unfollowed(std::string_view id) const;
    // Whether a merge leaves the reference out (Unfollowed gives it empty).
    bool MergeDrops(std::string_view written) const;
    bool IsOwn(std::string_view id) const;
    // Adds to the account, when there is one.
    void Account(ReadingAccount::Kind kind) const;
    // A count read as at least the smallest its field takes; one written below it is counted.
    int32_t AtLeast(int32_t written, int32_t smallest) const;

    // Raises the ID counter to an ID a record embeds (an animation inside its player), renumbered as
    // the record's own ID is, so that no new object takes it. Readers call it once the counter is set.
    void CountEmbeddedID(std::string_view id) const;

    // A point of a figure's own for the document point with this ID, or a blank point (no ID, at
    // the origin) when the document has none.
    static std::shared_ptr<Position> OwnPoint(const std::string& id);

private:
    // Whether the text read holds a record of the ID as written (asked only where an account is kept).
    bool Holds(std::string_view written) const;
    // Whether a reference as written names what its field cannot name: the record itself, or a
    // record of the text of another kind than names allows.
    bool WrongKind(std::string_view written, Names names) const;
};
