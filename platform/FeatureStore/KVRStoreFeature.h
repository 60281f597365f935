#pragma once
// A feature of the store: its attribute slots (declared by its late type's chain, dynamic, or
// adopted from a foreign key), the values they hold and the sub-features it aggregates.

#include "KVRAttrKey.h"
#include "KVRSchema.h"
#include "KVRStoreInterfaces.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kvr {

class Container;
class SpecFeature;
using SpecFeature_var = KVR_var<SpecFeature>;
using Container_var = KVR_var<Container>;

// One stored value: number (integers and booleans), real, string or object (null allowed).
using Value = std::variant<long long, double, std::string, KVRISpecObject_var>;

struct Slot {
    int nameId = -1; // schema::NameId of the attribute's name
    const std::string& Name() const { return schema::NameOf(nameId); }
    schema::ValueClass cls = schema::ValueClass::Numeric;
    bool list = false;
    bool aggregating = false;
    bool declared = false; // by the feature's chain; else dynamic or adopted from a foreign key
    int typeCode = 0;
    int facetCode = 0; // as the dynamic attribute was added
    // unvalued: !valued. valued: values hold the value(s). empty list: valued with no values.
    bool valued = false;
    std::vector<Value> values;
    int activity = 1;
    int activityWrites = 0;
    bool refuseWrites = false; // fault switch
    int valueWritesLeft = -1;  // fault switch: value writes still accepted (-1 no limit); removals pass
};

enum class Magnitude : int;

// Where a late type keeps its declared attributes: one slot per name of its schema chain (the
// nearest declaration wins), found by name id. Built once per late type and schema generation.
struct SlotLayout {
    std::vector<Slot> initial;   // the declared slots as a new feature has them
    std::vector<int> slotOfName; // by name id: index into `initial`, -1 when not declared
    int Find(int nameId) const
    {
        return nameId >= 0 && nameId < static_cast<int>(slotOfName.size()) ? slotOfName[nameId] : -1;
    }
};
KVR_PLATFORM_API std::shared_ptr<const SlotLayout> LayoutOf(const std::string& lateType);

// Per-feature fault switches on QueryInterface.
enum class QueryFault { None, Null, Throw };

class KVR_PLATFORM_API SpecFeature : public KVRISpecObject {
public:
    SpecFeature(Container* container, std::string lateType, std::string name);
    ~SpecFeature() override;

    // KVRBaseUnknown
    HRESULT QueryInterface(const IID& iid, void** out) override;
    using KVRBaseUnknown::QueryInterface;

    // KVRISpecObject
    KVRUnicodeString GetLateTypeName() const override { return lateType_; }
    int IsOfLateType(const char* lateType) const override;
    KVRUnicodeString GetFeatureName() const override { return name_; }
    const char* ClassName() const override { return "KVRISpecObject"; }
    KVRBaseUnknown* GetFeatureContainer() const override;
    KVRISpecObject* GetAggregatingFeature() const override;
    HRESULT AddComponent(const char* listName, KVRISpecObject* newOwner, const char* newListName) override;
    HRESULT RemoveComponent(KVRISpecObject* component, int mode) override;
    KVRISpecAttrKey* AddAttribute(const char* name, int type, int facet) override;
    KVRISpecAttrKey* AddListAttribute(const char* name, int type, int elementType, int facet) override;
    HRESULT RemoveAttribute(KVRISpecAttrKey* key) override;
    void SetUpdateFlag(int flag) override;
    HRESULT Update() override;
    KVRListValKVRBaseUnknown_var* ListPointingAttributes(const char* interfaceName, const char* attrName,
                                                         const char* facet) override;

    // Store side.
    const std::string& LateType() const { return lateType_; }
    Container* GetContainer() const { return container_; }
    SpecFeature* Owner() const { return owner_; }
    const std::string& OwnerListName() const { return ownerList_; }
    const std::vector<SpecFeature_var>& Children() const { return children_; }
    bool IsDeleted() const { return deleted_; }
    // The slot an attribute lives in: the chain's declaration of the name, else the given shape.
    // Null when the name is neither declared nor dynamic and `create` is false.
    Slot* FindSlot(const std::string& name);
    Slot* SlotFor(const std::string& name, schema::ValueClass cls, bool list, bool aggregating, bool create);
    // Declared slots first (layout order), then the dynamic ones by name.
    template <class F> void ForEachSlot(F&& f)
    {
        for (Slot& s : declared_)
            f(s);
        for (auto& [name, s] : dynamic_)
            f(s);
    }
    void ClearAllSlots();
    // Any edit of a slot's values from outside the store's own operations goes through here, so the
    // container's reference index follows it.
    template <class F> void EditSlot(Slot& s, F&& edit)
    {
        Track(s, -1);
        edit(s);
        Track(s, +1);
    }

    // Makes `owner` aggregate this feature in its list `listName`.
    void AttachTo(SpecFeature* owner, const std::string& listName);
    void Detach();
    void MarkDeleted() { deleted_ = true; }
    void ForgetContainer() { container_ = nullptr; }
    // Creation order within the container.
    std::uint64_t Serial() const { return serial_; }
    // Set on features a factory made as companions: writing them into an aggregating attribute
    // captures them like sub-features.
    bool factoryCompanion = false;
    // How often the feature was marked as unreadable by the older product generation.
    int olderGenerationMarks = 0;
    // What kind of geometrical set the feature is, as the part services report it.
    bool hybridTool = false;
    bool orderedSet = false;

