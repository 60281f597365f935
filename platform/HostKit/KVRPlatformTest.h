#pragma once
// The host-side API of the stand-in platform, for tests, benchmarks and the example host: create
// containers and features, plant and inspect attribute values directly, flip fault switches, read
// the journal and the live-object counts. Not on the module's include path.

#include "KVRDictionary.h"
#include "KVRISpecObject.h"
#include "KVRLive.h"
#include "KVRSchema.h"
#include "KVRSpecStore.h"

#include <string>
#include <vector>

namespace KVRPlatformTest {

using kvr::Container_var;

// --- containers and features ---
Container_var CreateContainer();
// Null for an undeclared late type.
KVRISpecObject_var CreateFeature(const Container_var& container, const std::string& lateType,
                                 const std::string& name = "");
void DeclareLateType(const std::string& name, const std::string& parent,
                     std::vector<kvr::schema::AttrDecl> attrs,
                     kvr::schema::LateTypeKind kind = kvr::schema::LateTypeKind::Feature);
// Removes a feature as the store's removal service does.
void Remove(const KVRISpecObject_var& feature);
bool IsDeleted(const KVRISpecObject_var& feature);
KVRISpecObject_var Owner(const KVRISpecObject_var& feature);
std::vector<KVRISpecObject_var> Children(const KVRISpecObject_var& feature);
// Makes the feature answer `iid` with `facet`.
void AttachFacet(const KVRISpecObject_var& feature, const IID& iid, const KVRBaseUnknown_var& facet);

// --- planting values directly (no activity or trace is touched) ---
void PlantInteger(const KVRISpecObject_var& feature, const std::string& attr, int value, int index = 0);
void PlantBoolean(const KVRISpecObject_var& feature, const std::string& attr, bool value, int index = 0);
void PlantReal(const KVRISpecObject_var& feature, const std::string& attr, double value, int index = 0);
void PlantString(const KVRISpecObject_var& feature, const std::string& attr, const std::string& value,
                 int index = 0);
// On a list, index 0 appends.
void PlantObject(const KVRISpecObject_var& feature, const std::string& attr, const KVRBaseUnknown_var& value,
                 int index = 0);
void PlantUnvalued(const KVRISpecObject_var& feature, const std::string& attr);
void PlantEmptyList(const KVRISpecObject_var& feature, const std::string& attr);
void PlantActivity(const KVRISpecObject_var& feature, const std::string& attr, int flag);
// A dynamic attribute the catalog does not declare, with its type code recorded.
void PlantDynamic(const KVRISpecObject_var& feature, const std::string& name, kvr::schema::ValueClass cls,
                  int typeCode, const kvr::Value& value);

// --- inspecting ---
enum class State { Unvalued, Valued, ValuedNull, EmptyList };
State StateOf(const KVRISpecObject_var& feature, const std::string& attr);
int Integer(const KVRISpecObject_var& feature, const std::string& attr, int index = 0);
double Real(const KVRISpecObject_var& feature, const std::string& attr, int index = 0);
std::string String(const KVRISpecObject_var& feature, const std::string& attr, int index = 0);
KVRISpecObject_var Object(const KVRISpecObject_var& feature, const std::string& attr, int index = 0);
int Count(const KVRISpecObject_var& feature, const std::string& attr);
int Activity(const KVRISpecObject_var& feature, const std::string& attr);
int ActivityWrites(const KVRISpecObject_var& feature, const std::string& attr);

// --- fault switches (all cleared by ResetFaults; per-feature ones also go with their feature) ---
void SetNoAttrAccess(const KVRISpecObject_var& feature, bool on);
void SetAttrAccessThrows(const KVRISpecObject_var& feature, bool on);
void SetNoAttrSet(const KVRISpecObject_var& feature, bool on);
void SetAttrSetThrows(const KVRISpecObject_var& feature, bool on);
void SetQueryFault(const KVRISpecObject_var& feature, const IID& iid, kvr::QueryFault fault);
void SetRefuseWrites(const KVRISpecObject_var& feature, const std::string& attr, bool on);
void SetFindKeyMisses(const KVRISpecObject_var& feature, const std::string& name);
void SetKeyUnresolvable(const std::string& lateType, const std::string& attr, bool on);
void SetToolKitNameAbsent(const std::string& name, bool on);
void SetServiceOff(const Container_var& container, const IID& iid, bool on);
void FailNextAllocations(int count);
void ResetFaults();

// --- journal and counts ---
const std::vector<kvr::JournalEntry>& Journal();
void ClearJournal();
// How many journal entries name `service`.
int JournalCount(const std::string& service);
void TraceStore(bool on);
long LiveObjects();
long LiveObjects(KVRLiveCategory category);

} // namespace KVRPlatformTest
