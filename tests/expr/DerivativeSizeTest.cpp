// Tests of the work and the size of derivatives of deeply nested expressions: the work is bounded by
// the memory asked for in proportion to the input and the output, and outputs beyond 1 MB of text are
// refused with one message.
#include "expr/Derivative.h"
#include "expr/ExpressionText.h"

#include "support/RecordingUserInterface.h"

#include "AllocationCount.h"
#include "PolishTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using polish_test::Parse;

constexpr const char* kTooLong = "The derivative is too long to be computed.";
constexpr int64_t kMaxText = 1 << 20;
// Bytes the derivative may allocate per item of its input and of its output, and the parser and the
// writer per item of the list.
constexpr int64_t kBytesPerItem = 512;
constexpr int64_t kTextBytesPerItem = 1024;

std::string Repeat(const std::string& piece, size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (size_t k = 0; k < count; ++k) text += piece;
    return text;
}

// head^count x tail^count, about `bytes` long.
std::string Nested(const std::string& head, const std::string& tail, size_t bytes) {
    const size_t count = bytes / (head.size() + tail.size());
    return Repeat(head, count) + "x" + Repeat(tail, count);
}

// Bytes of the postfix text of a list: each token and a blank.
int64_t TextBytes(const PostfixList& list) {
    int64_t bytes = 0;
    for (int32_t k = 0; k < list.ElementCount(); ++k) bytes += static_cast<int64_t>(list.GetData(k).size()) + 1;
    return bytes;
}

struct NestCase {
    const char* name;
    std::string text;
    bool fits;  // the derivative stays within 1 MB of text
};

TEST(DerivativeSizeTest, NestedExpressionsAreDifferentiatedInProportionOrRefused) {
    const NestCase cases[] = {
        {"power tower 100 KB", "x" + Repeat("^x", 50'000), false},
        {"power tower 1.3 KB", "x" + Repeat("^x", 650), false},
        {"power tower 300 B", "x" + Repeat("^x", 150), true},
        {"right power tower 100 KB", Nested("x^(", ")", 100'000), false},
        {"products 100 KB", Nested("x*(", ")", 100'000), false},
        {"products 5 KB", Nested("x*(", ")", 5'000), false},
        {"products 1 KB", Nested("x*(", ")", 1'000), true},
        {"quotients 100 KB", Nested("x/(", ")", 100'000), false},
        {"sin chain 100 KB", Nested("sin(", ")", 100'000), false},
        {"sin chain 10,000", Nested("sin(", ")", 50'000), false},
        {"sin chain 2 KB", Nested("sin(", ")", 2'000), true},
        {"exp of powers 100 KB", Nested("exp(x^2*", ")", 100'000), false},
        {"sum 100 KB", "x" + Repeat("+x", 50'000), true},
        {"squares 100 KB", Nested("(", ")^2", 100'000), false},
        {"exponents 100 KB", "x^2.5" + Repeat("*x^1.5-x^0.7", 8'000), true},
    };
    for (const NestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PostfixList list = Parse(c.text);
        RecordingUserInterface ui;
        const AllocationCount count;
        const PostfixList derivative = Derivative::Derivative(list, "x");
        const int64_t allocated = count.Bytes();
        EXPECT_LE(allocated, kBytesPerItem * (list.ElementCount() + derivative.ElementCount()));
        EXPECT_LE(TextBytes(derivative), kMaxText);
        if (c.fits) {
            EXPECT_GT(derivative.ElementCount(), 0);
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_EQ(derivative.ElementCount(), 0);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, kTooLong);
        }
    }
}

// The caller's whole road, parse, differentiate, write back and fold, is in proportion too: deeply
// nested texts are written without copying what was written before.
TEST(DerivativeSizeTest, ParsingAndWritingBackAreInProportionToTheText) {
    const std::string texts[] = {
        Nested("x^(", ")", 100'000),
        Nested("sin(", ")", 100'000),
        Nested("(x-(", "))", 100'000),
        Nested("-(", ")", 100'000),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 8));
        const AllocationCount count;
        const PostfixList list = Parse(text);
        const std::string written = ExpressionText::FoldSigns(Derivative::PolishToInfix(list));
        EXPECT_LE(count.Bytes(), kTextBytesPerItem * list.ElementCount());
        EXPECT_GE(written.size(), text.size() / 2);
    }
    // A derivative that fits, written back as text: the text of a 1 MB list stays a few MB.
    const PostfixList derivative = Derivative::Derivative(Parse(Nested("sin(", ")", 2'000)), "x");
    const AllocationCount count;
    const std::string written = Derivative::PolishToInfix(derivative);
    EXPECT_LE(count.Bytes(), kTextBytesPerItem * derivative.ElementCount());
    EXPECT_LE(static_cast<int64_t>(written.size()), 4 * kMaxText);
}

// A derivative that fits is the one the rules give: the deepest chain that fits differentiates to the
// same value as a short one.
TEST(DerivativeSizeTest, DerivativesBelowTheLimitAreComplete) {
    const PostfixList derivative = Derivative::Derivative(Parse(Nested("sin(", ")", 2'000)), "x");
    VariableTable vars;
    vars.Add("x", 0);
    const std::string text = ExpressionText::FoldSigns(Derivative::PolishToInfix(derivative));
    EXPECT_EQ(polish_test::Evaluate(text, vars), 1.0f);  // every sin'(0) is 1
}

}  // namespace
