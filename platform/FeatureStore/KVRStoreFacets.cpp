// The facets a store feature answers with: attribute access, the attribute set and its children.
// They keep no state of their own; each call goes to the feature's slot operations.

#include "KVRStoreFacets.h"
#include "KVRStoreContainer.h"
#include "KVRStoreValues.h"

#include "KVRAttrKey.h"
#include "KVRIKpvParm.h"
#include "KVRLiteral.h"
#include "KVRMetaClass.h"
#include "KVRVqtBaseVector.h"

#include <algorithm>

KVR_DEFINE_INTERFACE(KVRISpecAttrAccess, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRISpecAttrSet, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIDescendants, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRINewDescendants, KVRIDescendants)

namespace kvr {
namespace {
using schema::ValueClass;
} // namespace

KVRISpecAttrKey* SpecFeature::Access::FindKeyByName(const char* name)
{
    if (!name) return nullptr;
    // A name listed in keyNamesMissed gets no key even when the feature has a slot of that name,
    // so this test has to come before the lookup.
    if (std::find(f_.keyNamesMissed.begin(), f_.keyNamesMissed.end(), name) != f_.keyNamesMissed.end())
        return nullptr;
    const Slot* s = f_.FindSlot(name);
    return s ? MakeKey(f_.lateType_, s->Name(), s->cls, s->list, s->aggregating) : nullptr;
}

KVRBoolean SpecFeature::Access::IsValuated(KVRISpecAttrKey* key)
{
    const Slot* s = Find(key);
    // A missing slot and a slot that was never valued both read as FALSE; callers cannot tell them
    // apart here.
    return s && s->valued ? TRUE : FALSE;
}

HRESULT SpecFeature::Access::UnsetValue(KVRISpecAttrKey* key) { return f_.Unset(key); }

HRESULT SpecFeature::Access::ClearValues(KVRISpecAttrKey* key) { return f_.Empty(key); }

int SpecFeature::Access::GetAttrActivity(KVRISpecAttrKey* key)
{
    const Slot* s = Find(key);
    return s ? s->activity : 0;
}

HRESULT SpecFeature::Access::SetAttrActivity(KVRISpecAttrKey* key, int flag)
{
    Slot* s = f_.SlotForKey(key, true);
    if (!s) return E_FAIL;
    s->activity = flag;
    // Counts calls, not changes: setting the flag it already has still adds one.
    ++s->activityWrites;
    Trace(f_, *s, "activity");
    return S_OK;
}

HRESULT SpecFeature::Access::SetReal(KVRISpecAttrKey* key, double value, int index)
{
    return f_.Write(key, value, index);
}

HRESULT SpecFeature::Access::SetInteger(KVRISpecAttrKey* key, int value, int index)
{
    // Widened to long long because that is the integer type GetIntegerList looks for in a stored
    // value.
    return f_.Write(key, static_cast<long long>(value), index);
}

HRESULT SpecFeature::Access::SetBooleanByName(const char* name, KVRBoolean value, int index)
{
    Slot* s = name ? f_.FindSlot(name) : nullptr;
    if (!s) return E_FAIL;
    // Any non-zero value is stored as 1, so 5 and 1 leave the same value behind.
    return f_.WriteSlot(*s, static_cast<long long>(value != 0), index);
}

HRESULT SpecFeature::Access::SetBoolean(KVRISpecAttrKey* key, KVRBoolean value, int index)
{
    return f_.Write(key, static_cast<long long>(value != 0), index);
}

HRESULT SpecFeature::Access::SetString(KVRISpecAttrKey* key, const KVRUnicodeString& value, int index)
{
    return f_.Write(key, value.str(), index);
}

double SpecFeature::Access::GetReal(KVRISpecAttrKey* key, int index)
{
    const Value* v = ReadAt(Find(key), index);
    // Only a value stored as a plain double is read. A feature that carries a number gives 0.0
    // here, where Set::GetRealValue looks inside it.
    const auto* d = v ? std::get_if<double>(v) : nullptr;
    return d ? *d : 0.0;
}

int SpecFeature::Access::GetInteger(KVRISpecAttrKey* key, int index)
{
    return static_cast<int>(ReadNumber(Find(key), index));
}

KVRBoolean SpecFeature::Access::GetBooleanByName(const char* name, int index)
{
    return name && ReadNumber(f_.FindSlot(name), index) != 0 ? TRUE : FALSE;
}

KVRBoolean SpecFeature::Access::GetBoolean(KVRISpecAttrKey* key, int index)
{
    return ReadNumber(Find(key), index) != 0 ? TRUE : FALSE;
}

KVRUnicodeString SpecFeature::Access::GetString(KVRISpecAttrKey* key, int index)
{
    const Value* v = ReadAt(Find(key), index);
    const auto* str = v ? std::get_if<std::string>(v) : nullptr;
    return str ? KVRUnicodeString(*str) : KVRUnicodeString();
}

KVRISpecObject* SpecFeature::Access::GetSpecObject(KVRISpecAttrKey* key, int index)
{
    // Detach passes the handle's reference on to the caller, who has to release it. Without it the
    // temporary handle would drop that reference on return.
    return ReadObject(Find(key), index).Detach();
}

HRESULT SpecFeature::Access::SetSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value, int index, int, int)
{
    return f_.Write(key, KVRISpecObject_var(value), index);
}

