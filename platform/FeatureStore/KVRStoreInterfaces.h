#pragma once
// The feature store's interfaces: features (spec objects), attribute keys, attribute access and
// attribute sets.

#include "KVRLists.h"
#include "KVRUnicodeString.h"
#include "KVR_var.h"

KVR_INTERFACE_IID(KVRISpecAttrKey)
KVR_INTERFACE_IID(KVRISpecObject)
KVR_INTERFACE_IID(KVRISpecAttrAccess)
KVR_INTERFACE_IID(KVRISpecAttrSet)

// A resolved attribute key: which attribute of which late type, with its value class.
class KVR_PLATFORM_API KVRISpecAttrKey : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRISpecAttrKey)
public:
    virtual const char* GetName() const = 0;
    virtual const char* GetDeclaringLateType() const = 0;
};
KVR_DECLARE_HANDLE(KVRISpecAttrKey)

class KVRISpecObject;
KVR_DECLARE_HANDLE(KVRISpecObject)
class KVRVqtBaseVector;
using KVRListValKVRISpecObject_var = KVRListVal<KVRISpecObject_var>;

// Attribute type codes as callers pass them when they add attributes; recorded, not enforced.
enum KVRSpecAttrType : int {
    tk_boolean = 8,
    tk_double = 9,
    tk_string = 10,
    tk_specobject = 23,
    tk_list = 25,
    tk_integer = 28,
};

class KVR_PLATFORM_API KVRISpecObject : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRISpecObject)
public:
    virtual KVRUnicodeString GetLateTypeName() const = 0;
    // True for the feature's late type and each of its ancestors.
    virtual int IsOfLateType(const char* lateType) const = 0;
    // The creation name, else "<late type>.<n>".
    virtual KVRUnicodeString GetFeatureName() const = 0;
    virtual const char* ClassName() const = 0;
    // The container that holds the feature, AddRef'd, or null once the container is gone.
    virtual KVRBaseUnknown* GetFeatureContainer() const = 0;
    // The feature that aggregates this one, AddRef'd, or null.
    virtual KVRISpecObject* GetAggregatingFeature() const = 0;
    // Moves this feature under `newOwner`, into its aggregation list `newListName` ("" = "_FtrList").
    virtual HRESULT AddComponent(const char* listName, KVRISpecObject* newOwner, const char* newListName) = 0;
    // Detaches `component` from this owner and unsets the owner's attribute that held it.
    virtual HRESULT RemoveComponent(KVRISpecObject* component, int mode = 0) = 0;
    // Adds a dynamic attribute; the existing key when there is one. The key is AddRef'd.
    virtual KVRISpecAttrKey* AddAttribute(const char* name, int type, int facet = 0) = 0;
    virtual KVRISpecAttrKey* AddListAttribute(const char* name, int type, int elementType, int facet = 1) = 0;
    virtual HRESULT RemoveAttribute(KVRISpecAttrKey* key) = 0;
    virtual void SetUpdateFlag(int flag) = 0;
    virtual HRESULT Update() = 0;
    // The attributes of the live features answering the interface named `interfaceName` whose
    // attribute `attrName` holds this feature, each once as a KVRISpecAttribute whose GetOwner is
    // its feature, in creation order of the features. A new list the caller deletes; null when none.
    // `facet` selects nothing here ("" in every call).
    virtual KVRListValKVRBaseUnknown_var* ListPointingAttributes(const char* interfaceName,
                                                                 const char* attrName, const char* facet) = 0;
};

// Reads a feature's attributes. Index 0 is the single value of a single attribute; 1..n address a
// list's entries. A null key reads as unvalued and refuses writes.
class KVR_PLATFORM_API KVRISpecAttrAccess : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRISpecAttrAccess)
public:
    virtual KVRISpecAttrKey* FindKeyByName(const char* name) = 0;
    virtual KVRBoolean IsValuated(KVRISpecAttrKey* key) = 0;
    virtual HRESULT UnsetValue(KVRISpecAttrKey* key) = 0;
    virtual HRESULT ClearValues(KVRISpecAttrKey* key) = 0;
    virtual int GetAttrActivity(KVRISpecAttrKey* key) = 0;
    virtual HRESULT SetAttrActivity(KVRISpecAttrKey* key, int flag) = 0;
    virtual HRESULT SetReal(KVRISpecAttrKey* key, double value, int index = 0) = 0;
    virtual HRESULT SetInteger(KVRISpecAttrKey* key, int value, int index = 0) = 0;
    virtual HRESULT SetBooleanByName(const char* name, KVRBoolean value, int index = 0) = 0;
    virtual HRESULT SetBoolean(KVRISpecAttrKey* key, KVRBoolean value, int index = 0) = 0;
    virtual HRESULT SetString(KVRISpecAttrKey* key, const KVRUnicodeString& value, int index = 0) = 0;
    virtual double GetReal(KVRISpecAttrKey* key, int index = 0) = 0;
    virtual int GetInteger(KVRISpecAttrKey* key, int index = 0) = 0;
    virtual KVRBoolean GetBooleanByName(const char* name, int index = 0) = 0;
    virtual KVRBoolean GetBoolean(KVRISpecAttrKey* key, int index = 0) = 0;
    virtual KVRUnicodeString GetString(KVRISpecAttrKey* key, int index = 0) = 0;
    // AddRef'd, or null.
    virtual KVRISpecObject* GetSpecObject(KVRISpecAttrKey* key, int index = 0) = 0;
    virtual HRESULT SetSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value, int index = 0, int flag = 0,
                                  int last = 0) = 0;
    virtual KVRISpecObject* GetSpecObjectByName(const char* name, int index = 0) = 0;
    virtual int GetValueCount(KVRISpecAttrKey* key) = 0;
    // A new list the caller deletes, null when the attribute holds no value.
    virtual KVRListValKVRBaseUnknown_var* GetSpecObjectList(KVRISpecAttrKey* key, int mode = 0) = 0;
    // The entries that answer `iid`, as that interface; a new list, null when not valued.
    virtual KVRListValKVRBaseUnknown_var* GetSpecObjectListAs(KVRISpecAttrKey* key, const IID& iid) = 0;
    virtual KVRRawCollint* GetIntegerList(KVRISpecAttrKey* key) = 0;
    virtual HRESULT SetIntegerList(KVRISpecAttrKey* key, const KVRRawCollint* values) = 0;
    virtual KVRListValKVRUnicodeString* GetStringList(KVRISpecAttrKey* key) = 0;
    virtual HRESULT SetStringList(KVRISpecAttrKey* key, const KVRListValKVRUnicodeString* values) = 0;
    // 1-based position of `value` (by identity), 0 when absent.
    virtual int LocateSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value) = 0;
    virtual HRESULT RemoveSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value) = 0;
    // The live features whose attribute `key` (null: any attribute) holds this feature and that
    // answer `iid`, each once as that interface, in creation order. A new list, never null, that
    // the caller deletes.
    virtual KVRListValKVRBaseUnknown_var* ListReferencingObjects(const IID& iid, KVRISpecAttrKey* key) = 0;
};
KVR_DECLARE_HANDLE(KVRISpecAttrAccess)

