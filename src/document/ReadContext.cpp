// Renumbering of pasted and merged IDs and the points of a figure's own.
#include "document/ReadContext.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/FieldCursor.h"

#include <algorithm>
#include <limits>

std::string ReadContext::Renumbered(std::string_view id, int32_t offset) {
    const std::string_view tag = id.substr(0, std::min<size_t>(2, id.size()));
    // The sum is taken in 64 bits so that a serial near the Long limit can be tested instead of
    // wrapping. With offset 100, "PT0012" gives serial 112 and "PT0112".
    const int64_t serial = int64_t{FieldCursor::ToInt32(id.substr(tag.size()))} + offset;
    if (serial > std::numeric_limits<int32_t>::max() || serial < std::numeric_limits<int32_t>::min())
        throw OverflowError();
    return DocumentContainer::FormatID(tag, static_cast<int32_t>(serial));
}

std::string ReadContext::ObjectID(std::string_view id) const {
    return Renumbers() ? Renumbered(id, offset) : std::string(id);
}

void ReadContext::Account(ReadingAccount::Kind kind) const {
    if (account) account->Add(kind);
}

int32_t ReadContext::AtLeast(int32_t written, int32_t smallest) const {
    if (written >= smallest) return written;
    Account(ReadingAccount::Kind::CountRaised);
    return smallest;
}

bool ReadContext::IsOwn(std::string_view id) const {
    // The set is keyed by std::string, hence the copy; without a set nothing counts as own.
    return own && !id.empty() && own->count(std::string(id)) != 0;
}

namespace {

// The tags of the objects of the geometry: what a host, a parent, a source or a surface's base may be.
bool IsObjectTag(std::string_view tag) {
    // A tag missing here makes a reading with an account empty the references to held records of
    // that kind wherever an Object is expected.
    static constexpr std::string_view kTags[] = {"PT", "LN", "CR", "AR", "RG", "C2", "C3", "SF",
                                                 "SR", "SS", "FA", "RB", "SP", "IL"};
    return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
}

}  // namespace

bool ReadContext::Holds(std::string_view written) const {
    if (mode == Merge) return IsOwn(written);
    return records && records->Contains(written);
}

bool ReadContext::WrongKind(std::string_view written, Names names) const {
    if (!account || written.empty()) return false;
    // Tested before the kind, so a record naming itself is refused even where Anything is allowed.
    if (written == self) return true;
    const std::string_view tag = written.substr(0, 2);
    const bool allowed = names == Names::Anything || (names == Names::Point ? tag == "PT" : IsObjectTag(tag));
    // A reference of the wrong kind to a record the text lacks is not flagged here; Unfollowed
    // decides what becomes of it.
    return !allowed && Holds(written);
}

std::string ReadContext::Reference(std::string_view id, Names names) const {
    // The check runs on the ID as written, before renumbering, because self and the sets of IDs
    // hold written IDs.
    if (WrongKind(id, names)) {
        Account(ReadingAccount::Kind::WrongKind);
        return {};
    }
    return Unfollowed(id);
}

std::string ReadContext::DefiningPoint(std::string_view id) const {
    // In a load or paste without records, Holds would deny every ID, so the test is skipped there.
    // An ID that passes is held, so Reference can still count it as WrongKind, but no reference is
    // counted twice.
    if (account && !id.empty() && (mode == Merge || records) && !Holds(id)) {
        Account(ReadingAccount::Kind::MissingReference);
        return {};
    }
    return Reference(id, Names::Point);
}

std::string ReadContext::Unfollowed(std::string_view id) const {
    // With offset 100 an own "PT0003" becomes "PT0103"; one that is not own stays "PT0003" in a
    // paste and becomes empty in a merge.
    if (Renumbers() && IsOwn(id)) return Renumbered(id, offset);
    return MergeDrops(id) ? std::string() : std::string(id);
}

bool ReadContext::MergeDrops(std::string_view written) const {
    return mode == Merge && !written.empty() && !IsOwn(written);
}

void ReadContext::CountEmbeddedID(std::string_view id) const {
    const std::string counted = ObjectID(id);
    // The start is clamped because substr throws beyond the end of the text.
    const int32_t serial = FieldCursor::ToInt32(std::string_view(counted).substr(std::min<size_t>(2, counted.size())));
    // The maximum keeps a low embedded serial from lowering the counter.
    Doc().gIDNum = std::max(Doc().gIDNum, serial);
}

std::shared_ptr<Position> ReadContext::OwnPoint(const std::string& id) {
    if (id.empty() || !Doc().gPoints.Contains(id)) return std::make_shared<Position>();
    return Position::FigurePoint(id);
}
