// Walks over several collections of different kinds, in the order given.
#pragma once

namespace DocumentQueries {

// Calls visit on each collection in turn.
template <class Visit, class... Collections>
void ForEachCollection(Visit&& visit, Collections&... collections) {
    (visit(collections), ...);
}

// Calls test on each collection in turn up to the first that answers true; whether one did.
template <class Test, class... Collections>
bool AnyCollection(Test&& test, Collections&... collections) {
    return (test(collections) || ...);
}

}  // namespace DocumentQueries
