// A store feature: what it answers to queries, the sub-features it aggregates and where its
// attributes live (the slot layout of its late type, its dynamic attributes, the views of its
// aggregation lists). Its values are read and written in KVRStoreValues.cpp, through the facets of
// KVRStoreFacets.cpp.

#include "KVRStoreFeature.h"
#include "KVRStoreContainer.h"
#include "KVRStoreFacets.h"
#include "KVRStoreValues.h"

#include "KVRAttrKey.h"
#include "KVRDictionary.h"
#include "KVRError.h"
#include "KVRMetaClass.h"

#include <algorithm>

KVR_DEFINE_INTERFACE(KVRISpecObject, KVRBaseUnknown)

namespace kvr {
namespace {

using schema::ValueClass;

// Value class for a caller's type code. Booleans, integers and unknown codes share Numeric; so
// does tk_list, which is why list attributes are classed by their element type.
schema::ValueClass ClassOfTypeCode(int type)
{
    switch (type) {
    case tk_double:
        return ValueClass::Real;
    case tk_string:
        return ValueClass::String;
    case tk_specobject:
        return ValueClass::Object;
    default:
        return ValueClass::Numeric;
    }
}

} // namespace

// Goes through KVRIdentity first because a facet is not itself a SpecFeature and the cast would
// fail on it. Null for null and for foreign objects; no reference is added.
SpecFeature* AsSpecFeature(const KVRBaseUnknown* object)
{
    return object ? dynamic_cast<SpecFeature*>(const_cast<KVRBaseUnknown*>(KVRIdentity(object))) : nullptr;
}

// Members are initialised in the order the class declares them, which this relies on: `lateType_`
// before LayoutOf reads it, and `layout_` before the raw table pointer taken from it. Holding
// `layout_` keeps that pointer valid after the layout cache is emptied.
SpecFeature::SpecFeature(Container* container, std::string lateType, std::string name)
    : container_(container), lateType_(std::move(lateType)), name_(std::move(name)),
      layout_(LayoutOf(lateType_)), slotOfName_(layout_->slotOfName.data()),
      slotOfNameSize_(static_cast<unsigned>(layout_->slotOfName.size())), declared_(layout_->initial),
      access_(std::make_unique<Access>(*this)), set_(std::make_unique<Set>(*this)),
      descendants_(std::make_unique<Descendants>(*this))
{
    SetLiveCategory(KVRLiveCategory::Feature);
}

SpecFeature::~SpecFeature()
{
    // Only a removed feature whose container still exists can be in the container's list of
    // removed features.
    if (container_ && deleted_) {
        auto& alive = container_->removedAlive_;
        // The test matters because `removedPosition_` is 0 until it is set. Removal moves the last
        // entry into the gap: from [A, B, C], B at 1 leaves [A, C] and C's position becomes 1.
        if (removedPosition_ < alive.size() && alive[removedPosition_] == this) {
            alive[removedPosition_] = alive.back();
            alive[removedPosition_]->removedPosition_ = removedPosition_;
            alive.pop_back();
        }
    }
    // As ClearAllSlots, without setting the slots up again for a feature that is going.
    ForEachSlot([&](const Slot& slot) { Track(slot, -1); });
    {
        // Moved into locals so that the values are released at the end of this block, while the
        // child list and the facets still exist.
        const auto values = std::move(declared_);
        const auto dynamic = std::move(dynamic_);
        const auto views = std::move(views_);
    }
    // Others may still hold a child, and its `owner_` is a plain pointer: left set,
    // GetAggregatingFeature would count up a destroyed feature.
    for (auto& child : children_)
        child->owner_ = nullptr;
    children_.clear();
}

// Overrides return the pointer uncounted; QueryOther adds the reference.
KVRBaseUnknown* SpecFeature::FindNativeInterface(const IID&) { return nullptr; }

HRESULT SpecFeature::QueryInterface(const IID& iid, void** out)
{
    // Attribute access is what nearly every query asks for: answered before anything else is set up.
    if (out && !faultsArmed && iid == IID_KVRISpecAttrAccess) {
        // Counted on the feature, which owns the facet through a unique_ptr.
        CountUp();
        *out = static_cast<KVRBaseUnknown*>(access_.get());
        return S_OK;
    }
    return QueryOther(iid, out);
}

// The order decides who answers: faults, the built-in interfaces, a subclass, attached facets,
// then the dictionary. An attached facet can therefore stand in for a dictionary extension but not
// for a built-in interface.
HRESULT SpecFeature::QueryOther(const IID& iid, void** out)
{
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (faultsArmed) {
        // QueryFault::None falls through and the query is answered as usual.
        if (const auto fault = queryFaults.find(iid); fault != queryFaults.end()) {
            if (fault->second == QueryFault::Null) return E_NOINTERFACE;
            if (fault->second == QueryFault::Throw)
                KVRError::Throw(new KVRError("KVRISpecObject", "QueryInterfaceFault"), __FILE__, __LINE__);
        }
    }
    KVRBaseUnknown* found = nullptr;
    if (iid == IID_KVRBaseUnknown || iid == IID_KVRISpecObject) {
        found = this;
    } else if (iid == IID_KVRISpecAttrAccess) {
        // With a valid `out`, this branch is reached only while `faultsArmed` is set; otherwise
        // QueryInterface has already answered.
        if (attrAccessThrows) KVRError::Throw(new KVRError("KVRISpecObject", "NoAccess"), __FILE__, __LINE__);
        if (!noAttrAccess) found = access_.get();
    } else if (iid == IID_KVRISpecAttrSet) {
        if (attrSetThrows) KVRError::Throw(new KVRError("KVRISpecObject", "NoAttrSet"), __FILE__, __LINE__);
        if (!noAttrSet) found = set_.get();
    } else if (iid == IID_KVRIDescendants || iid == IID_KVRINewDescendants) {
        found = static_cast<KVRINewDescendants*>(descendants_.get());
    } else if (KVRBaseUnknown* native = FindNativeInterface(iid)) {
        found = native;
    } else if (const auto facet = facets.find(iid); facet != facets.end()) {
        // An attached null facet ends in E_NOINTERFACE below, without asking the dictionary.
        found = facet->second.get();
    } else {
        // DictionaryCreate fills `out` and gives the result itself, so the AddRef below is not run
        // for it.
        return DictionaryCreate(this, schema::Chain(lateType_), iid, out);
    }
    if (!found) return E_NOINTERFACE;
    found->AddRef();
    *out = found;
    return S_OK;
}

// The implicit root is left out, so asking for it gives 0 although it may be in the chain.
int SpecFeature::IsOfLateType(const char* lateType) const
{
    if (!lateType) return 0;
    for (const auto& lt : schema::Chain(lateType_))
        if (lt == lateType && lt != KVRImplicitRootLateType) return 1;
    return 0;
}

KVRBaseUnknown* SpecFeature::GetFeatureContainer() const
{
    if (container_) container_->AddRef();
    return container_;
}

KVRISpecObject* SpecFeature::GetAggregatingFeature() const
{
    if (owner_) owner_->AddRef();
    return owner_;
}

// Moves this feature itself, not a component of it. `listName` is only journaled, and refused
// calls are journaled too.
HRESULT SpecFeature::AddComponent(const char* listName, KVRISpecObject* newOwner, const char* newListName)
{
    JournalRecord({"KVRISpecObject::AddComponent",
                   this,
                   false,
                   {listName ? listName : "", newListName ? newListName : ""}});
    SpecFeature* owner = AsSpecFeature(newOwner);
    if (!owner || owner == this) return E_FAIL;
    // Refuses a cycle, in which the counted child references would never be released. If A owns B
    // and B owns C, moving A under C walks C, B, A and fails.
    for (const SpecFeature* a = owner; a; a = a->owner_)
        if (a == this) return E_FAIL;
    AttachTo(owner, newListName && *newListName ? newListName : "_FtrList");
    return S_OK;
}

HRESULT SpecFeature::RemoveComponent(KVRISpecObject* component, int)
{
    SpecFeature* child = AsSpecFeature(component);
    if (!child || child->owner_ != this) return E_FAIL;
    // Detach drops the owner's reference, perhaps the last one, and the child is still compared
    // with the slots below.
    SpecFeature_var keep(child);
    child->Detach();
    ForEachSlot([&](Slot& slot) {
        // Plain references to the child stay; only attributes that aggregate let go of it.
        if (!slot.aggregating) return;
        if (!slot.list) {
            if (!slot.values.empty() && ObjectIdentity(slot.values.front()) == child)
                EditSlot(slot, [](Slot& s) {
                    s.values.clear();
                    s.valued = false;
                });
            return;
        }
        // Every occurrence goes: [X, child, Y, child] becomes [X, Y]. `valued` is untouched, so a
        // list that runs empty stays valued, unlike the single attribute above.
        EditSlot(slot, [&](Slot& s) {
            std::erase_if(s.values, [&](const Value& v) { return ObjectIdentity(v) == child; });
        });
    });
    return S_OK;
}

// An existing attribute wins, declared or dynamic: `type` and `facet` are then ignored and the key
// describes the slot as it is.
KVRISpecAttrKey* SpecFeature::AddAttribute(const char* name, int type, int facet)
{
    if (!name || !*name) return nullptr;
    Slot* s = FindSlot(name);
    if (!s) {
        s = Dynamic(name, true);
        s->cls = ClassOfTypeCode(type);
        s->typeCode = type;
        s->facetCode = facet;
    }
    return MakeKey(lateType_, s->Name(), s->cls, s->list, s->aggregating);
}

KVRISpecAttrKey* SpecFeature::AddListAttribute(const char* name, int type, int elementType, int facet)
{
    if (!name || !*name) return nullptr;
    Slot* s = FindSlot(name);
    if (!s) {
        s = Dynamic(name, true);
        // The element type sets the value class, the list code is only recorded: tk_list with
        // tk_specobject gives an Object slot whose `typeCode` is 25.
        s->cls = ClassOfTypeCode(elementType);
        s->list = true;
        s->typeCode = type;
        s->facetCode = facet;
    }
    return MakeKey(lateType_, s->Name(), s->cls, s->list, s->aggregating);
}

// Finds the attribute by the key's name among the dynamic ones only; declared attributes and
// aggregation lists give E_FAIL.
HRESULT SpecFeature::RemoveAttribute(KVRISpecAttrKey* key)
{
    if (!key) return E_FAIL;
    const auto it = dynamic_.find(AsKey(key)->name);
    if (it == dynamic_.end()) return E_FAIL;
    Track(it->second, -1);
    // Taken out before the erase, so the values are released on return, when the map no longer has
    // the entry.
    auto removed = std::move(it->second);
    dynamic_.erase(it);
    return S_OK;
}

// Only journals the flag; no state changes.
void SpecFeature::SetUpdateFlag(int flag)
{
    JournalRecord({"KVRISpecObject::SetUpdateFlag", this, false, {std::to_string(flag)}});
}

HRESULT SpecFeature::Update()
{
    // Journaled before the possible throw, so a failed update is recorded as well.
    JournalRecord({"KVRISpecObject::Update", this, false, {}});
    if (updateThrows) KVRError::Throw(new KVRError("KVRISpecObject", "UpdateError"), __FILE__, __LINE__);
    return S_OK;
}

// Rebuilds the list from `children_`, in child order. With A and C in "_FtrList" and B in
// "Component", the view of "_FtrList" is [A, C]. It is valued even when empty, and ForEachSlot
// does not visit it, so its entries stay out of the reference index.
Slot* SpecFeature::View(const std::string& name)
{
    Slot& view = views_[name];
    view.nameId = schema::NameId(name);
    view.cls = ValueClass::Object;
    view.list = true;
    view.declared = true;
    view.valued = true;
    view.refuseWrites = true; // moves go through AddComponent, never through the list
    view.values.clear();
    for (const auto& child : children_)
        if (child->ownerList_ == name) view.values.emplace_back(KVRISpecObject_var(child.get()));
    return &view;
}

// A new slot has the default shape, a single unvalued number; the caller that creates it must set
// the rest. Map entries don't move, so the pointer survives later additions.
Slot* SpecFeature::Dynamic(const std::string& name, bool create)
{
    if (const auto it = dynamic_.find(name); it != dynamic_.end()) return &it->second;
    if (!create) return nullptr;
    Slot& s = dynamic_[name];
    s.nameId = schema::NameId(name);
    // Read once, on creation: later changes to the switch don't reach existing slots.
    s.refuseWrites = std::find(refuseWritesWhenAdded.begin(), refuseWritesWhenAdded.end(), name) !=
                     refuseWritesWhenAdded.end();
    return &s;
}

Slot* SpecFeature::FindSlot(const std::string& name)
{
    if (IsAggregationListName(name)) return View(name);
    // Find accepts any id; a negative one or one past the table gives -1.
    if (const int i = layout_->Find(schema::FindNameId(name)); i >= 0)
        return &declared_[static_cast<std::size_t>(i)];
    return Dynamic(name, false);
}

// The slower half of SlotForKey, which has already tried the declared slots. Aggregation lists
// come here because LayoutOf leaves them out.
Slot* SpecFeature::SlotByName(const AttrKey& key, bool create)
{
    if (key.aggregationList) return View(key.name);
    if (Slot* s = Dynamic(key.name, false)) return s;
    if (!create) return nullptr;
    // A key of another late type is adopted as a dynamic slot with the key's shape.
    Slot* s = Dynamic(key.name, true);
    s->cls = key.cls;
    s->list = key.list;
    s->aggregating = key.aggregating;
    return s;
}

// The shape arguments count only for a new slot; an existing one keeps its own.
Slot* SpecFeature::SlotFor(const std::string& name, schema::ValueClass cls, bool list, bool aggregating,
                           bool create)
{
    if (Slot* s = FindSlot(name)) return s;
    if (!create) return nullptr;
    Slot* s = Dynamic(name, true);
    s->cls = cls;
    s->list = list;
    s->aggregating = aggregating;
    return s;
}

void SpecFeature::ClearAllSlots()
{
    // The index must be told while the values are still in place.
    ForEachSlot([&](const Slot& s) { Track(s, -1); });
    // Declared slots start over as a new feature has them; values go only after the slots are
    // consistent again, since releasing one may reach back into this feature.
    auto old = std::move(declared_);
    // This also resets activities and write limits, and invalidates pointers to declared slots.
    // Dynamic attributes disappear altogether.
    declared_ = layout_->initial;
    auto oldDynamic = std::move(dynamic_);
    auto oldViews = std::move(views_);
    dynamic_.clear();
    views_.clear();
    old.clear();
    oldDynamic.clear();
    oldViews.clear();
}

// Does not look for cycles; the caller must, as AddComponent does. Attaching again to the same
// owner moves the feature to the end of its children.
void SpecFeature::AttachTo(SpecFeature* owner, const std::string& listName)
{
    // Detach may drop the last other reference.
    SpecFeature_var keep(this);
    Detach();
    if (!owner) return;
    // Listed before `owner_` is set: if this throws, the feature is simply without an owner.
    owner->children_.push_back(keep);
    owner_ = owner;
    ownerList_ = listName;
}

// Leaves attributes that hold the feature alone; RemoveComponent clears those. The feature may be
// destroyed on return unless the caller holds a reference.
void SpecFeature::Detach()
{
    SpecFeature* owner = owner_;
    if (!owner) return;
    SpecFeature_var keep(this);
    owner_ = nullptr;
    ownerList_.clear();
    std::erase_if(owner->children_, [&](const SpecFeature_var& c) { return c.get() == this; });
}

std::shared_ptr<const SlotLayout> LayoutOf(const std::string& lateType)
{
    static auto* layouts = new std::unordered_map<std::string, std::shared_ptr<const SlotLayout>>();
    static unsigned generation = 0;
    if (generation != schema::Generation()) {
        layouts->clear(); // features keep the layout they were made with
        generation = schema::Generation();
    }
    auto& layout = (*layouts)[lateType];
    if (layout) return layout;
    auto built = std::make_shared<SlotLayout>();
    // Most derived first: the nearest declaration of a name wins, as FindAttr has it.
    for (const auto& lt : schema::Chain(lateType)) {
        // A late type without a declaration adds no slots.
        const schema::LateTypeDecl* d = schema::FindLateType(lt);
        if (!d) continue;
        for (const auto& a : d->attrs) {
            if (IsAggregationListName(a.name)) continue;
            const int id = schema::NameId(a.name);
            // A more derived type has placed the name already. If it declares Length and its base
            // Length and Width, the slots are Length 0 and Width 1.
            if (built->Find(id) >= 0) continue;
            // With a table of 3, id 7 grows it to 8 and the new entries read -1.
            if (id >= static_cast<int>(built->slotOfName.size()))
                built->slotOfName.resize(static_cast<std::size_t>(id) + 1, -1);
            // Must come before the slot is appended, as the current size is the new slot's index.
            built->slotOfName[static_cast<std::size_t>(id)] = static_cast<int>(built->initial.size());
            Slot& s = built->initial.emplace_back();
            s.nameId = id;
            s.cls = schema::ValueClassOf(a.cls);
            s.list = a.list;
            s.aggregating = a.cls == schema::AttrClass::Sub;
            s.declared = true;
            s.activity = a.initialActivity;
        }
    }
    // Cached only when complete: if building throws, the entry stays null and the next call builds
    // again.
    layout = std::move(built);
    return layout;
}

} // namespace kvr
