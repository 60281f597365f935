#pragma once
// The interface dictionary: which class serves which interface on which late type, and how the
// extension object is built when a feature is asked for it.

#include "KVRBaseUnknown.h"
#include "KVRMetaClass.h"

#include <string>
#include <vector>

using KVRCreatorFn = KVRBaseUnknown* (*)(KVRBaseUnknown* object, KVRBaseUnknown* context);
using KVRConditionFn = int (*)(KVRBaseUnknown* object);
using KVRConstructorFn = KVRBaseUnknown* (*)();

// Constructing one records a registration row. Nothing undoes it: a module's rows are dropped by the
// host when it closes the module (see kvr::DictionaryDropRowsOf).
class KVR_PLATFORM_API KVRFillDictionary {
public:
    KVRFillDictionary(KVRMetaClass* classMeta, KVRMetaClass* interfaceMeta, KVRCreatorFn creator,
                      KVRConditionFn condition = nullptr, int flag = 1);
};

// Builds one extension object with `constructor`, binds it to `object` and hands out its interface
// `iid` with one reference for the caller. Null when the constructor gives nothing.
KVR_PLATFORM_API KVRBaseUnknown* ToCreateBOA(KVRBaseUnknown* object, KVRBaseUnknown* context,
                                             KVRMetaClass* classMeta, const IID& iid,
                                             KVRConstructorFn constructor);

// The late type on which the platform's own rows sit: every late-type chain ends there.
inline constexpr const char* KVRImplicitRootLateType = "KVRImplicitRoot";

namespace kvr {

struct DictionaryRow {
    int position = 0; // registration order, from 1
    KVRMetaClass* classMeta = nullptr;
    KVRMetaClass* interfaceMeta = nullptr;
    KVRCreatorFn creator = nullptr;
    KVRConditionFn condition = nullptr;
    int flag = 1;
    bool refused = false; // a (late type, interface) pair already served
    bool hidden = false;  // fault switch
};

KVR_PLATFORM_API const std::vector<DictionaryRow>& DictionaryRows();
// Asks the rows of each late type of `chain` (most derived first) for `iid`: a condition that answers
// 0 sends the search upward; the first creator reached runs at once. E_NOINTERFACE when none serves.
KVR_PLATFORM_API HRESULT DictionaryCreate(KVRBaseUnknown* object, const std::vector<std::string>& chain,
                                          const IID& iid, void** out);
// Drops the rows whose creators live in the loaded object that contains `addressInModule`.
KVR_PLATFORM_API int DictionaryDropRowsOf(const void* addressInModule);
KVR_PLATFORM_API void DictionaryHideRow(const char* lateType, const IID& iid, bool hidden);

} // namespace kvr
