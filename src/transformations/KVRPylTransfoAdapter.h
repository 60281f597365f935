#pragma once
// The transformation interface shared by every transformation feature. Exported: callers outside
// the module use it directly, and KVRWFXTransfoExt offers it on every "WFXTransfo" feature.

#include "KVRIWFXTransfo.h"
#include "KVRPylExtension.h"

class KVRPYL_EXPORT KVRPylTransfoAdapter : public KVRIWFXTransfo {
public:
    KVRPylTransfoAdapter();
    KVRPylTransfoAdapter(const KVRPylTransfoAdapter& other);
    KVRPylTransfoAdapter& operator=(const KVRPylTransfoAdapter& other);
    ~KVRPylTransfoAdapter() override;

    static const CLSID& ClassId();
    static const char* ClassName();
    // The adapter is never created on its own.
    static KVRBaseUnknown* CreateItself();
    static KVRMetaClass* MetaObject();
    KVRMetaClass* GetMetaObject() const override;
    const char* IsA() const override;
    int IsAKindOf(const char* name) const override;

    // The meta-object, built on first use.
    static KVRMetaClass* meta_object;

    HRESULT GetVolumeResult(unsigned char& oVolumeResult) override;
    HRESULT SetVolumeResult(unsigned char iVolumeResult) override;
    HRESULT GetElemToTransfo(KVRISpecObject_var& oElement) override;
    HRESULT GetTransfoMatrix(KVRMathTransformation& oTransfo) override;
};
