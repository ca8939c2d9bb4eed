// The parameter dialog's own fields and checks.
#include "window/ParameterDialog.h"

#include "animation/CAnimation.h"
#include "common/AppTitle.h"
#include "common/ShownNumber.h"
#include "common/UserInterface.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentVariables.h"
#include "expr/LatinCase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Moves a parameter's name, decimals and range between the dialog's text fields and a CAnimation,
// and checks them. ReadOwn turns the number boxes into the private members that Caption, CheckOwn
// and WriteOwn use, so it must run before them. The name stays text and is trimmed at each use.
bool IsNameStartChar(char c) {
    const char upper = LatinCase::Upper(c);
    return (upper >= 'A' && upper <= 'Z') || c == '_';
}

bool IsNameChar(char c) { return IsNameStartChar(c) || (c >= '0' && c <= '9'); }

bool Refuse(const char* message) {
    Ui().MsgBox(message, UserInterface::OkOnly, AppTitle::kText);
    return false;
}

}  // namespace

const std::vector<std::string>& ParameterDialog::Decimals() {
    static const std::vector<std::string> rows = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    return rows;
}

void ParameterDialog::ShowOwn(const CAnimation& animation) {
    name = animation.Para1;
    minimum = ShownNumber::Format(animation.RangeFrom1);
    maximum = ShownNumber::Format(animation.RangeTo1);
    decimals = ShownNumber::Format(animation.RangeFrom2);
}

bool ParameterDialog::ReadOwn() {
    // Reading stops at the first box that fails; members read before it already hold their new
    // values.
    return DialogFields::ReadNumber("Decimal", decimals, decimals_) && DialogFields::ReadNumber("Min", minimum, min_) &&
           DialogFields::ReadNumber("Max", maximum, max_);
}

void ParameterDialog::WriteOwn(CAnimation& animation, bool made) const {
    animation.Para1 = Trimmed(name);
    animation.RangeFrom1 = min_;
    animation.RangeTo1 = max_;
    animation.RangeFrom2 = decimals_;
    // RangeTo2 takes the current value, which starts again at the minimum, also after an edit.
    animation.RangeTo2 = min_;
    int32_t& counter = Doc().gVarNum;
    // Only a new parameter counts. The limit test keeps the counter from overflowing.
    if (made && counter < std::numeric_limits<int32_t>::max()) ++counter;
}

std::string ParameterDialog::Caption() const { return CAnimation::ParameterCaption(Trimmed(name), decimals_, min_); }

bool ParameterDialog::CheckOwn() const {
    const std::string trimmed = Trimmed(name);
    // This test must come first, because front() on an empty string is undefined.
    if (trimmed.empty()) return Refuse(kNoName);
    if (!IsNameStartChar(trimmed.front())) return Refuse(kBadFirstCharacter);
    if (!std::all_of(trimmed.begin(), trimmed.end(), IsNameChar)) return Refuse(kBadCharacter);
    // The edited parameter's own ID goes along so that it can keep its name.
    if (DocumentQueries::VariableTaken(trimmed, EditedID())) return Refuse(kNameTaken);
    // Equal bounds such as 1 and 1 are refused, and the negated form also refuses a NaN.
    if (!(max_ > min_)) return Refuse(kMinimumNotBelow);
    return true;
}
