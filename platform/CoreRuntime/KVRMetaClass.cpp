/*
 * Builds meta-objects and hands out one per name from a single map, so callers can keep and
 * compare the pointers. InterfaceMeta, fct_RetrieveMetaObject and fct_FindMetaObject share that
 * map, and the first request for a name creates the object that later requests get back. Objects
 * made with the public constructor stay outside the map.
 */
#include "KVRMetaClass.h"

#include <map>
#include <memory>

namespace {
// Meta-objects are immortal; the registry owns them for the life of the process.
std::map<std::string, std::unique_ptr<KVRMetaClass>>& Registry()
{
    // Allocated and not deleted, so the metas can still be reached from destructors of other
    // statics that run at exit.
    static auto* registry = new std::map<std::string, std::unique_ptr<KVRMetaClass>>();
    return *registry;
}
} // namespace

KVRMetaClass::KVRMetaClass(CLSID id, std::string name, int kind, KVRMetaClass* base, std::string framework,
                           std::size_t size)
    : classId_(id), name_(std::move(name)), kind_(kind), base_(base), framework_(std::move(framework)),
      size_(size)
{
}

// The class id is the interface's IID, which Tie_Construct uses as part of its link key. With the
// class meta as base, IsAKindOf climbs from the interface name to the class tied to.
KVRMetaClass::KVRMetaClass(const IID& iid, const char* interfaceName, KVRMetaClass* interfaceMeta,
                           KVRMetaClass* classMeta, int tieKind)
    : classId_(iid), name_(interfaceName ? interfaceName : ""), kind_(tieKind), base_(classMeta),
      tiedInterface_(interfaceMeta)
{
}

void KVRMetaClass::SetExtensionOf(KVRMetaClass* lateTypeMeta)
{
    if (!lateTypeMeta) return;
    // A late type already in the list is ignored, and the dictionary is not told again.
    for (const auto& lt : lateTypes_)
        if (lt == lateTypeMeta->name_) return;
    lateTypes_.push_back(lateTypeMeta->name_);
    kvr::DictionaryLateTypesChanged();
}

int KVRMetaClass::IsAKindOf(const KVRMetaClass* meta, const char* name)
{
    if (!name) return 0;
    // Names are compared by content, starting with `meta` itself; a null `meta` skips the loop and
    // gives 0.
    for (const KVRMetaClass* m = meta; m; m = m->base_)
        if (m->name_ == name) return 1;
    return 0;
}

KVRMetaClass* KVRMetaClass::InterfaceMeta(const char* name, const IID& iid, KVRMetaClass* base)
{
    auto& slot = Registry()[name];
    if (!slot) slot.reset(new KVRMetaClass(iid, name, TypeOfClass_Interface, base, "", 0));
    return slot.get();
}

KVRMetaClass* fct_RetrieveMetaObject(const char* className, int classKind, KVRMetaClass* base,
                                     const char* lateType, const char* framework, std::size_t objectSize)
{
    if (!className) return nullptr;
    auto& slot = Registry()[className];
    if (slot) return slot.get();
    slot.reset(new KVRMetaClass(KVRMakeGUID(className), className, classKind, base,
                                framework ? framework : "", objectSize));
    if (lateType && *lateType && std::string(lateType) != "KVRNull") {
        slot->lateTypes_.push_back(lateType);
        // Comes after the push, so that a dictionary reading the list during this call finds the
        // new name.
        kvr::DictionaryLateTypesChanged();
    }
    return slot.get();
}

KVRMetaClass* fct_FindMetaObject(const char* name)
{
    if (!name) return nullptr;
    auto& slot = Registry()[name];
    if (!slot) slot.reset(new KVRMetaClass(KVRMakeGUID(name), name, TypeOfClass_LateType, nullptr, "", 0));
    return slot.get();
}
