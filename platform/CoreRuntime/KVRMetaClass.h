#pragma once
// Meta-objects: one per class name, interface, tie class or late type. They live until the
// process ends.

#include "KVRTypes.h"

#include <string>
#include <vector>

// Class kinds as the registration rows pass them; the runtime records them and changes nothing.
enum ENUMTypeOfClass : int {
    TypeOfClass_Interface = 0,
    TypeOfClass_Implementation = 1,
    TypeOfClass_DataExtension = 2,
    TypeOfClass_CacheExtension = 3,
    TypeOfClass_CodeExtension = 4,
    TypeOfClass_TransientExtension = 5,
    TypeOfClass_TieChain = 6,
    TypeOfClass_Tie = 7,
    TypeOfClass_LateType = 8,
};

class KVR_PLATFORM_API KVRMetaClass {
public:
    // A tie class's meta-object: named after the interface it ties, based on the class it ties to.
    KVRMetaClass(const IID& iid, const char* interfaceName, KVRMetaClass* interfaceMeta,
                 KVRMetaClass* classMeta, int tieKind);

    const CLSID& GetClassId() const { return classId_; }
    const char* ClassName() const { return name_.c_str(); }
    const char* IsA() const { return name_.c_str(); }
    int GetTypeOfClass() const { return kind_; }
    KVRMetaClass* GetBaseMetaObject() const { return base_; }
    const char* GetFramework() const { return framework_.c_str(); }
    std::size_t GetObjectSize() const { return size_; }
    // The late types served, first one first, then those added by SetExtensionOf.
    const std::vector<std::string>& LateTypes() const { return lateTypes_; }
    // For tie metas: the tied interface and the class meta.
    KVRMetaClass* GetTiedInterfaceMeta() const { return tiedInterface_; }

    // Declares the class also on the late type that `lateTypeMeta` names.
    void SetExtensionOf(KVRMetaClass* lateTypeMeta);

    // True when `meta` or one of its base meta-objects carries `name`.
    static int IsAKindOf(const KVRMetaClass* meta, const char* name);

    static KVRMetaClass* InterfaceMeta(const char* name, const IID& iid, KVRMetaClass* base);

private:
    friend KVR_PLATFORM_API KVRMetaClass* fct_RetrieveMetaObject(const char*, int, KVRMetaClass*, const char*,
                                                                 const char*, std::size_t);
    friend KVR_PLATFORM_API KVRMetaClass* fct_FindMetaObject(const char*);
    KVRMetaClass(CLSID id, std::string name, int kind, KVRMetaClass* base, std::string framework,
                 std::size_t size);

    CLSID classId_;
    std::string name_;
    int kind_ = 0;
    KVRMetaClass* base_ = nullptr;
    std::string framework_;
    std::size_t size_ = 0;
    std::vector<std::string> lateTypes_;
    KVRMetaClass* tiedInterface_ = nullptr;
};

// Builds the class meta-object once per class name; later calls with the same name return it.
// The late type "KVRNull" adds no late type.
KVR_PLATFORM_API KVRMetaClass* fct_RetrieveMetaObject(const char* className, int classKind,
                                                      KVRMetaClass* base, const char* lateType,
                                                      const char* framework, std::size_t objectSize);
// The meta-object of a late type (or any class already known by that name), made on demand.
KVR_PLATFORM_API KVRMetaClass* fct_FindMetaObject(const char* name);

namespace kvr {
// Called when a class meta gains a late type, so the dictionary can index it.
KVR_PLATFORM_API void DictionaryLateTypesChanged();
} // namespace kvr
