#pragma once
// Small runtime services: the string dictionary and message catalogs.

#include "KVRTypes.h"
#include "KVRUnicodeString.h"

// Interns `text`: equal texts give one pointer, valid until the process ends.
KVR_PLATFORM_API const char* KVRSysAddStringInDico(const char* text, int mode = 0);

class KVR_PLATFORM_API KVRMsgCatalog {
public:
    // The text of `key` in `catalog`, "%1".."%9" replaced by the parameters; `defaultText` when the
    // catalog has no such key.
    static KVRUnicodeString BuildMessage(const KVRUnicodeString& catalog, const KVRUnicodeString& key,
                                         const KVRUnicodeString* params = nullptr, int count = 0,
                                         const KVRUnicodeString& defaultText = "");
};

namespace kvr {
// Catalog contents. A catalog answers from its overrides, then from its shipped rule.
KVR_PLATFORM_API void SetMessage(const char* catalog, const char* key, const char* text);
KVR_PLATFORM_API void RemoveMessage(const char* catalog, const char* key);
KVR_PLATFORM_API void ResetMessages();
// The shipped rule of a catalog: given a key, the text (true) or nothing (false).
using CatalogRule = bool (*)(const std::string& key, std::string& text);
KVR_PLATFORM_API void SetCatalogRule(const char* catalog, CatalogRule rule);
} // namespace kvr
