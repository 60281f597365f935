/*
 * Searches, cuts, converts and edits text held in a std::string, with positions counted in bytes.
 * Failed searches and conversions are reported through the return value, and a conversion writes
 * its output only on success.
 */
#include "KVRUnicodeString.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int KVRUnicodeString::SearchSubString(const KVRUnicodeString& sought, int start, int mode) const
{
    if (start < 0) start = 0;
    // A start equal to the length is still allowed: in "abc", 3 goes on to the search and 4 gives
    // -1.
    if (static_cast<std::size_t>(start) > text_.size()) return -1;
    std::size_t at = std::string::npos;
    if (mode == 2) {
        at = text_.rfind(sought.text_);
        // The last match counts only if it begins at or after `start`: for "abc" in "abcabc",
        // start 1 gives 3 and start 4 gives -1.
        if (at != std::string::npos && at < static_cast<std::size_t>(start)) at = std::string::npos;
    } else {
        at = text_.find(sought.text_, static_cast<std::size_t>(start));
    }
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

KVRUnicodeString KVRUnicodeString::SubString(int start, int length) const
{
    if (start < 0) start = 0;
    // substr throws for a start past the end, so that case has to leave first.
    if (length <= 0 || static_cast<std::size_t>(start) >= text_.size()) return {};
    return KVRUnicodeString(text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

int KVRUnicodeString::ConvertToNum(int* value, const char*) const
{
    if (text_.empty()) return 0;
    // strtol sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text_.c_str(), &end, 10);
    // Refuses text without digits, trailing characters and values outside 32 bits: " 42" passes
    // because strtol skips leading blanks, "42 " does not.
    if (end == text_.c_str() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return 0;
    if (value) *value = static_cast<int>(v);
    return 1;
}

int KVRUnicodeString::ConvertToNum(double* value, const char*) const
{
    if (text_.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(text_.c_str(), &end);
    if (end == text_.c_str() || *end != '\0') return 0;
    if (value) *value = v;
    return 1;
}

int KVRUnicodeString::ReplaceSubString(const KVRUnicodeString& oldText, const KVRUnicodeString& newText)
{
    // An empty search text would match at position 0 and put `newText` in front.
    if (oldText.text_.empty()) return 0;
    const std::size_t at = text_.find(oldText.text_);
    if (at == std::string::npos) return 0;
    text_.replace(at, oldText.text_.size(), newText.text_);
    return 1;
}

void KVRUnicodeString::BuildFromNum(int value, const char* format)
{
    char buffer[64];
    // The result is cut to 63 characters, and a given format must suit an int argument.
    std::snprintf(buffer, sizeof buffer, format && *format ? format : "%d", value);
    text_ = buffer;
}

void KVRUnicodeString::BuildFromNum(double value, const char* format)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format && *format ? format : "%g", value);
    text_ = buffer;
}
