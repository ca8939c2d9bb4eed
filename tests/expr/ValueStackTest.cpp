// Tests of the value stack: growth in steps of ten, typed values, and the empty-stack errors.
#include "expr/ValueStack.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueStack, ElevenPushesGrowTwiceAndPopInReverseWithTheirTypes) {
    ValueStack stack;
    EXPECT_EQ(stack.GetCapacity(), 0);
    for (int i = 0; i < 11; ++i) {
        // The remainder picks the type, so text, 16-bit integer, single and double take turns: 4
        // goes in as text, 6 as 6.5 and 7 as 7.25. The popping loop picks by the same remainder,
        // so the two switches must change together.
        switch (i % 4) {
        case 0: stack.Push(std::to_string(i)); break;
        case 1: stack.Push(static_cast<int16_t>(i)); break;
        case 2: stack.Push(static_cast<float>(i) + 0.5f); break;
        default: stack.Push(static_cast<double>(i) + 0.25); break;
        }
    }
    EXPECT_EQ(stack.GetCapacity(), 20);
    EXPECT_EQ(stack.StackSize(), 11);
    for (int i = 10; i >= 0; --i) {
        // std::get throws when the variant holds another type, so a value that came back converted
        // fails here even if its number is right.
        const ValueStack::Value value = stack.Pop();
        switch (i % 4) {
        case 0: EXPECT_EQ(std::get<std::string>(value), std::to_string(i)); break;
        case 1: EXPECT_EQ(std::get<int16_t>(value), i); break;
        case 2: EXPECT_EQ(std::get<float>(value), static_cast<float>(i) + 0.5f); break;
        default: EXPECT_EQ(std::get<double>(value), static_cast<double>(i) + 0.25); break;
        }
    }
    EXPECT_EQ(stack.StackSize(), 0);
    EXPECT_EQ(stack.GetCapacity(), 20);
}

TEST(ValueStack, GetPopValueLeavesTheStackAsItIs) {
    ValueStack stack;
    stack.Push(std::string("("));
    stack.Push(2.5);
    // Read twice on purpose: had the first call removed 2.5, the second would meet the bracket
    // below it and std::get would throw.
    EXPECT_EQ(std::get<double>(stack.GetPopValue()), 2.5);
    EXPECT_EQ(std::get<double>(stack.GetPopValue()), 2.5);
    EXPECT_EQ(stack.StackSize(), 2);
}

TEST(ValueStack, EmptyStackAccessesRaiseTheirNumbers) {
    ValueStack stack;
    stack.Push(1.0f);
    stack.Pop();
    try {
        stack.Pop();
        ADD_FAILURE() << "Pop on an empty stack did not raise";
    } catch (const ObjectError& e) {
        EXPECT_EQ(e.offset(), 1011);
        EXPECT_EQ(e.number(), VbError::kObjectErrorBase + 1011);
        EXPECT_STREQ(e.what(), "Pop method invoked on empty stack");
    }
    // A refused Pop must leave the count at 0 and not take it to -1.
    EXPECT_EQ(stack.StackSize(), 0);
    try {
        stack.GetPopValue();
        ADD_FAILURE() << "GetPopValue on an empty stack did not raise";
    } catch (const ObjectError& e) {
        EXPECT_EQ(e.offset(), 1012);
        EXPECT_STREQ(e.what(), "GetPopValue method invoked on empty stack");
    }
}

TEST(ValueStack, PushingAfterPoppingReusesTheSlots) {
    ValueStack stack;
    for (int round = 0; round < 3; ++round) {
        // Fifteen values take two steps of ten; slots not reused over the three rounds would show
        // as a capacity above 20.
        for (int i = 0; i < 15; ++i) stack.Push(static_cast<double>(i));
        for (int i = 0; i < 15; ++i) stack.Pop();
    }
    EXPECT_EQ(stack.GetCapacity(), 20);
    stack.Push(std::string("top"));
    EXPECT_EQ(std::get<std::string>(stack.Pop()), "top");
}

}  // namespace
