// The value stack of the expression engine.
#include "expr/ValueStack.h"

#include "common/VbError.h"

#include <utility>

// Items keeps its slots when values are popped; ItemCount alone says which are live, the top being
// at ItemCount - 1.
void ValueStack::Push(Value value) {
    ++ItemCount;
    if (ItemCount > Capacity) {
        // The 11th push takes Capacity from 10 to 20.
        Capacity += 10;
        Items.resize(static_cast<std::size_t>(Capacity));
    }
    Items[static_cast<std::size_t>(ItemCount - 1)] = std::move(value);
}

ValueStack::Value ValueStack::Pop() {
    if (ItemCount == 0) throw ObjectError(kPopOnEmpty, "Pop method invoked on empty stack");
    --ItemCount;
    // The count just lowered is the old top's index.
    return std::move(Items[static_cast<std::size_t>(ItemCount)]);
}

ValueStack::Value ValueStack::GetPopValue() const {
    if (ItemCount == 0) throw ObjectError(kPeekOnEmpty, "GetPopValue method invoked on empty stack");
    return Items[static_cast<std::size_t>(ItemCount - 1)];
}
