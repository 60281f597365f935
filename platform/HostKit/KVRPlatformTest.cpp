/*
 * Gives host code direct access to the store: it creates features, writes and reads their
 * attribute slots, flips fault switches and reads the journal. Feature helpers turn the handle
 * into the concrete feature through F, which throws if there is none. Planting goes through
 * EditSlot for values, and reading goes through FindSlot or Held; both sides depend on a slot's
 * valued flag agreeing with its values. Fault switches live on a slot, a feature or a container,
 * or globally in kvr, and ResetFaults touches the global ones alone.
 */
#include "KVRPlatformTest.h"

#include "KVRAxisSystemTopology.h"
#include "KVRBaseUnknown.h"
#include "KVRComponents.h"
#include "KVRError.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRKpvGlobalFunctions.h"
#include "KVRLiteral.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesTolerantModeling.h"
#include "KVRSymbolicGroupResultServices.h"
#include "KVRTie.h"
#include "KVRWFXKeyToolKit.h"
#include "KVRWfxJournaling.h"

#include <algorithm>

namespace KVRPlatformTest {

// KVRPlatformTestGeometry.cpp: the geometry scripts' global switches and records.
void ResetGeometryFaults();

namespace {

// The reference is borrowed from the handle's feature and takes no count, so use it while the
// handle is still held.
kvr::SpecFeature& F(const KVRISpecObject_var& feature)
{
    kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get());
    if (!f) KVRThrowIndexError("host kit: not a store feature", __FILE__, __LINE__);
    return *f;
}

// The slot a plant writes: declared, dynamic, or made for the plant with the value's class.
kvr::Slot& PlantSlot(const KVRISpecObject_var& feature, const std::string& attr, kvr::schema::ValueClass cls)
{
    kvr::Slot* s = F(feature).SlotFor(attr, cls, false, false, true);
    return *s;
}

// Writes one value into a slot; index is one-based and matters for lists alone. With two values
// held, index 2 overwrites the second, while 0, 3 or 7 all append a third, so a plant past the end
// leaves no gap.
void Plant(const KVRISpecObject_var& feature, const std::string& attr, kvr::Value v,
           kvr::schema::ValueClass cls, int index)
{
    F(feature).EditSlot(PlantSlot(feature, attr, cls), [&](kvr::Slot& s) {
        if (!s.list) {
            s.values.assign(1, std::move(v));
        } else if (index == 0 || index > static_cast<int>(s.values.size())) {
            s.values.push_back(std::move(v));
        } else {
            s.values[static_cast<std::size_t>(index - 1)] = std::move(v);
        }
        // Held and StateOf test this flag before they look at the values, so a slot emptied by
        // PlantUnvalued would still read as unvalued without it.
        s.valued = true;
    });
}

// Finds the value the typed readers below decode, or null when the slot is missing, unvalued or
// empty, or the list index is out of range. On a list, index 0 finds nothing although Plant takes
// it as an append, so list reads need an explicit index from 1. The pointer leads into the slot's
// own vector, so don't keep it across a later plant.
const kvr::Value* Held(const KVRISpecObject_var& feature, const std::string& attr, int index)
{
    const kvr::Slot* s = F(feature).FindSlot(attr);
    if (!s || !s->valued || s->values.empty()) return nullptr;
    if (!s->list) return &s->values.front();
    if (index < 1 || index > static_cast<int>(s->values.size())) return nullptr;
    return &s->values[static_cast<std::size_t>(index - 1)];
}
} // namespace

Container_var CreateContainer() { return Container_var::Adopt(new kvr::Container()); }

KVRISpecObject_var CreateFeature(const Container_var& container, const std::string& lateType,
                                 const std::string& name)
{
    if (!container) return {};
    return KVRISpecObject_var(container->CreateFeature(lateType, name).get());
}

