// The variable table handed to the expression engine: names and current values, looked up without case.
#pragma once

#include <string>
#include <vector>

struct VariableTable {
    std::vector<std::string> names;
    std::vector<float> values;

    void Add(const std::string& name, float value) {
        names.push_back(name);
        values.push_back(value);
    }
    int count() const { return static_cast<int>(names.size()); }
};
