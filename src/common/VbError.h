// Run-time errors of the program, each carrying the number the user-facing code dispatches on.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// Base of every run-time error: a number and a description.
class VbError : public std::runtime_error {
public:
    // Numbered errors of objects are offset by this base.
    static constexpr int32_t kObjectErrorBase = -2147221504;  // 0x80040000

    enum Number : int32_t {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        KeyNotFound = 5,
        ObjectNotSet = 91,
        DuplicateKey = 457,
    };

    VbError(int32_t number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    int32_t number() const { return number_; }

private:
    int32_t number_;
};

// Index or key outside a collection or an array.
class SubscriptError : public VbError {
public:
    explicit SubscriptError(const std::string& description = "Subscript out of range")
        : VbError(SubscriptOutOfRange, description) {}
};

// A key added twice to one keyed collection.
class DuplicateKeyError : public VbError {
public:
    explicit DuplicateKeyError(const std::string& key)
        : VbError(DuplicateKey, "This key is already associated with an element of this collection: " + key) {}
};

// An object reference that holds no object; the description names the reference when one is given.
class ObjectNotSetError : public VbError {
public:
    explicit ObjectNotSetError(const std::string& what = {})
        : VbError(ObjectNotSet, what.empty() ? std::string(kText) : std::string(kText) + ": " + what) {}

private:
    static constexpr const char* kText = "Object variable or With block variable not set";
};

// Fails with ObjectNotSetError naming the reference when it holds no object.
template <class T>
void RequireObject(const std::shared_ptr<T>& reference, const std::string& what) {
    if (!reference) throw ObjectNotSetError(what);
}

// A numeric result outside the range of its type.
class OverflowError : public VbError {
public:
    explicit OverflowError(const std::string& description = "Overflow") : VbError(Overflow, description) {}
};

// An error raised by an object, numbered above the object-error base.
class ObjectError : public VbError {
public:
    ObjectError(int32_t offset, const std::string& description)
        : VbError(kObjectErrorBase + offset, description), offset_(offset) {}

    // The number without the base (1002, 1011, 1012, ...).
    int32_t offset() const { return offset_; }

private:
    int32_t offset_;
};
