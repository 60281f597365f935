#include "KVRStoreObjects.h"
#include "KVRFacet.h"

#include "KVRAttrKey.h"
#include "KVRDictionary.h"
#include "KVRError.h"
#include "KVRIKpvParm.h"
#include "KVRLiteral.h"
#include "KVRMetaClass.h"
#include "KVRVqtBaseVector.h"

#include <algorithm>

KVR_DEFINE_INTERFACE(KVRISpecObject, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRISpecAttrAccess, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRISpecAttrSet, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIDescendants, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRINewDescendants, KVRIDescendants)

namespace kvr {
namespace {

using schema::ValueClass;

bool g_traceStore = false;

void Record(const SpecFeature& f, const Slot& s, const char* op)
{
    JournalRecord({"store.write", &f, false, {s.Name(), op}});
}

inline void Trace(const SpecFeature& f, const Slot& s, const char* op)
{
    if (g_traceStore) [[unlikely]]
        Record(f, s, op);
}

ValueClass ClassOf(const Value& v)
{
    switch (v.index()) {
    case 0:
        return ValueClass::Numeric;
    case 1:
        return ValueClass::Real;
    case 2:
        return ValueClass::String;
    default:
        return ValueClass::Object;
    }
}

const KVRBaseUnknown* ObjectIdentity(const Value& v)
{
    const auto* obj = std::get_if<KVRISpecObject_var>(&v);
    return obj ? KVRIdentity(obj->get()) : nullptr;
}

// The value a read at `index` sees, or null: single attributes ignore the index; lists take 1..n.
const Value* ReadAt(const Slot* s, int index)
{
    if (!s || !s->valued || s->values.empty()) return nullptr;
    if (!s->list) return &s->values.front();
    if (index < 1 || index > static_cast<int>(s->values.size())) return nullptr;
    return &s->values[static_cast<std::size_t>(index - 1)];
}

long long ReadNumber(const Slot* s, int index)
{
    const Value* v = ReadAt(s, index);
    const auto* n = v ? std::get_if<long long>(v) : nullptr;
    return n ? *n : 0;
}

KVRISpecObject_var ReadObject(const Slot* s, int index)
{
    const Value* v = ReadAt(s, index);
    const auto* o = v ? std::get_if<KVRISpecObject_var>(v) : nullptr;
    return o ? *o : KVRISpecObject_var();
}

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

bool IsCapturable(const SpecFeature* owner, const SpecFeature* obj)
{
    if (!obj || obj == owner || obj->Owner()) return false;
    for (const SpecFeature* a = owner; a; a = a->Owner())
        if (a == obj) return false; // an ancestor cannot become its own descendant
    const schema::LateTypeDecl* decl = schema::FindLateType(obj->LateType());
    return obj->factoryCompanion || (decl && decl->kind == schema::LateTypeKind::SubFeature);
}

} // namespace

void SetTraceStore(bool on) { g_traceStore = on; }

SpecFeature* AsSpecFeature(const KVRBaseUnknown* object)
{
    return object ? dynamic_cast<SpecFeature*>(const_cast<KVRBaseUnknown*>(KVRIdentity(object))) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Writing slots: one place for class checks, index rules and aggregation.

namespace {

// Where a value goes in a list of n entries: 0 and n + 1 append, 1..n replace; -1 refuses.
int WritePosition(const Slot& s, int index)
{
    const int n = static_cast<int>(s.values.size());
    if (index == 0 || index == n + 1) return n + 1;
    if (index >= 1 && index <= n) return index;
    return -1;
}

bool AcceptsClass(Slot& s, ValueClass vc)
{
    if (s.cls == vc) return true;
    if (s.declared || s.valued) return false;
    s.cls = vc; // a dynamic attribute takes the class of its first write
    return true;
}

bool SameIdentity(const Value& v, const KVRBaseUnknown* identity)
{
    return v.index() == 3 && ObjectIdentity(v) == identity;
}

void Capture(SpecFeature& owner, const Slot& s, const Value& v)
{
    if (!s.aggregating) return;
    SpecFeature* obj = AsSpecFeature(ObjectIdentity(v));
    if (IsCapturable(&owner, obj)) obj->AttachTo(&owner, "_FtrList");
}

} // namespace

class SpecFeature::Access final : public KVRFacet<KVRISpecAttrAccess, SpecFeature> {
public:
    explicit Access(SpecFeature& f) : KVRFacet(f), f_(f) {}

    KVRISpecAttrKey* FindKeyByName(const char* name) override
    {
        if (!name) return nullptr;
        if (std::find(f_.keyNamesMissed.begin(), f_.keyNamesMissed.end(), name) != f_.keyNamesMissed.end())
            return nullptr;
        const Slot* s = f_.FindSlot(name);
        return s ? MakeKey(f_.lateType_, s->Name(), s->cls, s->list, s->aggregating) : nullptr;
    }
    KVRBoolean IsValuated(KVRISpecAttrKey* key) override
    {
        const Slot* s = Find(key);
        return s && s->valued ? TRUE : FALSE;
    }
    HRESULT UnsetValue(KVRISpecAttrKey* key) override { return f_.Unset(key); }
    HRESULT ClearValues(KVRISpecAttrKey* key) override { return f_.Empty(key); }
    int GetAttrActivity(KVRISpecAttrKey* key) override
    {
        const Slot* s = Find(key);
        return s ? s->activity : 0;
    }
    HRESULT SetAttrActivity(KVRISpecAttrKey* key, int flag) override
    {
        Slot* s = f_.SlotForKey(key, true);
        if (!s) return E_FAIL;
        s->activity = flag;
        ++s->activityWrites;
        Trace(f_, *s, "activity");
        return S_OK;
    }
    HRESULT SetReal(KVRISpecAttrKey* key, double value, int index) override
    {
        return f_.Write(key, value, index);
    }
    HRESULT SetInteger(KVRISpecAttrKey* key, int value, int index) override
    {
        return f_.Write(key, static_cast<long long>(value), index);
    }
    HRESULT SetBooleanByName(const char* name, KVRBoolean value, int index) override
    {
        Slot* s = name ? f_.FindSlot(name) : nullptr;
        if (!s) return E_FAIL;
        return f_.WriteSlot(*s, static_cast<long long>(value != 0), index);
    }
    HRESULT SetBoolean(KVRISpecAttrKey* key, KVRBoolean value, int index) override
    {
        return f_.Write(key, static_cast<long long>(value != 0), index);
    }
    HRESULT SetString(KVRISpecAttrKey* key, const KVRUnicodeString& value, int index) override
    {
        return f_.Write(key, value.str(), index);
    }
    double GetReal(KVRISpecAttrKey* key, int index) override
    {
        const Value* v = ReadAt(Find(key), index);
        const auto* d = v ? std::get_if<double>(v) : nullptr;
        return d ? *d : 0.0;
    }
    int GetInteger(KVRISpecAttrKey* key, int index) override
    {
        return static_cast<int>(ReadNumber(Find(key), index));
    }
    KVRBoolean GetBooleanByName(const char* name, int index) override
    {
        return name && ReadNumber(f_.FindSlot(name), index) != 0 ? TRUE : FALSE;
    }
    KVRBoolean GetBoolean(KVRISpecAttrKey* key, int index) override
    {
        return ReadNumber(Find(key), index) != 0 ? TRUE : FALSE;
    }
    KVRUnicodeString GetString(KVRISpecAttrKey* key, int index) override
    {
        const Value* v = ReadAt(Find(key), index);
        const auto* str = v ? std::get_if<std::string>(v) : nullptr;
        return str ? KVRUnicodeString(*str) : KVRUnicodeString();
    }
    KVRISpecObject* GetSpecObject(KVRISpecAttrKey* key, int index) override
    {
        return ReadObject(Find(key), index).Detach();
    }
    HRESULT SetSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value, int index, int, int) override
    {
        return f_.Write(key, KVRISpecObject_var(value), index);
    }
    KVRISpecObject* GetSpecObjectByName(const char* name, int index) override
    {
        return name ? ReadObject(f_.FindSlot(name), index).Detach() : nullptr;
    }
    int GetValueCount(KVRISpecAttrKey* key) override { return f_.Count(key); }
    KVRListValKVRBaseUnknown_var* GetSpecObjectList(KVRISpecAttrKey* key, int) override
    {
        const Slot* s = Find(key);
        if (!s || !s->valued) return nullptr;
        auto* list = new KVRListValKVRBaseUnknown_var();
        for (const Value& v : s->values) {
            const auto* o = std::get_if<KVRISpecObject_var>(&v);
            list->Append(o ? KVRBaseUnknown_var(o->get()) : KVRBaseUnknown_var());
        }
        return list;
    }
    KVRListValKVRBaseUnknown_var* GetSpecObjectListAs(KVRISpecAttrKey* key, const IID& iid) override
    {
        const Slot* s = Find(key);
        if (!s || !s->valued) return nullptr;
        auto* list = new KVRListValKVRBaseUnknown_var();
        for (const Value& v : s->values) {
            const auto* o = std::get_if<KVRISpecObject_var>(&v);
            if (!o || !*o) continue;
            void* p = nullptr;
            if (SUCCEEDED((*o)->QueryInterface(iid, &p)) && p)
                list->Append(KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(p)));
        }
        return list;
    }
    KVRRawCollint* GetIntegerList(KVRISpecAttrKey* key) override
    {
        const Slot* s = Find(key);
        if (!s || !s->valued) return nullptr;
        auto* list = new KVRRawCollint();
        for (const Value& v : s->values) {
            const auto* n = std::get_if<long long>(&v);
            list->Append(n ? static_cast<int>(*n) : 0);
        }
        return list;
    }
    HRESULT SetIntegerList(KVRISpecAttrKey* key, const KVRRawCollint* values) override
    {
        if (!values) return E_FAIL;
        std::vector<Value> all;
        for (int v : *values)
            all.emplace_back(static_cast<long long>(v));
        return f_.WriteAll(key, ValueClass::Numeric, std::move(all));
    }
    KVRListValKVRUnicodeString* GetStringList(KVRISpecAttrKey* key) override
    {
        const Slot* s = Find(key);
        if (!s || !s->valued) return nullptr;
        auto* list = new KVRListValKVRUnicodeString();
        for (const Value& v : s->values) {
            const auto* str = std::get_if<std::string>(&v);
            list->Append(str ? KVRUnicodeString(*str) : KVRUnicodeString());
        }
        return list;
    }
    HRESULT SetStringList(KVRISpecAttrKey* key, const KVRListValKVRUnicodeString* values) override
    {
        if (!values) return E_FAIL;
        std::vector<Value> all;
        for (const auto& v : *values)
            all.emplace_back(v.str());
        return f_.WriteAll(key, ValueClass::String, std::move(all));
    }
    int LocateSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value) override
    {
        return f_.Locate(key, KVRIdentity(value));
    }
    HRESULT RemoveSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value) override
    {
        return f_.RemoveObject(key, KVRIdentity(value));
    }

