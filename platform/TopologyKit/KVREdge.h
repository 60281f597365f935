#pragma once
// An edge: the cell of dimension 1, on a curve, bounded by two parameters of that curve when it
// has been given them.

#include "KVRCell.h"
#include "KVRCurve.h"

KVR_INTERFACE_IID(KVREdge)
class KVR_PLATFORM_API KVREdge : public KVRCell {
    KVR_DECLARE_INTERFACE(KVREdge)
public:
    // An edge without end parameters.
    explicit KVREdge(const KVRCurve_var& curve);
    KVREdge(const KVRCurve_var& curve, double start, double end);
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    KVRCurve_var GetCurve() const;
    // E_FAIL, leaving both untouched, when the edge has no end parameters.
    HRESULT GetEndParameters(double& start, double& end) const;

private:
    bool bounded_ = false;
    double start_ = 0.0;
    double end_ = 0.0;
};
KVR_DECLARE_HANDLE(KVREdge)
