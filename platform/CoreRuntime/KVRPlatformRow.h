#pragma once
// The frame of a platform row: an implementation of interface I that the platform itself registers
// in the dictionary, answering a stand-in interface on features of some late type. `Row`, the
// concrete class, names itself (kClassName), the late type it serves (kLateType) and the library
// it belongs to (kFramework).

#include "KVRDictionary.h"
#include "KVRMetaClass.h"

namespace kvr {
template <class I, class Row> class PlatformRow : public I {
public:
    static KVRMetaClass* Meta()
    {
        static KVRMetaClass* const meta =
            fct_RetrieveMetaObject(Row::kClassName, TypeOfClass_CodeExtension, I::MetaObject(),
                                   Row::kLateType, Row::kFramework, sizeof(Row));
        return meta;
    }
    static KVRBaseUnknown* Construct() { return new Row(); }
    static KVRBaseUnknown* Create(KVRBaseUnknown* object, KVRBaseUnknown* context)
    {
        return ToCreateBOA(object, context, Meta(), I::ClassId(), &Construct);
    }

    KVRMetaClass* GetMetaObject() const override { return Meta(); }
    const char* IsA() const override { return Meta()->ClassName(); }
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(Meta(), name); }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == I::ClassId() || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};
} // namespace kvr