private:
    const Slot* Find(KVRISpecAttrKey* key) { return f_.SlotForKey(key, false); }
    SpecFeature& f_;
};

class SpecFeature::Set final : public KVRFacet<KVRISpecAttrSet, SpecFeature> {
public:
    explicit Set(SpecFeature& f) : KVRFacet(f), f_(f) {}

    HRESULT SetSpecObject(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int index) override
    {
        return f_.Write(key, value, index);
    }
    KVRISpecObject_var GetSpecObject(KVRISpecAttrKey* key, int index) override
    {
        return ReadObject(f_.SlotForKey(key, false), index);
    }
    int GetValueCount(KVRISpecAttrKey* key) override { return f_.Count(key); }
    HRESULT InsertValueBefore(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) override
    {
        return f_.Insert(key, value, position, position);
    }
    HRESULT InsertValueAfter(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) override
    {
        // After 0..n lands at position + 1; after n + 1 appends, as every write past the end does.
        // Past n + 1 is refused on a list before position + 1 could overflow.
        const int n = f_.Count(key);
        const int at = position == n + 1 ? position : position > n ? 0 : position + 1;
        return f_.Insert(key, value, at, position);
    }
    HRESULT ReplaceValueAt(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) override
    {
        // 0 would append on a list; a single attribute ignores the position.
        const Slot* s = f_.SlotForKey(key, false);
        if (position < 1 && (s ? s->list : key && AsKey(key)->list)) return E_FAIL;
        return f_.Write(key, value, position);
    }
    HRESULT RemoveValueAt(KVRISpecAttrKey* key, int position) override { return f_.RemoveAt(key, position); }
    HRESULT RemoveValue(KVRISpecAttrKey* key, const KVRISpecObject_var& value) override
    {
        return f_.RemoveObject(key, KVRIdentity(value.get()));
    }
    HRESULT RemoveAllValues(KVRISpecAttrKey* key) override { return f_.Empty(key); }
    HRESULT PlaceValueAt(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position) override
    {
        return f_.Place(key, KVRIdentity(value.get()), position);
    }
    HRESULT ClearValue(KVRISpecAttrKey* key) override { return f_.Unset(key); }
    int LocateValue(KVRISpecAttrKey* key, const KVRISpecObject_var& value) override
    {
        return f_.Locate(key, KVRIdentity(value.get()));
    }
    HRESULT SetSpecObjectList(KVRISpecAttrKey* key, const KVRListValKVRISpecObject_var& values) override
    {
        std::vector<Value> all;
        for (const auto& v : values)
            all.emplace_back(v);
        return f_.WriteAll(key, ValueClass::Object, std::move(all));
    }
    HRESULT SetSpecObjectVector(KVRISpecAttrKey* key, const KVRVqtBaseVector& values) override
    {
        // Only a list takes a vector, whatever its size: a single attribute refuses even one entry.
        const Slot* s = f_.SlotForKey(key, false);
        if (!key || !(s ? s->list : AsKey(key)->list)) return E_FAIL;
        std::vector<Value> all;
        all.reserve(static_cast<std::size_t>(values.Size()));
        for (int i = 1; i <= values.Size(); ++i)
            all.emplace_back(KVRISpecObject_var(values[i]));
        return f_.WriteAll(key, ValueClass::Object, std::move(all));
    }
    double GetRealValue(KVRISpecAttrKey* key, int index) override
    {
        const Value* v = ReadAt(f_.SlotForKey(key, false), index);
        if (!v) return 0.0;
        if (const auto* d = std::get_if<double>(v)) return *d;
        const auto* o = std::get_if<KVRISpecObject_var>(v);
        const KVRIKpvParm_var parm(o ? o->get() : nullptr);
        const KVRIParmValue_var value = parm ? parm->GetValueObject() : KVRIParmValue_var();
        return value ? value->ToReal() : 0.0;
    }
    HRESULT SetLengthValue(KVRISpecAttrKey* key, double value, int index, const char* name) override
    {
        return f_.StoreValue(key, Magnitude::Length, value, index, name);
    }
    HRESULT SetAngleValue(KVRISpecAttrKey* key, double value, int index, const char* name) override
    {
        return f_.StoreValue(key, Magnitude::Angle, value, index, name);
    }
    HRESULT SetRealValue(KVRISpecAttrKey* key, double value, int index, const char* name) override
    {
        return f_.StoreValue(key, Magnitude::Real, value, index, name);
    }

private:
    SpecFeature& f_;
};