KVRISpecObject* SpecFeature::Access::GetSpecObjectByName(const char* name, int index)
{
    return name ? ReadObject(f_.FindSlot(name), index).Detach() : nullptr;
}

int SpecFeature::Access::GetValueCount(KVRISpecAttrKey* key) { return f_.Count(key); }

KVRListValKVRBaseUnknown_var* SpecFeature::Access::GetSpecObjectList(KVRISpecAttrKey* key, int)
{
    const Slot* s = Find(key);
    // Null means unvalued, while a valued attribute with no entries gives an empty list. The
    // caller owns the list, as KVRSpecObjectListIterator does through its unique_ptr.
    if (!s || !s->valued) return nullptr;
    auto* list = new KVRListValKVRBaseUnknown_var();
    for (const Value& v : s->values) {
        const auto* o = std::get_if<KVRISpecObject_var>(&v);
        // A value that is no feature still takes a place as a null entry, so list positions match
        // attribute positions: feature, number, feature gives a list of three with null at 2.
        list->Append(o ? KVRBaseUnknown_var(o->get()) : KVRBaseUnknown_var());
    }
    return list;
}

KVRListValKVRBaseUnknown_var* SpecFeature::Access::GetSpecObjectListAs(KVRISpecAttrKey* key, const IID& iid)
{
    const Slot* s = Find(key);
    if (!s || !s->valued) return nullptr;
    auto* list = new KVRListValKVRBaseUnknown_var();
    for (const Value& v : s->values) {
        const auto* o = std::get_if<KVRISpecObject_var>(&v);
        // Unlike GetSpecObjectList, entries that are null or do not answer the interface are left
        // out, so positions in this list need not match those of the attribute.
        if (!o || !*o) continue;
        void* p = nullptr;
        // QueryInterface has already added a reference; Adopt takes it over instead of adding a
        // second one.
        if (SUCCEEDED((*o)->QueryInterface(iid, &p)) && p)
            list->Append(KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(p)));
    }
    return list;
}

KVRListValKVRBaseUnknown_var* SpecFeature::Access::ListReferencingObjects(const IID& iid,
                                                                          KVRISpecAttrKey* key)
{
    // Made before any check, so the caller gets a list in every case, an empty one for a feature
    // outside a container.
    auto* list = new KVRListValKVRBaseUnknown_var();
    const Container* container = f_.GetContainer();
    if (!container) return list;
    // The container's reference index is keyed by identity, so the lookup needs the identity
    // pointer rather than the address of the feature.
    const KVRBaseUnknown* target = KVRIdentity(&f_);
    // Holders are collected first and queried afterwards, because ForEachHolder walks the live
    // index and must not see it edited.
    std::vector<SpecFeature*> holders;
    container->ForEachHolder(target, [&](SpecFeature& holder) {
        if (!key) {
            holders.push_back(&holder);
            return;
        }
        const Slot* s = holder.SlotForKey(key, false);
        // The index tells that a holder refers to this feature, but not through which attribute,
        // so with a key given the values of that attribute are searched as well.
        if (s && std::any_of(s->values.begin(), s->values.end(),
                             [&](const Value& v) { return SameIdentity(v, target); }))
            holders.push_back(&holder);
    });
    // The index has no useful order. Serials rise with each feature the container takes in, so
    // sorting by them gives creation order and a repeatable result.
    std::sort(holders.begin(), holders.end(),
              [](const SpecFeature* a, const SpecFeature* b) { return a->Serial() < b->Serial(); });
    for (SpecFeature* holder : holders) {
        void* p = nullptr;
        if (SUCCEEDED(holder->QueryInterface(iid, &p)) && p)
            list->Append(KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(p)));
    }
    return list;
}

