/*
 * Interns strings in a set and builds message texts from per-catalog tables. BuildMessage asks
 * Lookup for the template and then fills in its numbered parameters. SetMessage and RemoveMessage
 * keep a key in at most one of `overrides` and `removed`, which Lookup consults before the
 * catalog's rule.
 */
#include "KVRSysServices.h"

#include <map>
#include <set>
#include <string>

const char* KVRSysAddStringInDico(const char* text, int)
{
    // Set nodes do not move when others are inserted, so earlier pointers hold as the set grows.
    // Null is interned as "".
    static auto* strings = new std::set<std::string>();
    return strings->insert(text ? text : "").first->c_str();
}

namespace {
struct Catalog {
    std::map<std::string, std::string> overrides;
    std::set<std::string> removed;
    kvr::CatalogRule rule = nullptr;
};
std::map<std::string, Catalog>& Catalogs()
{
    static auto* catalogs = new std::map<std::string, Catalog>();
    return *catalogs;
}

bool Lookup(const std::string& catalog, const std::string& key, std::string& text)
{
    const auto c = Catalogs().find(catalog);
    if (c == Catalogs().end()) return false;
    // A removed key ends the search here, so the rule cannot bring it back.
    if (c->second.removed.count(key)) return false;
    if (const auto o = c->second.overrides.find(key); o != c->second.overrides.end()) {
        text = o->second;
        return true;
    }
    return c->second.rule && c->second.rule(key, text);
}
} // namespace

namespace kvr {
void SetMessage(const char* catalog, const char* key, const char* text)
{
    Catalog& c = Catalogs()[catalog];
    // Without this erase, Lookup would stop at the removal mark and not reach the new override.
    c.removed.erase(key);
    c.overrides[key] = text ? text : "";
}
void RemoveMessage(const char* catalog, const char* key)
{
    Catalog& c = Catalogs()[catalog];
    c.overrides.erase(key);
    c.removed.insert(key);
}
void ResetMessages()
{
    // Rules survive the reset, so each catalog answers from its rule alone again.
    for (auto& [name, c] : Catalogs()) {
        c.overrides.clear();
        c.removed.clear();
    }
}
void SetCatalogRule(const char* catalog, CatalogRule rule) { Catalogs()[catalog].rule = rule; }
} // namespace kvr

KVRUnicodeString KVRMsgCatalog::BuildMessage(const KVRUnicodeString& catalog, const KVRUnicodeString& key,
                                             const KVRUnicodeString* params, int count,
                                             const KVRUnicodeString& defaultText)
{
    std::string text;
    if (!Lookup(catalog.str(), key.str(), text)) return defaultText;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%1" takes params[0]. Only one digit is read, so "%12" is parameter 1 followed by "2";
        // with a count of 1, "%2" disappears from the output. Inserted text is not scanned again.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const int n = text[i + 1] - '1';
            if (params && n < count) out += params[n].str();
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
