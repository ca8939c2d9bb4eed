// The value stack of the expression engine: a last-in, first-out stack of texts and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class ValueStack {
public:
    // A stored value keeps the type it was pushed with.
    using Value = std::variant<std::string, int16_t, float, double>;

    // Error numbers (above the object-error base) of the empty-stack accesses.
    static constexpr int32_t kPopOnEmpty = 1011;
    static constexpr int32_t kPeekOnEmpty = 1012;

    int32_t StackSize() const { return ItemCount; }

    // Stores a copy on top; the storage grows by ten slots when full and never shrinks.
    void Push(Value value);

    // Removes and returns the top value; error 1011 on an empty stack.
    Value Pop();

    // Returns the top value without removing it; error 1012 on an empty stack.
    Value GetPopValue() const;

    // Number of slots reserved so far (a multiple of ten).
    int32_t GetCapacity() const { return Capacity; }

private:
    std::vector<Value> Items;
    int32_t Capacity = 0;
    int32_t ItemCount = 0;
};
