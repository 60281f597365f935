#pragma once
// The store's attribute keys: (declaring late type, attribute name, value class, multiplicity,
// aggregating). Storage on a feature is by name, so any key reaches the same slot as a by-name access.

#include "KVRISpecAttribute.h"
#include "KVRSchema.h"

#include <string>

namespace kvr {

class KVR_PLATFORM_API AttrKey : public KVRISpecAttribute {
public:
    AttrKey(std::string lateType, std::string name, schema::ValueClass cls, bool list, bool aggregating,
            bool immortal);

    const char* GetName() const override { return name.c_str(); }
    const char* GetDeclaringLateType() const override { return lateType.c_str(); }

    const std::string lateType;
    const std::string name;
    const schema::ValueClass cls;
    const bool list;
    const bool aggregating;
    // Fixed when the key is made, so a slot lookup neither hashes nor compares the name.
    const int nameId;
    const bool aggregationList; // "_FtrList" or "Component": reads the feature's children

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;
};

// The names of the aggregation lists a feature's children sit in; by name they read as lists.
KVR_PLATFORM_API bool IsAggregationListName(const std::string& name);

inline const AttrKey* AsKey(const KVRISpecAttrKey* key) { return static_cast<const AttrKey*>(key); }

// A counted key for one attribute of one feature's chain or of its dynamic attributes.
KVR_PLATFORM_API KVRISpecAttrKey* MakeKey(const std::string& lateType, const std::string& name,
                                          schema::ValueClass cls, bool list, bool aggregating);

} // namespace kvr
