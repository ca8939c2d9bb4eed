// Trimming a point's link records and children.
#include "window/PointLinks.h"

#include "document/DocumentContainer.h"
#include "figures/CLinkObj.h"
#include "figures/Position.h"

#include <memory>
#include <vector>

namespace PointLinks {

// Filters a point's link records and children in place, by a test on their IDs. Survivors are
// collected first and written back from position 1, then the count is lowered: A, B, C without B
// becomes A, C with a count of 2. The point is marked as changed only when a count differs.
void KeepNamed(Position& point, const std::function<bool(const std::string&)>& keep) {
    std::vector<std::shared_ptr<CLinkObj>> links;
    for (int32_t i = 1; i <= point.LinkNum; ++i)
        if (const auto link = point.LinkObjs(i); link && keep(link->ID)) links.push_back(link);
    for (size_t i = 0; i < links.size(); ++i) point.SetLinkObjs(static_cast<int32_t>(i + 1), links[i]);
    // The old count is saved for the comparison below, because the next line overwrites it.
    // ChildNum needs no copy, as it is set after the comparison.
    const int32_t linkNum = point.LinkNum;
    point.LinkNum = static_cast<int32_t>(links.size());
    std::vector<std::string> children;
    for (int32_t i = 1; i <= point.ChildNum; ++i)
        if (keep(point.Child(i))) children.push_back(point.Child(i));
    for (size_t i = 0; i < children.size(); ++i) point.SetChild(static_cast<int32_t>(i + 1), children[i]);
    if (static_cast<int32_t>(links.size()) != linkNum || static_cast<int32_t>(children.size()) != point.ChildNum)
        Doc().changed.Mark(&point);
    point.ChildNum = static_cast<int32_t>(children.size());
}

}  // namespace PointLinks