class SpecFeature::Descendants final : public KVRFacet<KVRINewDescendants, SpecFeature> {
public:
    explicit Descendants(SpecFeature& f) : KVRFacet(f), f_(f) {}

    int GetChildCount() override { return static_cast<int>(f_.children_.size()); }
    KVRISpecObject* GetChildAt(int position) override
    {
        if (position < 1 || position > GetChildCount()) return nullptr;
        SpecFeature* child = f_.children_[static_cast<std::size_t>(position - 1)].get();
        child->AddRef();
        return child;
    }
    int GetChildPosition(KVRISpecObject* child) override
    {
        const SpecFeature* c = AsSpecFeature(child);
        const auto& all = f_.children_;
        const auto at =
            std::find_if(all.begin(), all.end(), [&](const SpecFeature_var& e) { return e.get() == c; });
        return c && at != all.end() ? static_cast<int>(at - all.begin()) + 1 : 0;
    }
    HRESULT AddChild(KVRISpecObject* child) override
    {
        SpecFeature* c = Adoptable(child);
        if (!c) return E_FAIL;
        c->AttachTo(&f_, "_FtrList");
        return S_OK;
    }
    HRESULT RemoveChild(KVRISpecObject* child) override
    {
        SpecFeature* c = AsSpecFeature(child);
        if (!c || c->owner_ != &f_) return E_FAIL;
        c->Detach();
        return S_OK;
    }
    HRESULT PlaceChildAt(KVRISpecObject* child, int position) override
    {
        SpecFeature* c = AsSpecFeature(child);
        const bool listed = c && c->owner_ == &f_;
        if (position < 1 || position > GetChildCount() + (listed ? 0 : 1)) return E_FAIL;
        if (!listed) {
            if (!Adoptable(child)) return E_FAIL;
            c->AttachTo(&f_, "_FtrList");
        }
        auto& all = f_.children_;
        const auto from = all.begin() + (GetChildPosition(child) - 1);
        const auto to = all.begin() + (position - 1);
        if (from < to)
            std::rotate(from, from + 1, to + 1);
        else
            std::rotate(to, from, from + 1);
        return S_OK;
    }
    HRESULT ListChildren(const char* interfaceName, KVRListValKVRISpecObject_var& list) override
    {
        if (!interfaceName) return E_FAIL;
        const IID iid = KVRMakeGUID(interfaceName);
        // A copy: a query may run code that edits the child list.
        const std::vector<SpecFeature_var> all = f_.children_;
        for (const SpecFeature_var& child : all) {
            void* p = nullptr;
            if (FAILED(child->QueryInterface(iid, &p)) || !p) continue;
            static_cast<KVRBaseUnknown*>(p)->Release();
            list.Append(KVRISpecObject_var(child.get()));
        }
        return S_OK;
    }
    HRESULT GetAggregationListName(KVRISpecObject* child, KVRUnicodeString& name) override
    {
        const SpecFeature* c = AsSpecFeature(child);
        const bool listed = c && c->owner_ == &f_;
        name = listed ? KVRUnicodeString(c->ownerList_) : KVRUnicodeString();
        return listed ? S_OK : E_FAIL;
    }

private:
    // A store feature of the same container that is neither this feature nor one of its owners.
    SpecFeature* Adoptable(KVRISpecObject* child) const
    {
        SpecFeature* c = AsSpecFeature(child);
        if (!c || c->container_ != f_.container_ || c->deleted_) return nullptr;
        for (const SpecFeature* a = &f_; a; a = a->owner_)
            if (a == c) return nullptr;
        return c;
    }

