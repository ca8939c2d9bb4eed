// One record of the document text split at every blank, read field by field. Every reader takes its
// fields through this cursor; a field that cannot be taken raises the error that makes the record
// bad (a missing field, a text that is no number, a number out of the field's range, a bad count).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FieldCursor {
public:
    // The record without its ";;"; two blanks in a row give an empty field. The fields are views into
    // the record, which must outlive the cursor.
    explicit FieldCursor(std::string_view record);

    size_t Size() const { return fields_.size(); }
    size_t Index() const { return next_; }
    size_t Left() const { return fields_.size() - next_; }
    // Field by position, from 0; a position past the end is a missing field.
    std::string_view At(size_t position) const;

    // The next field as written.
    std::string_view Field();
    // The next field with its surrounding blanks removed (a lying point's ID).
    std::string_view Trimmed() { return Trim(Field()); }
    void Skip() { Field(); }

    // An "@"-quoted text, joined again where it was split at its blanks and unescaped. A field that
    // does not begin with "@" is no text: the text is empty and the field is read again next.
    std::string Text();
    // One field without the "@" it begins and ends with, unescaped as a text is (an "@"-quoted ID
    // or number); a field without both fails.
    std::string Quoted();

    float Single();
    int16_t Int16();
    int32_t Int32();
    // True exactly for the field "1".
    bool Flag() { return Field() == "1"; }
    // A count of items of fieldsPerItem fields each, read as a Long whatever the record's field
    // table says (no list is capped); negative or more items than the fields left make the record bad.
    int32_t Count(size_t fieldsPerItem);

    // Conversions of one text, raising as the fields do; NaN, infinities and numbers past a float's
    // range are no number a record holds.
    static float ToSingle(std::string_view text);
    static int32_t ToInt32(std::string_view text);
    static int16_t ToInt16(std::string_view text);
    static std::string_view Trim(std::string_view text);

    // The records of a document text, each without its ";;"; whatever follows the last ";;" is no
    // record. The records are views into the text.
    static std::vector<std::string_view> SplitRecords(std::string_view text);

private:
    std::vector<std::string_view> fields_;
    size_t next_ = 0;
};
