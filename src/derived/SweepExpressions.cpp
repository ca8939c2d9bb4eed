// Evaluating a sweep's expressions quietly.
#include "derived/SweepExpressions.h"

#include "expr/PostfixProgram.h"
#include "expr/QuietMessages.h"
#include "graphs/SurfaceSampler.h"

#include <cmath>
#include <vector>

// Works in two passes, converting every text before evaluating one, so a text that does not
// convert leaves values untouched.
bool SweepExpressions::Evaluate(std::initializer_list<const std::string*> texts, std::initializer_list<float*> values) {
    QuietMessages quiet;
    SurfaceSampler sampler;
    std::vector<PreparedExpression> prepared(texts.size());
    size_t k = 0;
    for (const std::string* text : texts)
        if (!sampler.Compile(*text, prepared[k++])) return false;
    k = 0;
    for (float* value : values) {
        // Values pair with texts by position, and more values than texts gives false. A failure
        // here can leave earlier values already written.
        if (k >= prepared.size() || !sampler.Evaluate(prepared[k++], *value)) return false;
        if (*value == PostfixProgram::kUndefinedMarker || !std::isfinite(*value)) return false;
    }
    return true;
}