void DeclareLateType(const std::string& name, const std::string& parent,
                     std::vector<kvr::schema::AttrDecl> attrs, kvr::schema::LateTypeKind kind)
{
    kvr::schema::DeclareLateType(name, parent, std::move(attrs), kind);
}

void Remove(const KVRISpecObject_var& feature)
{
    kvr::SpecFeature& f = F(feature);
    // A feature without a container is left as it is, with no error.
    if (f.GetContainer()) f.GetContainer()->Remove(&f);
}

bool IsDeleted(const KVRISpecObject_var& feature) { return F(feature).IsDeleted(); }

int LiveFeatures(const Container_var& container, const std::string& lateType)
{
    int live = 0;
    for (const auto& f : container->Features())
        if (f->LateType() == lateType && !f->IsDeleted()) ++live;
    return live;
}

KVRISpecObject_var Owner(const KVRISpecObject_var& feature) { return KVRISpecObject_var(F(feature).Owner()); }

std::vector<KVRISpecObject_var> Children(const KVRISpecObject_var& feature)
{
    // The handles are collected in a separate vector, so a caller can remove features while
    // walking the result.
    std::vector<KVRISpecObject_var> out;
    for (const auto& c : F(feature).Children())
        out.emplace_back(c.get());
    return out;
}

void AttachFacet(const KVRISpecObject_var& feature, const IID& iid, const KVRBaseUnknown_var& facet)
{
    // Attaching again under the same iid replaces the earlier facet.
    F(feature).facets[iid] = facet;
}

void PlantInteger(const KVRISpecObject_var& f, const std::string& attr, int value, int index)
{
    // Widened because Integer looks for a long long and nothing else in the value.
    Plant(f, attr, static_cast<long long>(value), kvr::schema::ValueClass::Numeric, index);
}
void PlantBoolean(const KVRISpecObject_var& f, const std::string& attr, bool value, int index)
{
    // Booleans share the integer form, so they are read back with Integer as 1 or 0.
    Plant(f, attr, static_cast<long long>(value ? 1 : 0), kvr::schema::ValueClass::Numeric, index);
}
void PlantReal(const KVRISpecObject_var& f, const std::string& attr, double value, int index)
{
    Plant(f, attr, value, kvr::schema::ValueClass::Real, index);
}
void PlantString(const KVRISpecObject_var& f, const std::string& attr, const std::string& value, int index)
{
    Plant(f, attr, value, kvr::schema::ValueClass::String, index);
}
void PlantObject(const KVRISpecObject_var& f, const std::string& attr, const KVRBaseUnknown_var& value,
                 int index)
{
    // Stored as a KVRISpecObject_var, the one form Object and StateOf recognise. A null handle
    // still counts as a planted value, which StateOf reports as ValuedNull on a slot that is not a
    // list.
    Plant(f, attr, KVRISpecObject_var(value), kvr::schema::ValueClass::Object, index);
}
void PlantUnvalued(const KVRISpecObject_var& f, const std::string& attr)
{
    // An attribute the feature lacks is not created; StateOf answers Unvalued for it either way.
    if (kvr::Slot* s = F(f).FindSlot(attr))
        F(f).EditSlot(*s, [](kvr::Slot& e) {
            e.values.clear();
            e.valued = false;
        });
}
void PlantEmptyList(const KVRISpecObject_var& f, const std::string& attr)
{
    kvr::Slot* s = F(f).SlotFor(attr, kvr::schema::ValueClass::Object, true, false, true);
    F(f).EditSlot(*s, [](kvr::Slot& e) {
        e.values.clear();
        // Valued with no values is what sets EmptyList apart from Unvalued in StateOf.
        e.valued = true;
    });
}
void PlantActivity(const KVRISpecObject_var& f, const std::string& attr, int flag)
{
    // Set on the slot directly, so this adds nothing to the activityWrites count that
    // ActivityWrites reports.
    PlantSlot(f, attr, kvr::schema::ValueClass::Numeric).activity = flag;
}
void PlantDynamic(const KVRISpecObject_var& f, const std::string& name, kvr::schema::ValueClass cls,
                  int typeCode, const kvr::Value& value)
{
    F(f).EditSlot(PlantSlot(f, name, cls), [&](kvr::Slot& s) {
        s.typeCode = typeCode;
        s.values.assign(1, value);
        s.valued = true;
    });
}

