// The message catalogs the platform ships. Display names of "KVRMixedFormNLS" are the catalog's
// late types without their "WFX" prefix; the axis-system, ratio and error catalogs answer with the
// key itself. Tests override or delete entries through kvr::SetMessage / kvr::RemoveMessage.

#include "KVRSchema.h"
#include "KVRSysServices.h"

namespace {

bool MixedFormNames(const std::string& key, std::string& text)
{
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
