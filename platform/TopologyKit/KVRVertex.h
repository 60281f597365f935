#pragma once
// A vertex: the cell of dimension 0, on a point.

#include "KVRCell.h"
#include "KVRPoint.h"

KVR_INTERFACE_IID(KVRVertex)
class KVR_PLATFORM_API KVRVertex : public KVRCell {
    KVR_DECLARE_INTERFACE(KVRVertex)
public:
    explicit KVRVertex(const KVRPoint_var& point);
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    KVRPoint_var GetPoint() const;
};
KVR_DECLARE_HANDLE(KVRVertex)
