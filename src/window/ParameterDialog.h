// The logic of "Parameter": a named number its player sweeps from a minimum to a maximum, which
// expressions read by its name.
#pragma once

#include "window/AnimationDialog.h"

#include <string>
#include <vector>

class ParameterDialog : public AnimationDialog {
public:
    static constexpr const char* kNoName = "Please input the name. ";
    static constexpr const char* kBadFirstCharacter =
        "The name is invalid, the first letter must be written in capitals. ";
    static constexpr const char* kBadCharacter =
        "The name is invalid, invalid character exists. The name must be composed of characters and numbers, "
        "the first letter must be written in capitals. ";
    static constexpr const char* kNameTaken =
        "The name is invalid, another note or parameter has it. Please input another name. ";
    static constexpr const char* kMinimumNotBelow = "The minimum value must be smaller than the maximum one. ";

    std::string name;            // "Name"
    std::string decimals = "2";  // "Decimal": a row of Decimals() or a number typed
    std::string minimum = "0";   // "Min"
    std::string maximum = "1";   // "Max"

    ParameterDialog() : AnimationDialog(AnimationKind::Parameter) {}

    // The rows of the Decimal list: "0" to "8".
    static const std::vector<std::string>& Decimals();

protected:
    void ShowOwn(const CAnimation& animation) override;
    bool ReadOwn() override;
    // The name, the decimals, the minimum and maximum; the value goes back to the minimum. A new
    // parameter also takes a number of the measured values' counter.
    void WriteOwn(CAnimation& animation, bool made) const override;
    // "<name> = <minimum>", the minimum with at most seven significant digits.
    std::string Caption() const override;
    // In this order, the first failing one shown: a name, a letter or "_" first, letters, digits and
    // "_" only (Latin letters of either case), a name no other parameter or note has (without case),
    // a minimum below the maximum. Editing checks too.
    bool CheckOwn() const override;
    // A new parameter shows its minimum until its player's next step.
    bool StepsWhenMade() const override { return false; }

private:
    float decimals_ = 2, min_ = 0, max_ = 1;
};