    // Fault switches. Whoever sets one sets `faultsArmed` too: while it is clear, queries and key
    // lookups skip every switch at the cost of one test.
    bool faultsArmed = false;
    std::vector<std::string> keyNamesMissed;        // FindKeyByName misses these
    std::vector<std::string> refuseWritesWhenAdded; // dynamic attributes that refuse writes once added
    bool noAttrAccess = false;
    bool attrAccessThrows = false;
    bool noAttrSet = false;
    bool attrSetThrows = false;
    bool updateThrows = false;
    std::map<IID, QueryFault> queryFaults;
    // Facets a test attached: extra interfaces the feature answers.
    std::map<IID, KVRBaseUnknown_var> facets;
    // The user name KVRYwAlias stores.
    std::string userAlias;
    bool hasUserAlias = false;
    // What KVRIGraphicProperties::IsShown answers (host kit script).
    bool shown = true;

    // Slot operations behind the access and the attribute set.
    [[gnu::always_inline]] Slot* SlotForKey(KVRISpecAttrKey* key, bool create)
    {
        if (!key) return nullptr;
        const int id = AsKey(key)->nameId;
        const int i = static_cast<unsigned>(id) < slotOfNameSize_ ? slotOfName_[id] : -1;
        return i >= 0 ? &declared_[static_cast<std::size_t>(i)] : SlotByName(*AsKey(key), create);
    }
    bool HasSlot(KVRISpecAttrKey* key);
    HRESULT Kept(KVRISpecAttrKey* key, bool existed, HRESULT hr);
    HRESULT WriteSlot(Slot& s, Value&& v, int index);
    HRESULT Write(KVRISpecAttrKey* key, Value&& v, int index);
    HRESULT WriteAll(KVRISpecAttrKey* key, schema::ValueClass cls, std::vector<Value> values);
    HRESULT Insert(KVRISpecAttrKey* key, const KVRISpecObject_var& v, int at, int given);
    HRESULT RemoveAt(KVRISpecAttrKey* key, int position);
    HRESULT RemoveObject(KVRISpecAttrKey* key, const KVRBaseUnknown* identity);
    HRESULT Place(KVRISpecAttrKey* key, const KVRBaseUnknown* identity, int position);
    HRESULT Unset(KVRISpecAttrKey* key);
    HRESULT Empty(KVRISpecAttrKey* key);
    // Unset and Empty: the slot's values released through the reference index, traced as `trace`.
    HRESULT Clear(KVRISpecAttrKey* key, Slot* s, bool listStaysValued, const char* trace);
    // Defined here, as the lookup is, so the facets' count getters keep it inline.
    int Count(KVRISpecAttrKey* key)
    {
        const Slot* s = SlotForKey(key, false);
        return s && s->valued ? static_cast<int>(s->values.size()) : 0;
    }
    int Locate(KVRISpecAttrKey* key, const KVRBaseUnknown* identity);
    HRESULT StoreValue(KVRISpecAttrKey* key, Magnitude magnitude, double value, int index, const char* name);

protected:
    // Interfaces a subclass (literals, relations) adds before the dictionary is asked.
    virtual KVRBaseUnknown* FindNativeInterface(const IID& iid);

private:
    friend class Container;
    class Access;
    class Set;
    class Descendants;
    [[gnu::noinline]] HRESULT QueryOther(const IID& iid, void** out);
    Slot* SlotByName(const AttrKey& key, bool create);
    Slot* View(const std::string& name);
    Slot* Dynamic(const std::string& name, bool create);
    // Counts the object values of `s` (or one value) into the container's reference index.
    void Track(const Slot& s, int delta);
    void Track(const Value& v, int delta)
    {
        if (v.index() == 3) TrackObject(v, delta);
    }
    void TrackObject(const Value& v, int delta);
    // Removal: the index forgets what this feature holds, and the values go.
    void ReleaseReferences();
    // Removal of `target`: the references this feature holds to it read null.
    void ClearReferencesTo(const KVRBaseUnknown* target);

    Container* container_;
    std::string lateType_;
    std::string name_;
    SpecFeature* owner_ = nullptr;
    std::string ownerList_;
    std::vector<SpecFeature_var> children_;
    std::shared_ptr<const SlotLayout> layout_;
    const int* slotOfName_; // the layout's, held here for the lookup
    unsigned slotOfNameSize_;
    std::vector<Slot> declared_;          // by the layout
    std::map<std::string, Slot> dynamic_; // dynamic attributes and slots adopted from foreign keys
    // Read-only views of the aggregation lists ("_FtrList", "Component"), refreshed on each lookup.
    std::map<std::string, Slot> views_;
    bool deleted_ = false;
    std::uint64_t serial_ = 0;
    std::size_t position_ = 0;        // in the container's feature list
    std::size_t removedPosition_ = 0; // in the container's list of removed features still alive
    std::unique_ptr<Access> access_;
    std::unique_ptr<Set> set_;
    std::unique_ptr<Descendants> descendants_;
};

// Shorthand for platform code that receives an interface pointer of a store feature.
KVR_PLATFORM_API SpecFeature* AsSpecFeature(const KVRBaseUnknown* object);
// The store journals attribute writes while this is on.
KVR_PLATFORM_API void SetTraceStore(bool on);

} // namespace kvr