    SpecFeature& f_;
};

// ---------------------------------------------------------------------------------------------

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
    if (container_ && deleted_) {
        auto& alive = container_->removedAlive_;
        if (removedPosition_ < alive.size() && alive[removedPosition_] == this) {
            alive[removedPosition_] = alive.back();
            alive[removedPosition_]->removedPosition_ = removedPosition_;
            alive.pop_back();
        }
    }
    // As ClearAllSlots, without setting the slots up again for a feature that is going.
    ForEachSlot([&](const Slot& slot) { Track(slot, -1); });
    {
        const auto values = std::move(declared_);
        const auto dynamic = std::move(dynamic_);
        const auto views = std::move(views_);
    }
    for (auto& child : children_)
        child->owner_ = nullptr;
    children_.clear();
}

KVRBaseUnknown* SpecFeature::FindNativeInterface(const IID&) { return nullptr; }

HRESULT SpecFeature::QueryInterface(const IID& iid, void** out)
{
    // Attribute access is what nearly every query asks for: answered before anything else is set up.
    if (out && !faultsArmed && iid == IID_KVRISpecAttrAccess) {
        CountUp();
        *out = static_cast<KVRBaseUnknown*>(access_.get());
        return S_OK;
    }
    return QueryOther(iid, out);
}

HRESULT SpecFeature::QueryOther(const IID& iid, void** out)
{
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (faultsArmed) {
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
        found = facet->second.get();
    } else {
        return DictionaryCreate(this, schema::Chain(lateType_), iid, out);
    }
    if (!found) return E_NOINTERFACE;
    found->AddRef();
    *out = found;
    return S_OK;
}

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

HRESULT SpecFeature::AddComponent(const char* listName, KVRISpecObject* newOwner, const char* newListName)
{
    JournalRecord({"KVRISpecObject::AddComponent",
                   this,
                   false,
                   {listName ? listName : "", newListName ? newListName : ""}});
    SpecFeature* owner = AsSpecFeature(newOwner);
    if (!owner || owner == this) return E_FAIL;
    for (const SpecFeature* a = owner; a; a = a->owner_)
        if (a == this) return E_FAIL;
    AttachTo(owner, newListName && *newListName ? newListName : "_FtrList");
    return S_OK;
}

