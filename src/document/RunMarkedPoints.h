// The document points a run left marks on (Position::LeftHost, Position::RunStart), listed by ID so
// that a push visits those points and not every point of the document.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class Position;

// Whoever gives a document point such a mark lists it (Add); whoever puts points' values back
// wholesale (a kept document, kept values carrying a mark) calls Lost, and the next visit walks every
// point once. A listed point found without a mark, or gone from the document, drops out.
class RunMarkedPoints {
public:
    void Add(const std::string& id) { ids_.insert(id); }
    void Lost() noexcept { known_ = false; }

    // Whether no document point carries a mark, known without a visit.
    bool None() const { return known_ && ids_.empty(); }

    // Whether the point carries a mark a run left.
    static bool Marked(const Position& p);

    // The document points that carry a mark, in the document's order.
    std::vector<std::shared_ptr<Position>> Points();

private:
    std::unordered_set<std::string> ids_;
    // Every marked document point is listed; a new document has not been looked at yet.
    bool known_ = false;
};