// The order of the tests matters: the valued flag separates Unvalued from EmptyList, and front()
// is reached only once the values are known not to be empty. Null is looked for outside lists
// only, so a list holding one null object is Valued.
State StateOf(const KVRISpecObject_var& f, const std::string& attr)
{
    const kvr::Slot* s = F(f).FindSlot(attr);
    if (!s || !s->valued) return State::Unvalued;
    if (s->values.empty()) return State::EmptyList;
    if (!s->list) {
        const auto* o = std::get_if<KVRISpecObject_var>(&s->values.front());
        if (o && !*o) return State::ValuedNull;
    }
    return State::Valued;
}

// A missing value and one of another class both read as 0: a planted real 2.5 gives 0, not 2. Use
// StateOf to tell a stored zero from no value. Real, String and Object fall back in the same way
// to 0.0, an empty string and a null handle.
int Integer(const KVRISpecObject_var& f, const std::string& attr, int index)
{
    const kvr::Value* v = Held(f, attr, index);
    const auto* n = v ? std::get_if<long long>(v) : nullptr;
    return n ? static_cast<int>(*n) : 0;
}
double Real(const KVRISpecObject_var& f, const std::string& attr, int index)
{
    const kvr::Value* v = Held(f, attr, index);
    const auto* d = v ? std::get_if<double>(v) : nullptr;
    return d ? *d : 0.0;
}
std::string String(const KVRISpecObject_var& f, const std::string& attr, int index)
{
    const kvr::Value* v = Held(f, attr, index);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}
KVRISpecObject_var Object(const KVRISpecObject_var& f, const std::string& attr, int index)
{
    const kvr::Value* v = Held(f, attr, index);
    const auto* o = v ? std::get_if<KVRISpecObject_var>(v) : nullptr;
    return o ? *o : KVRISpecObject_var();
}
int Count(const KVRISpecObject_var& f, const std::string& attr)
{
    const kvr::Slot* s = F(f).FindSlot(attr);
    // A valued slot that is not a list counts as 1, even when the object planted in it is null.
    return s && s->valued ? static_cast<int>(s->values.size()) : 0;
}
int Activity(const KVRISpecObject_var& f, const std::string& attr)
{
    const kvr::Slot* s = F(f).FindSlot(attr);
    return s ? s->activity : 0;
}
int ActivityWrites(const KVRISpecObject_var& f, const std::string& attr)
{
    const kvr::Slot* s = F(f).FindSlot(attr);
    return s ? s->activityWrites : 0;
}
std::optional<AttrCodes> DynamicCodes(const KVRISpecObject_var& f, const std::string& name)
{
    const kvr::Slot* s = F(f).FindSlot(name);
    if (!s || s->declared) return std::nullopt;
    return AttrCodes{s->typeCode, s->facetCode};
}