HRESULT SpecFeature::RemoveComponent(KVRISpecObject* component, int)
{
    SpecFeature* child = AsSpecFeature(component);
    if (!child || child->owner_ != this) return E_FAIL;
    SpecFeature_var keep(child);
    child->Detach();
    ForEachSlot([&](Slot& slot) {
        if (!slot.aggregating) return;
        if (!slot.list) {
            if (!slot.values.empty() && ObjectIdentity(slot.values.front()) == child)
                EditSlot(slot, [](Slot& s) {
                    s.values.clear();
                    s.valued = false;
                });
            return;
        }
        EditSlot(slot, [&](Slot& s) {
            std::erase_if(s.values, [&](const Value& v) { return ObjectIdentity(v) == child; });
        });
    });
    return S_OK;
}

KVRISpecAttrKey* SpecFeature::AddAttribute(const char* name, int type, int)
{
    if (!name || !*name) return nullptr;
    Slot* s = FindSlot(name);
    if (!s) {
        s = Dynamic(name, true);
        s->cls = ClassOfTypeCode(type);
        s->typeCode = type;
    }
    return MakeKey(lateType_, s->Name(), s->cls, s->list, s->aggregating);
}

KVRISpecAttrKey* SpecFeature::AddListAttribute(const char* name, int type, int elementType, int)
{
    if (!name || !*name) return nullptr;
    Slot* s = FindSlot(name);
    if (!s) {
        s = Dynamic(name, true);
        s->cls = ClassOfTypeCode(elementType);
        s->list = true;
        s->typeCode = type;
    }
    return MakeKey(lateType_, s->Name(), s->cls, s->list, s->aggregating);
}

HRESULT SpecFeature::RemoveAttribute(KVRISpecAttrKey* key)
{
    if (!key) return E_FAIL;
    const auto it = dynamic_.find(AsKey(key)->name);
    if (it == dynamic_.end()) return E_FAIL;
    Track(it->second, -1);
    auto removed = std::move(it->second);
    dynamic_.erase(it);
    return S_OK;
}

void SpecFeature::SetUpdateFlag(int flag)
{
    JournalRecord({"KVRISpecObject::SetUpdateFlag", this, false, {std::to_string(flag)}});
}

HRESULT SpecFeature::Update()
{
    JournalRecord({"KVRISpecObject::Update", this, false, {}});
    if (updateThrows) KVRError::Throw(new KVRError("KVRISpecObject", "UpdateError"), __FILE__, __LINE__);
    return S_OK;
}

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

Slot* SpecFeature::Dynamic(const std::string& name, bool create)
{
    if (const auto it = dynamic_.find(name); it != dynamic_.end()) return &it->second;
    if (!create) return nullptr;
    Slot& s = dynamic_[name];
    s.nameId = schema::NameId(name);
    return &s;
}

Slot* SpecFeature::FindSlot(const std::string& name)
{
    if (IsAggregationListName(name)) return View(name);
    if (const int i = layout_->Find(schema::FindNameId(name)); i >= 0)
        return &declared_[static_cast<std::size_t>(i)];
    return Dynamic(name, false);
}

Slot* SpecFeature::SlotByName(const AttrKey& key, bool create)
{
    if (key.aggregationList) return View(key.name);
    if (Slot* s = Dynamic(key.name, false)) return s;
    if (!create) return nullptr;
    Slot* s = Dynamic(key.name, true);
    s->cls = key.cls;
    s->list = key.list;
    s->aggregating = key.aggregating;
    return s;
}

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
    ForEachSlot([&](const Slot& s) { Track(s, -1); });
    // Declared slots start over as a new feature has them; values go only after the slots are
    // consistent again, since releasing one may reach back into this feature.
    auto old = std::move(declared_);
    declared_ = layout_->initial;
    auto oldDynamic = std::move(dynamic_);
    auto oldViews = std::move(views_);
    dynamic_.clear();
    views_.clear();
    old.clear();
    oldDynamic.clear();
    oldViews.clear();
}

void SpecFeature::TrackObject(const Value& v, int delta)
{
    if (!container_ || deleted_) return;
    if (const KVRBaseUnknown* target = ObjectIdentity(v)) container_->Track(target, this, delta);
}

void SpecFeature::Track(const Slot& s, int delta)
{
    if (!container_ || deleted_) return;
    for (const Value& v : s.values)
        Track(v, delta);
}

void SpecFeature::ReleaseReferences()
{
    ForEachSlot([&](Slot& slot) {
        if (std::none_of(slot.values.begin(), slot.values.end(),
                         [](const Value& v) { return v.index() == 3; }))
            return;
        Track(slot, -1);
        auto old = std::move(slot.values);
        slot.values.clear();
        slot.valued = slot.list && slot.valued; // a list stays valued, and empty, as one cleared does
    });
}

void SpecFeature::ClearReferencesTo(const KVRBaseUnknown* target)
{
    ForEachSlot([&](Slot& slot) {
        if (!slot.valued) return;
        if (!slot.list) {
            if (!slot.values.empty() && SameIdentity(slot.values.front(), target)) {
                Track(slot, -1);
                auto old = std::move(slot.values);
                slot.values.clear();
                slot.valued = false;
            }
            return;
        }
        // Entries become null instead of going, so parallel lists keep their positions.
        for (auto& v : slot.values)
            if (SameIdentity(v, target)) {
                Track(v, -1);
                v = KVRISpecObject_var();
            }
    });
}