KVRRawCollint* SpecFeature::Access::GetIntegerList(KVRISpecAttrKey* key)
{
    const Slot* s = Find(key);
    if (!s || !s->valued) return nullptr;
    auto* list = new KVRRawCollint();
    for (const Value& v : s->values) {
        const auto* n = std::get_if<long long>(&v);
        // A value that is no integer becomes 0 rather than being skipped, which keeps the
        // positions aligned with the attribute.
        list->Append(n ? static_cast<int>(*n) : 0);
    }
    return list;
}

HRESULT SpecFeature::Access::SetIntegerList(KVRISpecAttrKey* key, const KVRRawCollint* values)
{
    // A null pointer is an error, but an empty list is not: it goes on to WriteAll as an empty set
    // of values.
    if (!values) return E_FAIL;
    std::vector<Value> all;
    for (int v : *values)
        all.emplace_back(static_cast<long long>(v));
    return f_.WriteAll(key, ValueClass::Numeric, std::move(all));
}

KVRListValKVRUnicodeString* SpecFeature::Access::GetStringList(KVRISpecAttrKey* key)
{
    const Slot* s = Find(key);
    if (!s || !s->valued) return nullptr;
    auto* list = new KVRListValKVRUnicodeString();
    for (const Value& v : s->values) {
        const auto* str = std::get_if<std::string>(&v);
        // Holds the place of a value that is no string with an empty string, as GetIntegerList
        // does with 0.
        list->Append(str ? KVRUnicodeString(*str) : KVRUnicodeString());
    }
    return list;
}

HRESULT SpecFeature::Access::SetStringList(KVRISpecAttrKey* key, const KVRListValKVRUnicodeString* values)
{
    if (!values) return E_FAIL;
    std::vector<Value> all;
    for (const auto& v : *values)
        all.emplace_back(v.str());
    return f_.WriteAll(key, ValueClass::String, std::move(all));
}

int SpecFeature::Access::LocateSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value)
{
    return f_.Locate(key, KVRIdentity(value));
}

HRESULT SpecFeature::Access::RemoveSpecObject(KVRISpecAttrKey* key, KVRISpecObject* value)
{
    return f_.RemoveObject(key, KVRIdentity(value));
}

HRESULT SpecFeature::Set::SetSpecObject(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int index)
{
    return f_.Write(key, value, index);
}

KVRISpecObject_var SpecFeature::Set::GetSpecObject(KVRISpecAttrKey* key, int index)
{
    // Returned as a handle that keeps its own reference, so there is no Detach here and the caller
    // has nothing to release by hand, unlike Access::GetSpecObject.
    return ReadObject(f_.SlotForKey(key, false), index);
}

int SpecFeature::Set::GetValueCount(KVRISpecAttrKey* key) { return f_.Count(key); }

HRESULT SpecFeature::Set::InsertValueBefore(KVRISpecAttrKey* key, const KVRISpecObject_var& value,
                                            int position)
{
    // Going in before a position means taking that position, so landing place and given position
    // are the same number; InsertValueAfter has to work the first one out.
    return f_.Insert(key, value, position, position);
}

HRESULT SpecFeature::Set::InsertValueAfter(KVRISpecAttrKey* key, const KVRISpecObject_var& value,
                                           int position)
{
    // After 0..n lands at position + 1; after n + 1 appends, as every write past the end does.
    // Past n + 1 is refused on a list before position + 1 could overflow.
    const int n = f_.Count(key);
    // With 3 values, 0 gives 1, 2 gives 3, 3 gives 4 and 4 stays 4, while 5 gives 0. On an empty
    // attribute both 0 and 1 give 1.
    const int at = position == n + 1 ? position : position > n ? 0 : position + 1;
    return f_.Insert(key, value, at, position);
}

HRESULT SpecFeature::Set::ReplaceValueAt(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position)
{
    // 0 would append on a list; a single attribute ignores the position.
    const Slot* s = f_.SlotForKey(key, false);
    // Where the feature has no slot for the key yet, the key's own list flag decides. A null key
    // skips this test and is left to Write.
    if (position < 1 && (s ? s->list : key && AsKey(key)->list)) return E_FAIL;
    return f_.Write(key, value, position);
}

