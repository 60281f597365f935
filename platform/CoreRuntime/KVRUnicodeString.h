#pragma once
// The platform string: 8-bit text (the module's texts are ASCII), positions 0-based.

#include "KVRTypes.h"

#include <string>

class KVR_PLATFORM_API KVRUnicodeString {
public:
    KVRUnicodeString() = default;
    KVRUnicodeString(const char* text) : text_(text ? text : "") {}
    KVRUnicodeString(std::string text) : text_(std::move(text)) {}

    const char* ConvertToChar() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    int GetLengthInChar() const { return static_cast<int>(text_.size()); }
    int IsNull() const { return text_.empty(); }

    // Mode 1: first occurrence at or after `start`; mode 2: last one at or after `start`; -1 if none.
    int SearchSubString(const KVRUnicodeString& sought, int start = 0, int mode = 1) const;
    // Clamped to the text: a start past the end gives "", a length past the end stops at the end.
    KVRUnicodeString SubString(int start, int length) const;
    // 1 when the whole text converted to a number (written to *value), else 0.
    int ConvertToNum(int* value, const char* format = "%d") const;
    int ConvertToNum(double* value, const char* format = "%lf") const;
    // Replaces the first occurrence of `oldText`; returns 1 when it did.
    int ReplaceSubString(const KVRUnicodeString& oldText, const KVRUnicodeString& newText);
    void BuildFromNum(int value, const char* format = "%d");
    void BuildFromNum(double value, const char* format = "%g");
    KVRUnicodeString& Append(const KVRUnicodeString& other)
    {
        text_ += other.text_;
        return *this;
    }
    KVRUnicodeString& operator+=(const KVRUnicodeString& other) { return Append(other); }
    friend KVRUnicodeString operator+(KVRUnicodeString a, const KVRUnicodeString& b) { return a.Append(b); }
    friend bool operator==(const KVRUnicodeString& a, const KVRUnicodeString& b)
    {
        return a.text_ == b.text_;
    }
    friend bool operator<(const KVRUnicodeString& a, const KVRUnicodeString& b) { return a.text_ < b.text_; }

private:
    std::string text_;
};

using KVRString = KVRUnicodeString;