void SpecFeature::AttachTo(SpecFeature* owner, const std::string& listName)
{
    SpecFeature_var keep(this);
    Detach();
    if (!owner) return;
    owner->children_.push_back(keep);
    owner_ = owner;
    ownerList_ = listName;
}

void SpecFeature::Detach()
{
    SpecFeature* owner = owner_;
    if (!owner) return;
    SpecFeature_var keep(this);
    owner_ = nullptr;
    ownerList_.clear();
    std::erase_if(owner->children_, [&](const SpecFeature_var& c) { return c.get() == this; });
}

// --- slot operations shared by the two facets ---

HRESULT SpecFeature::WriteSlot(Slot& s, Value&& v, int index)
{
    if (s.refuseWrites || s.valueWritesLeft == 0 || !AcceptsClass(s, ClassOf(v))) return E_FAIL;
    Value* at = nullptr;
    if (!s.list) {
        if (s.values.size() == 1) {
            at = &s.values.front();
        } else {
            EditSlot(s, [](Slot& e) { e.values.resize(1); });
            at = &s.values.front();
        }
    } else {
        const int pos = WritePosition(s, index);
        if (pos < 0) return E_FAIL;
        if (pos > static_cast<int>(s.values.size()))
            at = &s.values.emplace_back();
        else
            at = &s.values[static_cast<std::size_t>(pos - 1)];
    }
    if (at->index() == 0 && v.index() == 0) {
        *std::get_if<long long>(at) = *std::get_if<long long>(&v); // the common integer write
    } else {
        Track(*at, -1);
        *at = std::move(v);
        Track(*at, +1);
    }
    s.valued = true;
    if (s.aggregating) Capture(*this, s, *at);
    Trace(*this, s, "set");
    if (s.valueWritesLeft > 0) --s.valueWritesLeft;
    return S_OK;
}

bool SpecFeature::HasSlot(KVRISpecAttrKey* key) { return SlotForKey(key, false) != nullptr; }

// A refused write through a key the feature neither declares nor holds leaves no empty attribute
// behind: "refused" means no change. Only a dynamic slot can have been made for the write.
HRESULT SpecFeature::Kept(KVRISpecAttrKey* key, bool existed, HRESULT hr)
{
    if (FAILED(hr) && !existed && key) dynamic_.erase(AsKey(key)->name);
    return hr;
}

HRESULT SpecFeature::Write(KVRISpecAttrKey* key, Value&& v, int index)
{
    if (Slot* s = SlotForKey(key, false)) return WriteSlot(*s, std::move(v), index);
    Slot* s = SlotForKey(key, true);
    return Kept(key, false, s ? WriteSlot(*s, std::move(v), index) : E_FAIL);
}

HRESULT SpecFeature::WriteAll(KVRISpecAttrKey* key, schema::ValueClass cls, std::vector<Value> values)
{
    const bool existed = HasSlot(key);
    Slot* s = SlotForKey(key, true);
    if (!s || s->refuseWrites || !AcceptsClass(*s, cls)) return Kept(key, existed, E_FAIL);
    if (!s->list && values.size() > 1) return Kept(key, existed, E_FAIL);
    std::vector<Value> old;
    EditSlot(*s, [&](Slot& e) {
        old = std::move(e.values);
        e.values = std::move(values);
        e.valued = e.list || !e.values.empty();
    });
    for (const Value& v : s->values)
        Capture(*this, *s, v);
    Trace(*this, *s, "set list");
    return S_OK;
}

HRESULT SpecFeature::Insert(KVRISpecAttrKey* key, const KVRISpecObject_var& v, int at, int given)
{
    const bool existed = HasSlot(key);
    Slot* s = SlotForKey(key, true);
    if (!s) return E_FAIL;
    if (!s->list) return Kept(key, existed, WriteSlot(*s, v, 0));
    const int n = static_cast<int>(s->values.size());
    if (given < 0 || at < 1 || at > n + 1) return Kept(key, existed, E_FAIL);
    if (s->refuseWrites || !AcceptsClass(*s, ValueClass::Object)) return Kept(key, existed, E_FAIL);
    const Value& inserted = *s->values.insert(s->values.begin() + (at - 1), Value(v));
    Track(inserted, +1);
    s->valued = true;
    Capture(*this, *s, inserted);
    Trace(*this, *s, "insert");
    return S_OK;
}

HRESULT SpecFeature::RemoveAt(KVRISpecAttrKey* key, int position)
{
    Slot* s = SlotForKey(key, false);
    if (!s || !s->valued || s->refuseWrites) return E_FAIL;
    if (!s->list) return E_FAIL;
    if (position < 1 || position > static_cast<int>(s->values.size())) return E_FAIL;
    const auto it = s->values.begin() + (position - 1);
    Track(*it, -1);
    Value old = std::move(*it);
    s->values.erase(it);
    Trace(*this, *s, "remove");
    return S_OK;
}

HRESULT SpecFeature::RemoveObject(KVRISpecAttrKey* key, const KVRBaseUnknown* identity)
{
    Slot* s = SlotForKey(key, false);
    if (!s || !s->valued || s->refuseWrites) return E_FAIL;
    const auto it = std::find_if(s->values.begin(), s->values.end(),
                                 [&](const Value& v) { return SameIdentity(v, identity); });
    if (it == s->values.end()) return E_FAIL;
    Track(*it, -1);
    Value old = std::move(*it);
    s->values.erase(it);
    if (!s->list) s->valued = false;
    Trace(*this, *s, "remove");
    return S_OK;
}

