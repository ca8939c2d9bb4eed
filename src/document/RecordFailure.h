// A record of a document text that could not be read: the message names the record, the field where
// one is to blame, and what failed. Raised out of an opener's passes and caught by the opener.
#pragma once

#include <stdexcept>
#include <string>

class RecordFailure : public std::runtime_error {
public:
    explicit RecordFailure(const std::string& what) : std::runtime_error(what) {}
};
