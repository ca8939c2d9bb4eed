// Every value a document shows, taken from Doc() as it stands: the places of its points, what its
// lines, circles, arcs and polygons are drawn from, the samples of its curves, graphs, derived
// surfaces and intersecting lines, the slots of its loci and its notes' values; and where two such
// takings differ.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

class DocumentValues {
public:
    // The values of Doc() now.
    static DocumentValues Now();

    // Compares no value of these objects.
    void LeaveOut(const std::unordered_set<std::string>& ids);

    // Empty when read holds the same values for the same objects; else the first value that
    // differs, named by its object, whose ID goes to id. A NaN equals only a NaN.
    std::string Difference(const DocumentValues& read, std::string& id) const;

private:
    // One object's values of one kind, in a fixed order.
    struct Entry {
        std::string id;
        const char* what = "";
        std::vector<float> values;
    };

    Entry& Add(const std::string& id, const char* what);
    std::vector<Entry> entries_;
    std::unordered_set<std::string> leftOut_;
};