HRESULT SpecFeature::Place(KVRISpecAttrKey* key, const KVRBaseUnknown* identity, int position)
{
    Slot* s = SlotForKey(key, false);
    if (!s || !s->list || s->refuseWrites) return E_FAIL;
    const int n = static_cast<int>(s->values.size());
    if (position < 1 || position > n) return E_FAIL;
    const auto it = std::find_if(s->values.begin(), s->values.end(),
                                 [&](const Value& v) { return SameIdentity(v, identity); });
    if (it == s->values.end()) return E_FAIL;
    Value moved = std::move(*it);
    s->values.erase(it);
    s->values.insert(s->values.begin() + (position - 1), std::move(moved));
    Trace(*this, *s, "place");
    return S_OK;
}

HRESULT SpecFeature::Unset(KVRISpecAttrKey* key)
{
    Slot* s = SlotForKey(key, false);
    if (!key) return E_FAIL;
    if (!s) return S_OK;
    if (s->refuseWrites) return E_FAIL;
    std::vector<Value> old;
    EditSlot(*s, [&](Slot& e) {
        old = std::move(e.values);
        e.values.clear();
        e.valued = false;
    });
    Trace(*this, *s, "unset");
    return S_OK;
}

HRESULT SpecFeature::Empty(KVRISpecAttrKey* key)
{
    Slot* s = SlotForKey(key, key && AsKey(key)->list);
    if (!key) return E_FAIL;
    if (!s) return S_OK;
    if (s->refuseWrites) return E_FAIL;
    std::vector<Value> old;
    EditSlot(*s, [&](Slot& e) {
        old = std::move(e.values);
        e.values.clear();
        e.valued = e.list; // a list emptied is still valued; a single attribute goes unvalued
    });
    Trace(*this, *s, "clear");
    return S_OK;
}

int SpecFeature::Count(KVRISpecAttrKey* key)
{
    const Slot* s = SlotForKey(key, false);
    return s && s->valued ? static_cast<int>(s->values.size()) : 0;
}

int SpecFeature::Locate(KVRISpecAttrKey* key, const KVRBaseUnknown* identity)
{
    const Slot* s = SlotForKey(key, false);
    if (!s || !s->valued) return 0;
    for (std::size_t i = 0; i < s->values.size(); ++i)
        if (SameIdentity(s->values[i], identity)) return static_cast<int>(i + 1);
    return 0;
}

HRESULT SpecFeature::StoreValue(KVRISpecAttrKey* key, Magnitude magnitude, double value, int index,
                                const char* name)
{
    const bool existed = HasSlot(key);
    Slot* s = SlotForKey(key, true);
    if (!s || s->refuseWrites) return Kept(key, existed, E_FAIL);
    if (s->cls == ValueClass::Real) return Kept(key, existed, WriteSlot(*s, value, index));
    // A parameter already there takes the value, for every holder that shares it.
    if (!s->list || (index >= 1 && index <= static_cast<int>(s->values.size()))) {
        const KVRIKpvParm_var parm(ReadObject(s, s->list ? index : 0).get());
        if (parm) return parm->SetValue(value);
    }
    if (WritePosition(*s, s->list ? index : 0) < 0) return Kept(key, existed, E_FAIL);
    // Refuse before making the literal, so a refused store leaves no stray literal in the container.
    if (!AcceptsClass(*s, ValueClass::Object)) return Kept(key, existed, E_FAIL);
    const std::string literalName = name && *name ? name : s->Name();
    SpecFeature_var literal = MakeLiteral(container_, magnitude, value, literalName);
    if (!literal) return Kept(key, existed, E_FAIL);
    return Kept(key, existed, WriteSlot(*s, KVRISpecObject_var(literal.get()), index));
}

// ---------------------------------------------------------------------------------------------

namespace {
std::vector<std::pair<IID, ContainerServiceMaker>>& ServiceMakers()
{
    static auto* makers = new std::vector<std::pair<IID, ContainerServiceMaker>>();
    return *makers;
}
} // namespace

void RegisterContainerService(const IID& iid, ContainerServiceMaker maker)
{
    ServiceMakers().emplace_back(iid, maker);
}

Container::Container()
{
    SetLiveCategory(KVRLiveCategory::Container);
    for (const auto& [iid, maker] : ServiceMakers())
        if (KVRBaseUnknown* service = maker(this)) services_[iid] = KVRBaseUnknown_var::Adopt(service);
}

Container::~Container()
{
    // Attributes first: features referring to each other must not keep each other alive.
    for (auto& f : features_)
        if (f) f->ClearAllSlots();
    for (auto& f : features_) {
        if (!f) continue;
        f->Detach();
        f->ForgetContainer();
    }
    features_.clear();
    // Removed features still held elsewhere let go of whatever was written into them since.
    std::vector<SpecFeature_var> removed(removedAlive_.begin(), removedAlive_.end());
    for (auto& f : removed)
        f->ClearAllSlots();
    for (auto& f : removed)
        f->ForgetContainer();
    removedAlive_.clear();
    removed.clear();
    inbound_.clear();
    for (auto& [iid, service] : services_)
        if (auto* bound = dynamic_cast<ContainerBound*>(service.get())) bound->container = nullptr;
    services_.clear();
}

