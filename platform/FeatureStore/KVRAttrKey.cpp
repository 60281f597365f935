/*
 * Builds attribute keys, either immortal ones for the catalog or counted ones through MakeKey, and
 * answers interface queries for them.
 */
#include "KVRAttrKey.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRISpecAttrKey, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRISpecAttribute, KVRISpecAttrKey)

namespace kvr {

// nameId and aggregationList read the member name, not the moved-from parameter, so name must stay
// declared before them in the class.
AttrKey::AttrKey(std::string lateType_, std::string name_, schema::ValueClass cls_, bool list_,
                 bool aggregating_, bool immortal)
    : lateType(std::move(lateType_)), name(std::move(name_)), cls(cls_), list(list_),
      aggregating(aggregating_), nameId(schema::NameId(name)), aggregationList(IsAggregationListName(name))
{
    SetLiveCategory(immortal ? KVRLiveCategory::Immortal : KVRLiveCategory::Key);
}

KVRBaseUnknown* AttrKey::FindOwnInterface(const IID& iid)
{
    if (iid == IID_KVRISpecAttrKey || iid == IID_KVRISpecAttribute || iid == IID_KVRBaseUnknown) return this;
    return nullptr;
}

bool IsAggregationListName(const std::string& name) { return name == "_FtrList" || name == "Component"; }

KVRISpecAttrKey* MakeKey(const std::string& lateType, const std::string& name, schema::ValueClass cls,
                         bool list, bool aggregating)
{
    // The caller owns the new key's first reference and must release it.
    return new AttrKey(lateType, name, cls, list, aggregating, false);
}

} // namespace kvr