HRESULT SpecFeature::Set::RemoveValueAt(KVRISpecAttrKey* key, int position)
{
    return f_.RemoveAt(key, position);
}

HRESULT SpecFeature::Set::RemoveValue(KVRISpecAttrKey* key, const KVRISpecObject_var& value)
{
    return f_.RemoveObject(key, KVRIdentity(value.get()));
}

HRESULT SpecFeature::Set::RemoveAllValues(KVRISpecAttrKey* key) { return f_.Empty(key); }

HRESULT SpecFeature::Set::PlaceValueAt(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position)
{
    return f_.Place(key, KVRIdentity(value.get()), position);
}

HRESULT SpecFeature::Set::ClearValue(KVRISpecAttrKey* key) { return f_.Unset(key); }

int SpecFeature::Set::LocateValue(KVRISpecAttrKey* key, const KVRISpecObject_var& value)
{
    return f_.Locate(key, KVRIdentity(value.get()));
}

HRESULT SpecFeature::Set::SetSpecObjectList(KVRISpecAttrKey* key, const KVRListValKVRISpecObject_var& values)
{
    std::vector<Value> all;
    for (const auto& v : values)
        all.emplace_back(v);
    return f_.WriteAll(key, ValueClass::Object, std::move(all));
}

HRESULT SpecFeature::Set::SetSpecObjectVector(KVRISpecAttrKey* key, const KVRVqtBaseVector& values)
{
    // Only a list takes a vector, whatever its size: a single attribute refuses even one entry.
    const Slot* s = f_.SlotForKey(key, false);
    // The null test must come first, since without a slot the key itself is read for its list
    // flag.
    if (!key || !(s ? s->list : AsKey(key)->list)) return E_FAIL;
    std::vector<Value> all;
    all.reserve(static_cast<std::size_t>(values.Size()));
    // The vector counts from 1, so the last entry is at Size() and index 0 is not used.
    for (int i = 1; i <= values.Size(); ++i)
        all.emplace_back(KVRISpecObject_var(values[i]));
    return f_.WriteAll(key, ValueClass::Object, std::move(all));
}

double SpecFeature::Set::GetRealValue(KVRISpecAttrKey* key, int index)
{
    // Reads a number stored in either of two ways: as a plain double, or inside a feature that
    // answers KVRIKpvParm, whose value object is converted. If a link of that chain is missing,
    // the result is 0.0, which looks the same as a stored zero.
    const Value* v = ReadAt(f_.SlotForKey(key, false), index);
    if (!v) return 0.0;
    if (const auto* d = std::get_if<double>(v)) return *d;
    const auto* o = std::get_if<KVRISpecObject_var>(v);
    const KVRIKpvParm_var parm(o ? o->get() : nullptr);
    const KVRIParmValue_var value = parm ? parm->GetValueObject() : KVRIParmValue_var();
    return value ? value->ToReal() : 0.0;
}

// The length, angle and real setters differ only in the magnitude they hand to StoreValue; a
// change to how values are stored belongs there.
HRESULT SpecFeature::Set::SetLengthValue(KVRISpecAttrKey* key, double value, int index, const char* name)
{
    return f_.StoreValue(key, Magnitude::Length, value, index, name);
}

HRESULT SpecFeature::Set::SetAngleValue(KVRISpecAttrKey* key, double value, int index, const char* name)
{
    return f_.StoreValue(key, Magnitude::Angle, value, index, name);
}

HRESULT SpecFeature::Set::SetRealValue(KVRISpecAttrKey* key, double value, int index, const char* name)
{
    return f_.StoreValue(key, Magnitude::Real, value, index, name);
}

int SpecFeature::Descendants::GetChildCount() { return static_cast<int>(f_.children_.size()); }

KVRISpecObject* SpecFeature::Descendants::GetChildAt(int position)
{
    // Positions count from 1: with two children, 1 and 2 are valid, and 0 and 3 give null.
    if (position < 1 || position > GetChildCount()) return nullptr;
    SpecFeature* child = f_.children_[static_cast<std::size_t>(position - 1)].get();
    // The child list keeps its own reference, so the caller gets one more and must release it.
    child->AddRef();
    return child;
}