// Writes a feature's attribute values and edits its list attributes.
class KVR_PLATFORM_API KVRISpecAttrSet : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRISpecAttrSet)
public:
    virtual HRESULT SetSpecObject(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int index = 0) = 0;
    virtual KVRISpecObject_var GetSpecObject(KVRISpecAttrKey* key, int index = 0) = 0;
    virtual int GetValueCount(KVRISpecAttrKey* key) = 0;
    virtual HRESULT InsertValueBefore(KVRISpecAttrKey* key, const KVRISpecObject_var& value,
                                      int position) = 0;
    virtual HRESULT InsertValueAfter(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) = 0;
    virtual HRESULT ReplaceValueAt(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) = 0;
    virtual HRESULT RemoveValueAt(KVRISpecAttrKey* key, int position) = 0;
    virtual HRESULT RemoveValue(KVRISpecAttrKey* key, const KVRISpecObject_var& value) = 0;
    virtual HRESULT RemoveAllValues(KVRISpecAttrKey* key) = 0;
    virtual HRESULT PlaceValueAt(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) = 0;
    virtual HRESULT ClearValue(KVRISpecAttrKey* key) = 0;
    virtual int LocateValue(KVRISpecAttrKey* key, const KVRISpecObject_var& value) = 0;
    virtual HRESULT SetSpecObjectList(KVRISpecAttrKey* key, const KVRListValKVRISpecObject_var& values) = 0;
    // The whole list from a generic vector: entries that are no feature are stored null.
    virtual HRESULT SetSpecObjectVector(KVRISpecAttrKey* key, const KVRVqtBaseVector& values) = 0;
    // The held parameter's value or the real attribute's value; 0.0 when there is none.
    virtual double GetRealValue(KVRISpecAttrKey* key, int index = 0) = 0;
    // Update the parameter at `index`, else create a literal of the store's magnitude there, named
    // `name` ("" = the attribute's name).
    virtual HRESULT SetLengthValue(KVRISpecAttrKey* key, double value, int index = 0,
                                   const char* name = "") = 0;
    virtual HRESULT SetAngleValue(KVRISpecAttrKey* key, double value, int index = 0,
                                  const char* name = "") = 0;
    virtual HRESULT SetRealValue(KVRISpecAttrKey* key, double value, int index = 0,
                                 const char* name = "") = 0;
};
KVR_DECLARE_HANDLE(KVRISpecAttrSet)

KVR_INTERFACE_IID(KVRIDescendants)
KVR_INTERFACE_IID(KVRINewDescendants)

// A feature's children, in the one order of its child list, whatever aggregation list holds each.
// Positions are 1-based.
class KVR_PLATFORM_API KVRIDescendants : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIDescendants)
public:
    virtual int GetChildCount() = 0;
    // The child at `position`, AddRef'd; null outside 1..count.
    virtual KVRISpecObject* GetChildAt(int position) = 0;
    // 0 when `child` is not a child of this feature.
    virtual int GetChildPosition(KVRISpecObject* child) = 0;
    // Aggregates `child` in "_FtrList", last; an existing child is moved there, listed once. A
    // feature of another container, this feature or one of its owners is refused.
    virtual HRESULT AddChild(KVRISpecObject* child) = 0;
    // Detaches `child`; the attributes that hold it keep it.
    virtual HRESULT RemoveChild(KVRISpecObject* child) = 0;
    // Puts `child` at `position` (1..count, or count+1 for a non-child, which is aggregated first).
    virtual HRESULT PlaceChildAt(KVRISpecObject* child, int position) = 0;
    // Appends to `list` the children answering the interface named `interfaceName`, in order.
    virtual HRESULT ListChildren(const char* interfaceName, KVRListValKVRISpecObject_var& list) = 0;
};
KVR_DECLARE_HANDLE(KVRIDescendants)

class KVR_PLATFORM_API KVRINewDescendants : public KVRIDescendants {
    KVR_DECLARE_INTERFACE(KVRINewDescendants)
public:
    // The name of the aggregation list of this feature that holds `child`; E_FAIL, `name` emptied,
    // when `child` is not a child.
    virtual HRESULT GetAggregationListName(KVRISpecObject* child, KVRUnicodeString& name) = 0;
};
KVR_DECLARE_HANDLE(KVRINewDescendants)
