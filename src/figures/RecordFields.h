// Fields that every object record of the document text writes the same way.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace RecordFields {

// "1" or "0".
std::string Flag(bool value);
// A text between "@" marks, so that the reader takes it whole, blanks included; a text that would
// break the record is escaped (RecordText::Wrap, which every quoted field is written with).
std::string Wrapped(const std::string& text);
// Each flag followed by a blank.
std::string Flags(std::initializer_list<bool> values);
// The four IDs of the objects a figure was made from, each wrapped and followed by a blank.
std::string SourceIDs(const std::string& lkid, const std::string& lkid2, const std::string& lkid3,
                      const std::string& lkid4);
// The transformation fields "Para1 Para2 Para3 MoveType TransType", without a trailing blank.
std::string Transformation(float para1, float para2, float para3, int32_t moveType, int32_t transType);

}  // namespace RecordFields
