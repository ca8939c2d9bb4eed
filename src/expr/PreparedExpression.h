// A converted expression held by the caller that evaluates it many times (the samplers of curves,
// surfaces and implicit grids), evaluated point by point or over arrays of variable values.
#pragma once

#include "expr/PostfixProgram.h"

#include <memory>
#include <span>
#include <vector>

// Made by Expression::Prepare from a postfix text and the table it was converted with. It evaluates
// with the values of a table of the same names in the same order, without looking at the text
// again; its results are those of Expression::DoEvaluate on the text. Copies share one compiled
// form with each other and with the Expression that made it, so all of them are used on one thread.
class PreparedExpression {
public:
    using Column = PostfixProgram::Column;

    // Holds nothing: Evaluate computes nothing (False), EvaluateBatch gives the marker.
    PreparedExpression() = default;

    // As Expression::DoEvaluate with the text prepared and a table holding these values: True with
    // the value, or with the undefined marker for a failure with messages off; False and a message
    // with them on. Raises what DoEvaluate raises, and a SubscriptError when the values do not
    // cover the names used.
    bool Evaluate(const std::vector<float>& values, bool bolDegree, float& sngResult) {
        float value = 0;
        const PostfixProgram::Outcome outcome =
            program_ ? program_->Run(values, bolDegree, value) : PostfixProgram::Outcome::Empty;
        if (outcome != PostfixProgram::Outcome::Value) return ReportFailure(outcome, sngResult);
        sngResult = value;
        return true;
    }

    // One evaluation's outcome and, for Value, its value; no message whatever the switch. Raises what
    // Evaluate raises.
    PostfixProgram::Outcome Run(const std::vector<float>& values, bool bolDegree, float& value) const {
        return program_ ? program_->Run(values, bolDegree, value) : PostfixProgram::Outcome::Empty;
    }

    // Whether a variable it reads is not finite in the values: one without a value.
    bool ReadsNoValue(const std::vector<float>& values) const { return EntryWithoutValue(values) >= 0; }
    // The first entry it reads that has no value (0-based); -1 for none.
    int32_t EntryWithoutValue(const std::vector<float>& values) const {
        return program_ ? program_->EntryWithoutValue(values) : -1;
    }

    // Evaluates at results.size() points: the table's values, each column's entry taking the column's
    // value of the point (a column holds at least results.size() values). Each result is bit for bit the
    // value Evaluate gives with messages off: the value, or the undefined marker for any failure. No
    // message is shown whatever the switch. Raises what Evaluate raises, at the first point that raises,
    // and a SubscriptError for a column beyond the values. results may be one of the columns (values
    // replaced in place) but must not overlap them otherwise. True when every result is a finite value
    // other than the marker (false tells nothing).
    bool EvaluateBatch(const std::vector<float>& values, std::span<const Column> columns, bool bolDegree,
                       std::span<float> results);

private:
    friend class Expression;

    explicit PreparedExpression(std::shared_ptr<PostfixProgram> program) : program_(std::move(program)) {}

    // What a failed evaluation gives: False and a message box with messages on, else the marker.
    [[gnu::noinline, gnu::cold]] static bool ReportFailure(PostfixProgram::Outcome outcome, float& sngResult);

    std::shared_ptr<PostfixProgram> program_;
};