int SpecFeature::Descendants::GetChildPosition(KVRISpecObject* child)
{
    const SpecFeature* c = AsSpecFeature(child);
    const auto& all = f_.children_;
    const auto at =
        std::find_if(all.begin(), all.end(), [&](const SpecFeature_var& e) { return e.get() == c; });
    // Gives 0 for a feature that is not a child, which is free to mean that because positions
    // start at 1. Testing c keeps a null argument from counting as found.
    return c && at != all.end() ? static_cast<int>(at - all.begin()) + 1 : 0;
}

HRESULT SpecFeature::Descendants::AddChild(KVRISpecObject* child)
{
    SpecFeature* c = Adoptable(child);
    if (!c) return E_FAIL;
    c->AttachTo(&f_, "_FtrList");
    return S_OK;
}

HRESULT SpecFeature::Descendants::RemoveChild(KVRISpecObject* child)
{
    SpecFeature* c = AsSpecFeature(child);
    // Only the actual owner may let go of a child; otherwise one parent could detach another
    // parent's sub-feature.
    if (!c || c->owner_ != &f_) return E_FAIL;
    c->Detach();
    return S_OK;
}

HRESULT SpecFeature::Descendants::PlaceChildAt(KVRISpecObject* child, int position)
{
    SpecFeature* c = AsSpecFeature(child);
    const bool listed = c && c->owner_ == &f_;
    // A feature already listed can only move among the existing places, while a new one may also
    // go right after the last. With 3 children that allows 1 to 3 for a listed child and 1 to 4
    // for a new one. Tested before attaching, so a refused position changes nothing.
    if (position < 1 || position > GetChildCount() + (listed ? 0 : 1)) return E_FAIL;
    if (!listed) {
        if (!Adoptable(child)) return E_FAIL;
        c->AttachTo(&f_, "_FtrList");
    }
    auto& all = f_.children_;
    // Both iterators are taken after AttachTo, because growing the child vector may invalidate
    // earlier ones.
    const auto from = all.begin() + (GetChildPosition(child) - 1);
    const auto to = all.begin() + (position - 1);
    // Rotating only the stretch between the two places keeps the other children in order. From A B
    // C D, moving B to 4 gives A C D B, and moving D to 2 gives A D B C. When both places are the
    // same, the second branch rotates by nothing.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    return S_OK;
}

HRESULT SpecFeature::Descendants::ListChildren(const char* interfaceName, KVRListValKVRISpecObject_var& list)
{
    if (!interfaceName) return E_FAIL;
    // The interface is chosen by name at run time; the name has to be spelled exactly as it was
    // when its IID was made.
    const IID iid = KVRMakeGUID(interfaceName);
    // A copy: a query may run code that edits the child list.
    const std::vector<SpecFeature_var> all = f_.children_;
    for (const SpecFeature_var& child : all) {
        void* p = nullptr;
        if (FAILED(child->QueryInterface(iid, &p)) || !p) continue;
        // The query only tests whether the child answers, so its reference is given back at once.
        // What goes into the list is the child itself, appended after whatever the caller's list
        // already holds.
        static_cast<KVRBaseUnknown*>(p)->Release();
        list.Append(KVRISpecObject_var(child.get()));
    }
    return S_OK;
}

HRESULT SpecFeature::Descendants::GetAggregationListName(KVRISpecObject* child, KVRUnicodeString& name)
{
    const SpecFeature* c = AsSpecFeature(child);
    const bool listed = c && c->owner_ == &f_;
    // The name is emptied on failure, so a caller never reads one left over from an earlier call.
    name = listed ? KVRUnicodeString(c->ownerList_) : KVRUnicodeString();
    return listed ? S_OK : E_FAIL;
}

SpecFeature* SpecFeature::Descendants::Adoptable(KVRISpecObject* child) const
{
    SpecFeature* c = AsSpecFeature(child);
    // Parent and child must share a container, and a removed feature cannot be taken in again.
    // Having another owner is no reason for refusal here.
    if (!c || c->container_ != f_.container_ || c->deleted_) return nullptr;
    // Walks from this feature up through its owners and refuses the child if it is met on the way,
    // since ownership would then form a loop. If A owns B and B owns C, then C can take in none of
    // A, B or C itself.
    for (const SpecFeature* a = &f_; a; a = a->owner_)
        if (a == c) return nullptr;
    return c;
}

} // namespace kvr
