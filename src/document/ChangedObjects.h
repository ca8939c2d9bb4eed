// The document objects changed in place since the last undo snapshot, by address: the snapshot
// writer writes their records again and keeps the text of every other record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_set>

class ChangedObjects {
public:
    // Marks an object whose record may have changed; marking one twice, or one in no collection the
    // document text holds, costs nothing more.
    void Mark(const void* object);
    template <class T>
    void Mark(const std::shared_ptr<T>& object) {
        Mark(static_cast<const void*>(object.get()));
    }

    // Gives a field of object the value, and marks object when that changes the field.
    template <class Object, class Field>
    void Set(const Object& object, Field& field, const std::type_identity_t<Field>& value) {
        if (field == value) return;
        field = value;
        Mark(object);
    }

    // Marks every object: for a change that may touch any of them, checked as a whole elsewhere.
    void MarkAll() {
        all_ = true;
        ++marks_;
    }

    // How many marks were made (MarkAll and marks of objects already marked included; Clear keeps
    // the count): two readings differ when something was marked between them.
    uint64_t Marks() const { return marks_; }

    bool Contains(const void* object) const {
        return all_ || (!objects_.empty() && (filter_[Bit(object) / 64] >> (Bit(object) % 64) & 1) &&
                        objects_.count(object));
    }
    bool Empty() const { return !all_ && objects_.empty(); }
    // Whether every object counts as marked (MarkAll), whatever Mark marked.
    bool All() const { return all_; }
    // Calls visit(object) for each object Mark marked, in no particular order: a pass that costs what
    // was marked, not what the document holds.
    template <class Visit>
    void ForEachMarked(Visit&& visit) const {
        for (const void* object : objects_) visit(object);
    }
    // How many objects Mark marked.
    size_t MarkedCount() const { return objects_.size(); }
    void Clear();

private:
    static constexpr int kFilterBits = 14;
    // A bit of the quick filter each object sets, so that most unmarked objects are told apart
    // without a look-up in the set.
    static size_t Bit(const void* object) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull >>
                                   (64 - kFilterBits));
    }

    bool all_ = false;
    uint64_t marks_ = 0;
    std::unordered_set<const void*> objects_;
    std::array<uint64_t, (size_t{1} << kFilterBits) / 64> filter_{};
};
