// The message catalogs the platform ships. Display names of "KVRMixedFormNLS" are the catalog's
// late types without their "WFX" prefix, its ratio names "RatioX2" .. "RatioZ3" the key itself; the
// axis-system, ratio and error catalogs answer with the key itself. Tests override or delete entries through
// kvr::SetMessage / kvr::RemoveMessage.

#include "KVRSchema.h"
#include "KVRSysServices.h"

namespace {

// Keys of "KVRMixedFormNLS" that are no late type: the names given to the component ratios of a
// second or third direction.
bool IsRatioName(const std::string& key)
{
    return key.size() == 7 && key.rfind("Ratio", 0) == 0 &&
           (key[5] == 'X' || key[5] == 'Y' || key[5] == 'Z') && (key[6] == '2' || key[6] == '3');
}

bool MixedFormNames(const std::string& key, std::string& text)
{
    if (IsRatioName(key)) {
        text = key;
        return true;
    }
    if (!kvr::schema::FindLateType(key)) return false;
    text = key.rfind("WFX", 0) == 0 ? key.substr(3) : key;
    return true;
}

bool KeyItself(const std::string& key, std::string& text)
{
    text = key;
    return true;
}

const bool registered = [] {
    kvr::SetCatalogRule("KVRMixedFormNLS", MixedFormNames);
    for (const char* catalog : {"AxisSystemNLS", "RatioNLS", "KVRPylInternalError", "KVRPylInputError"})
        kvr::SetCatalogRule(catalog, KeyItself);
    return true;
}();

} // namespace