// Every per-feature switch arms the feature's fault path; it stays armed, which costs nothing but speed.
kvr::SpecFeature& Armed(const KVRISpecObject_var& f)
{
    kvr::SpecFeature& feature = F(f);
    // Set whichever way the switch goes, so SetNoAttrSet(f, false) arms the feature too.
    feature.faultsArmed = true;
    return feature;
}
void SetNoAttrAccess(const KVRISpecObject_var& f, bool on) { Armed(f).noAttrAccess = on; }
void SetAttrAccessThrows(const KVRISpecObject_var& f, bool on) { Armed(f).attrAccessThrows = on; }
void SetNoAttrSet(const KVRISpecObject_var& f, bool on) { Armed(f).noAttrSet = on; }
void SetAttrSetThrows(const KVRISpecObject_var& f, bool on) { Armed(f).attrSetThrows = on; }
void SetUpdateThrows(const KVRISpecObject_var& f, bool on) { Armed(f).updateThrows = on; }
void SetQueryFault(const KVRISpecObject_var& f, const IID& iid, kvr::QueryFault fault)
{
    Armed(f).queryFaults[iid] = fault;
}
void SetRefuseWrites(const KVRISpecObject_var& f, const std::string& attr, bool on)
{
    // Acts only on a slot that already exists and is silently skipped otherwise; for a dynamic
    // attribute still to be added, use SetRefuseWritesWhenAdded.
    if (kvr::Slot* s = F(f).FindSlot(attr)) s->refuseWrites = on;
}
void SetRefuseWritesFrom(const KVRISpecObject_var& f, const std::string& attr, int nth)
{
    kvr::Slot* s = F(f).FindSlot(attr);
    if (!s) return;
    // Holds how many writes may still pass: nth 2 leaves 1, nth 1 leaves 0 so the first is
    // refused, and nth 0 gives -1, which means no limit.
    s->valueWritesLeft = nth >= 1 ? nth - 1 : -1;
}
void SetRefuseWritesWhenAdded(const KVRISpecObject_var& f, const std::string& name)
{
    F(f).refuseWritesWhenAdded.push_back(name);
}
void SetFindKeyMisses(const KVRISpecObject_var& f, const std::string& name)
{
    Armed(f).keyNamesMissed.push_back(name);
}
void SetKeyUnresolvable(const std::string& lateType, const std::string& attr, bool on)
{
    kvr::SetKeyUnresolvable(lateType.c_str(), attr.c_str(), on);
}
void SetToolKitNameAbsent(const std::string& name, bool on) { kvr::SetToolKitNameAbsent(name.c_str(), on); }
void SetServiceOff(const Container_var& container, const IID& iid, bool on)
{
    if (!container) return;
    // Arming goes with the map entry below and is not undone when a service is switched back on.
    container->servicesArmed = true;
    container->serviceOff[iid] = on;
}
void FailNextAllocations(int count) { kvr::FailNextAllocations(count); }

void ResetFaults()
{
    // Each global switch needs its own line here, or its setting leaks into the next test. The
    // journal is not among them; ClearJournal empties it.
    kvr::ClearUnresolvableKeys();
    kvr::ClearToolKitFaults();
    // A count of 0 cancels allocation failures that were requested but not yet used up.
    kvr::FailNextAllocations(0);
    kvr::SetNoTieContext(false);
    kvr::SetTraceStore(false);
    ResetGeometryFaults();
    kvr::SetReferenceParmType(nullptr);
    kvr::ClearGroupResultTables();
    kvr::ClearAxisSystemTopology();
    kvr::SetChangeMainInputResult(S_OK);
    kvr::SetTolerantLayDownStoreResult(S_OK);
    kvr::ClearComponents();
    kvr::SetUpdateJournalActive(false);
    kvr::SetLiteralsGiveNoRange(false);
}

void SetReferenceParmType(const char* token) { kvr::SetReferenceParmType(token); }

// Hands out the journal by reference, so copy any entries needed after ClearJournal.
const std::vector<kvr::JournalEntry>& Journal() { return kvr::Journal(); }
void ClearJournal() { kvr::JournalClear(); }
int JournalCount(const std::string& service)
{
    // Compares the whole service string, so "KVRIPylInputManager::TransferInputs" is counted but
    // the interface name alone matches nothing.
    const auto& j = kvr::Journal();
    return static_cast<int>(
        std::count_if(j.begin(), j.end(), [&](const auto& e) { return e.service == service; }));
}
void TraceStore(bool on) { kvr::SetTraceStore(on); }
long LiveObjects() { return kvr::LiveTotal(); }
long LiveObjects(KVRLiveCategory category) { return kvr::LiveCount(category); }

} // namespace KVRPlatformTest
