/*
 * Splits what a store feature offers its callers into three objects, for attribute access,
 * attribute sets and children, while the data stays in the feature. The feature makes them in its
 * constructor and hands them out when it is queried for their interfaces. Calls work on the
 * feature behind `f_`, so what is written through one facet is what a read through another finds.
 * The classes add no state beyond that reference, and a facet ends with its feature.
 */
#pragma once
// The facets of a store feature, declared here because the feature makes and owns them; their code
// is in KVRStoreFacets.cpp. Internal to the store.

#include "KVRFacet.h"
#include "KVRStoreFeature.h"

namespace kvr {

// The overrides carry no default arguments: `index` and the like can be left out only in calls
// through KVRISpecAttrAccess, not through this class.
class SpecFeature::Access final : public KVRFacet<KVRISpecAttrAccess, SpecFeature> {
public:
    // The feature passes itself while its own constructor is still running, so nothing may be
    // called on `f` here; a virtual call would not reach a subclass yet.
    explicit Access(SpecFeature& f) : KVRFacet(f), f_(f) {}

    KVRISpecAttrKey* FindKeyByName(const char* name) override;
    KVRBoolean IsValuated(KVRISpecAttrKey* key) override;
    HRESULT UnsetValue(KVRISpecAttrKey* key) override;
    HRESULT ClearValues(KVRISpecAttrKey* key) override;
    int GetAttrActivity(KVRISpecAttrKey* key) override;
    HRESULT SetAttrActivity(KVRISpecAttrKey* key, int flag) override;
    HRESULT SetReal(KVRISpecAttrKey* key, double value, int index) override;
    HRESULT SetInteger(KVRISpecAttrKey* key, int value, int index) override;
    HRESULT SetBooleanByName(const char* name, KVRBoolean value, int index) override;
    HRESULT SetBoolean(KVRISpecAttrKey* key, KVRBoolean value, int index) override;
    HRESULT SetString(KVRISpecAttrKey* key, const KVRUnicodeString& value, int index) override;
    double GetReal(KVRISpecAttrKey* key, int index) override;
    int GetInteger(KVRISpecAttrKey* key, int index) override;
    KVRBoolean GetBooleanByName(const char* name, int index) override;
    KVRBoolean GetBoolean(KVRISpecAttrKey* key, int index) override;
    KVRUnicodeString GetString(KVRISpecAttrKey* key, int index) override;
    KVRISpecObject* GetSpecObject(KVRISpecAttrKey* key, int index) override;
    HRESULT SetSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value, int index, int, int) override;
    KVRISpecObject* GetSpecObjectByName(const char* name, int index) override;
    // SpecFeature::Count gives 0 for a missing slot, an unvalued one and a valued but empty list
    // alike. Only IsValuated can tell the last case from the others.
    int GetValueCount(KVRISpecAttrKey* key) override;
    KVRListValKVRBaseUnknown_var* GetSpecObjectList(KVRISpecAttrKey* key, int) override;
    KVRListValKVRBaseUnknown_var* GetSpecObjectListAs(KVRISpecAttrKey* key, const IID& iid) override;
    KVRRawCollint* GetIntegerList(KVRISpecAttrKey* key) override;
    HRESULT SetIntegerList(KVRISpecAttrKey* key, const KVRRawCollint* values) override;
    KVRListValKVRUnicodeString* GetStringList(KVRISpecAttrKey* key) override;
    HRESULT SetStringList(KVRISpecAttrKey* key, const KVRListValKVRUnicodeString* values) override;
    int LocateSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value) override;
    HRESULT RemoveSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value) override;
    KVRListValKVRBaseUnknown_var* ListReferencingObjects(const IID& iid, KVRISpecAttrKey* key) override;

private:
    // Lookup for reading: it never creates a slot, and a null key gives null. For an aggregation
    // list the slot is a view that the next lookup of that list rebuilds, so don't keep iterators
    // into its values.
    const Slot* Find(KVRISpecAttrKey* key) { return f_.SlotForKey(key, false); }
    // Not counted: the feature owns this facet, and a counted reference back would keep both alive
    // forever.
    SpecFeature& f_;
};

class SpecFeature::Set final : public KVRFacet<KVRISpecAttrSet, SpecFeature> {
public:
    explicit Set(SpecFeature& f) : KVRFacet(f), f_(f) {}

    HRESULT SetSpecObject(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int index) override;
    // Returns a handle that holds its own reference, unlike the raw pointer of Access, which the
    // caller must release.
    KVRISpecObject_var GetSpecObject(KVRISpecAttrKey* key, int index) override;
    int GetValueCount(KVRISpecAttrKey* key) override;
    HRESULT InsertValueBefore(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) override;
    HRESULT InsertValueAfter(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) override;
    HRESULT ReplaceValueAt(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) override;
    HRESULT RemoveValueAt(KVRISpecAttrKey* key, int position) override;
    HRESULT RemoveValue(KVRISpecAttrKey* key, const KVRISpecObject_var& value) override;
    HRESULT RemoveAllValues(KVRISpecAttrKey* key) override;
    HRESULT PlaceValueAt(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) override;
    HRESULT ClearValue(KVRISpecAttrKey* key) override;
    int LocateValue(KVRISpecAttrKey* key, const KVRISpecObject_var& value) override;
    HRESULT SetSpecObjectList(KVRISpecAttrKey* key, const KVRListValKVRISpecObject_var& values) override;
    HRESULT SetSpecObjectVector(KVRISpecAttrKey* key, const KVRVqtBaseVector& values) override;
    double GetRealValue(KVRISpecAttrKey* key, int index) override;
    HRESULT SetLengthValue(KVRISpecAttrKey* key, double value, int index, const char* name) override;
    HRESULT SetAngleValue(KVRISpecAttrKey* key, double value, int index, const char* name) override;
    HRESULT SetRealValue(KVRISpecAttrKey* key, double value, int index, const char* name) override;

private:
    SpecFeature& f_;
};

// One object answers both IID_KVRIDescendants and IID_KVRINewDescendants, since the second
// interface extends the first.
class SpecFeature::Descendants final : public KVRFacet<KVRINewDescendants, SpecFeature> {
public:
    explicit Descendants(SpecFeature& f) : KVRFacet(f), f_(f) {}

    int GetChildCount() override;
    KVRISpecObject* GetChildAt(int position) override;
    int GetChildPosition(KVRISpecObject* child) override;
    HRESULT AddChild(KVRISpecObject* child) override;
    HRESULT RemoveChild(KVRISpecObject* child) override;
    HRESULT PlaceChildAt(KVRISpecObject* child, int position) override;
    HRESULT ListChildren(const char* interfaceName, KVRListValKVRISpecObject_var& list) override;
    // The list name is stored on the child, as its OwnerListName, not in the parent's child list.
    HRESULT GetAggregationListName(KVRISpecObject* child, KVRUnicodeString& name) override;

private:
    // A store feature of the same container that is neither this feature nor one of its owners.
    SpecFeature* Adoptable(KVRISpecObject* child) const;

    SpecFeature& f_;
};

} // namespace kvr