HRESULT Container::QueryInterface(const IID& iid, void** out)
{
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (iid == IID_KVRBaseUnknown) {
        AddRef();
        *out = static_cast<KVRBaseUnknown*>(this);
        return S_OK;
    }
    const auto it = services_.find(iid);
    if (it == services_.end()) return E_NOINTERFACE;
    if (servicesArmed)
        if (const auto off = serviceOff.find(iid); off != serviceOff.end() && off->second)
            return E_NOINTERFACE;
    return it->second->QueryInterface(iid, out);
}

std::string Container::NextName(const std::string& lateType)
{
    return lateType + "." + std::to_string(++counters_[lateType]);
}

SpecFeature_var Container::CreateFeature(const std::string& lateType, const std::string& name)
{
    if (!schema::FindLateType(lateType)) return {};
    return Adopt(new SpecFeature(this, lateType, name.empty() ? NextName(lateType) : name));
}

SpecFeature_var Container::Adopt(SpecFeature* feature)
{
    if (!feature) return {};
    auto handle = SpecFeature_var::Adopt(feature);
    feature->serial_ = ++serials_;
    feature->position_ = features_.size();
    features_.push_back(handle);
    return handle;
}

const std::vector<SpecFeature_var>& Container::Features() const
{
    if (removed_) Compact();
    return features_;
}

void Container::Compact() const
{
    std::erase_if(features_, [](const SpecFeature_var& f) { return !f; });
    for (std::size_t i = 0; i < features_.size(); ++i)
        features_[i]->position_ = i;
    removed_ = 0;
}

void Container::Track(const KVRBaseUnknown* target, SpecFeature* holder, int delta)
{
    auto& holders = inbound_[target];
    const auto it =
        std::find_if(holders.begin(), holders.end(), [&](const auto& h) { return h.first == holder; });
    if (it == holders.end()) {
        if (delta > 0) holders.emplace_back(holder, delta);
    } else if ((it->second += delta) <= 0) {
        *it = holders.back();
        holders.pop_back();
    }
    if (holders.empty()) inbound_.erase(target);
}

void Container::Remove(SpecFeature* feature)
{
    if (!feature || feature->IsDeleted() || feature->GetContainer() != this) return;
    SpecFeature_var keep(feature);
    // What the removed feature holds goes with it, so nothing it refers to outlives the container.
    feature->ReleaseReferences();
    feature->MarkDeleted();
    feature->removedPosition_ = removedAlive_.size();
    removedAlive_.push_back(feature);
    for (const auto& child : std::vector<SpecFeature_var>(feature->Children()))
        Remove(child.get());
    feature->Detach();
    if (const auto it = inbound_.find(feature); it != inbound_.end()) {
        std::vector<SpecFeature_var> holders;
        for (const auto& [holder, count] : it->second)
            holders.emplace_back(holder);
        for (const auto& holder : holders)
            holder->ClearReferencesTo(feature);
    }
    if (feature->position_ < features_.size() && features_[feature->position_].get() == feature) {
        features_[feature->position_] = nullptr;
        ++removed_;
        // The last made is the likeliest to go (a literal nothing kept): its entry just goes.
        while (!features_.empty() && !features_.back()) {
            features_.pop_back();
            --removed_;
        }
        if (removed_ > features_.size() / 2) Compact();
    }
}

bool Container::IsReferenced(const KVRBaseUnknown* target) const
{
    const KVRBaseUnknown* identity = KVRIdentity(target);
    const auto it = inbound_.find(identity);
    if (it == inbound_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& h) { return h.first != identity && h.second > 0; });
}

std::string Container::CheckIndex() const
{
    std::map<std::pair<const KVRBaseUnknown*, const SpecFeature*>, int> scanned;
    for (const auto& f : features_) {
        if (!f) continue;
        f->ForEachSlot([&](const Slot& s) {
            for (const Value& v : s.values)
                if (const KVRBaseUnknown* target = v.index() == 3 ? ObjectIdentity(v) : nullptr)
                    ++scanned[{target, f.get()}];
        });
    }
    std::map<std::pair<const KVRBaseUnknown*, const SpecFeature*>, int> indexed;
    for (const auto& [target, holders] : inbound_)
        for (const auto& [holder, count] : holders)
            indexed[{target, holder}] += count;
    if (scanned == indexed) return {};
    std::string why;
    for (const auto& [pair, count] : scanned)
        if (indexed[pair] != count)
            why += pair.second->GetFeatureName().str() + " holds " + std::to_string(count) + ", indexed " +
                   std::to_string(indexed[pair]) + "; ";
    for (const auto& [pair, count] : indexed)
        if (!scanned.count(pair))
            why += "indexed " + std::to_string(count) + " from " + pair.second->GetFeatureName().str() +
                   " that holds none; ";
    return why.empty() ? "index and scan differ" : why;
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
        const schema::LateTypeDecl* d = schema::FindLateType(lt);
        if (!d) continue;
        for (const auto& a : d->attrs) {
            if (IsAggregationListName(a.name)) continue;
            const int id = schema::NameId(a.name);
            if (built->Find(id) >= 0) continue;
            if (id >= static_cast<int>(built->slotOfName.size()))
                built->slotOfName.resize(static_cast<std::size_t>(id) + 1, -1);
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
    layout = std::move(built);
    return layout;
}

} // namespace kvr
