// Evaluation of prepared expressions and the report of failed evaluations.
#include "expr/PreparedExpression.h"

#include "document/DocumentContainer.h"

#include <algorithm>

// Without a program every result becomes the marker and False is returned; otherwise the spans go
// on as pointers and counts, results.size() being the number of points.
bool PreparedExpression::EvaluateBatch(const std::vector<float>& values, std::span<const Column> columns,
                                       bool bolDegree, std::span<float> results) {
    if (!program_) {
        std::fill(results.begin(), results.end(), PostfixProgram::kUndefinedMarker);
        return false;
    }
    return program_->RunBatch(values, columns.data(), columns.size(), results.size(), bolDegree, results.data());
}

bool PreparedExpression::ReportFailure(PostfixProgram::Outcome outcome, float& sngResult) {
    // Tested before the switch: no message is shown, and sngResult keeps its old value.
    if (outcome == PostfixProgram::Outcome::Empty) return false;
    // A Silent outcome skips the box even with messages on, and gives the marker with True.
    if (outcome != PostfixProgram::Outcome::Silent && Doc().gShowErr) {
        Ui().MsgBox(PostfixProgram::FailureText(outcome), UserInterface::Critical, "Error");
        return false;
    }
    sngResult = PostfixProgram::kUndefinedMarker;
    return true;
}
