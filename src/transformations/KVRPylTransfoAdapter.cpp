/*
 * Serves a transformation feature's volume-result flag and element to transform from attributes of
 * the object it extends, and carries the class's run-time type data. The adapter has no instance
 * fields: the accessors pass `this` and a key to KVRPylAttr, and the flag's getter and setter
 * share one key. The type queries all lead to MetaObject, which registers the class on the first
 * call and hands out the stored pointer afterwards.
 */
#include "KVRPylTransfoAdapter.h"

#include "KVRPylAttr.h"

KVRMetaClass* KVRPylTransfoAdapter::meta_object = nullptr;

KVRPylTransfoAdapter::KVRPylTransfoAdapter() = default;
KVRPylTransfoAdapter::KVRPylTransfoAdapter(const KVRPylTransfoAdapter& other) = default;
KVRPylTransfoAdapter& KVRPylTransfoAdapter::operator=(const KVRPylTransfoAdapter& other)
{
    KVRIWFXTransfo::operator=(other);
    return *this;
}
KVRPylTransfoAdapter::~KVRPylTransfoAdapter() = default;

KVRMetaClass* KVRPylTransfoAdapter::MetaObject()
{
    // The base class's meta-object is an argument of the registration, so the parent is obtained
    // before this class is registered.
    if (!meta_object)
        meta_object = fct_RetrieveMetaObject("KVRPylTransfoAdapter", TypeOfClass_Implementation,
                                             KVRIWFXTransfo::MetaObject(), "KVRNull", "WFXModel",
                                             sizeof(KVRPylTransfoAdapter));
    return meta_object;
}

const CLSID& KVRPylTransfoAdapter::ClassId() { return MetaObject()->GetClassId(); }
const char* KVRPylTransfoAdapter::ClassName() { return MetaObject()->ClassName(); }
KVRBaseUnknown* KVRPylTransfoAdapter::CreateItself() { return nullptr; }
KVRMetaClass* KVRPylTransfoAdapter::GetMetaObject() const { return MetaObject(); }
const char* KVRPylTransfoAdapter::IsA() const { return ClassName(); }
int KVRPylTransfoAdapter::IsAKindOf(const char* name) const
{
    return KVRMetaClass::IsAKindOf(MetaObject(), name);
}

HRESULT KVRPylTransfoAdapter::GetVolumeResult(unsigned char& oVolumeResult)
{
    return KVRPylAttr::GetBoolean(this, WFX_KEY(Transfo, ResultType), oVolumeResult);
}

HRESULT KVRPylTransfoAdapter::SetVolumeResult(unsigned char iVolumeResult)
{
    return KVRPylAttr::SetBoolean(this, WFX_KEY(Transfo, ResultType), iVolumeResult);
}

HRESULT KVRPylTransfoAdapter::GetElemToTransfo(KVRISpecObject_var& oElement)
{
    // Cleared first, so the early return below leaves null and not the caller's old handle.
    oElement = nullptr;
    // An adapter bound to no feature has no element to give.
    if (!KVRISpecObject_var(this)) return E_FAIL;
    return KVRPylAttr::GetFeature(this, WFX_KEY(Transfo, ToTransfor), oElement);
}

// GetTransfoMatrix is in KVRPylTransfoMatrix.cpp.
