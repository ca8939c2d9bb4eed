// The evaluator of a 3D function graph's texts: the document's variables followed by the graph's own
// U, V, W, X, Y, Z, A, B and R, converted texts held in prepared form.
#pragma once

#include "expr/Expression.h"
#include "expr/VariableTable.h"

#include <span>
#include <string>

class SurfaceSampler {
public:
    enum Name : size_t { U, V, W, X, Y, Z, A, B, R };

    // Fetches the document's variables and appends the graph's own, all 0.
    SurfaceSampler();

    // Converts a text (with multiplication signs inserted); false when it does not convert.
    bool Compile(const std::string& text, PreparedExpression& prepared, std::string* postfix = nullptr);
    // Evaluates with the table's current values: false only for a failure with messages on.
    bool Evaluate(PreparedExpression& prepared, float& value) { return prepared.Evaluate(vars_.values, false, value); }
    // Evaluates over arrays: each column gives one of the graph's names a value per point; failures
    // give the marker.
    void Batch(PreparedExpression& prepared, std::span<const PreparedExpression::Column> columns,
               std::span<float> results) {
        prepared.EvaluateBatch(vars_.values, columns, false, results);
    }

    void Set(Name name, float value) { vars_.values[first_ + name] = value; }
    size_t Entry(Name name) const { return first_ + name; }
    Expression& Evaluator() { return evaluator_; }
    const VariableTable& Table() const { return vars_; }

private:
    VariableTable vars_;
    size_t first_ = 0;
    Expression evaluator_;
};
