#include "KVRWFXSweepUnspecExt.h"

#include "KVRPylSweepKind.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSweepUnspecExt, KVRBaseUnknown, TypeOfClass_CacheExtension,
                        KVRBaseUnknown::MetaObject(), "WFXSweep")
// A feature's live tie is handed out again, so both interfaces keep one tie each per sweep.
KVRPYL_TIE_CREATOR(KVRIWFXSweepUnspec, KVRWFXSweepUnspecExt, TypeOfClass_Tie, true)
KVRPYL_TIE_CREATOR(KVRIWFXDefaultPositioner, KVRWFXSweepUnspecExt, TypeOfClass_Tie, true)

namespace Kind = KVRPylSweepKind;
using Ext = KVRWFXSweepUnspecExt;
using Kind::WriteClass;
using KVRPylAttr::Key;
using KVRPylAttr::StoredMagnitude;

// The options kept on the type object itself. Context and the solution number have no key of the
// explicit kind: the circle sweep's and the line sweep's keys are used on this type object.
namespace {
const Key kSmoothActivity = WFX_KEY(SweepUnspec, SmoothActivity);
const Key kSmoothAngle = WFX_KEY(SweepUnspec, SmoothAngle);
const Key kDeviationActivity = WFX_KEY(SweepUnspec, DeviationActivity);
const Key kGuideDeviation = WFX_KEY(SweepUnspec, GuideDeviation);
const Key kCanonicalShapeDetection = WFX_KEY(SweepUnspec, CanonicalShapeDetection);
const Key kContext = WFX_KEY(SweepCircle, Context);
const Key kSolutionNumber = WFX_KEY(SweepSegment, SolutionNumber);
} // namespace

KVRPYL_SWEEP_SMOOTHING_METHODS(KVRWFXSweepUnspecExt, KVRIKpvParm_var)

HRESULT Ext::GetContext(int& o) { return Kind::GetContext(this, kContext, o); }
HRESULT Ext::SetContext(int i) { return Kind::SetContext(this, kContext, i); }
HRESULT Ext::GetSolutionNumber(int& o)
{
    return Kind::GetSolutionNumberOn(Kind::TypeObject(this), kSolutionNumber, o);
}
HRESULT Ext::SetSolutionNumber(int i)
{
    return Kind::SetSolutionNumberOn(Kind::TypeObject(this), kSolutionNumber, i);
}
HRESULT Ext::SetCanonicalShapeDetection(int i)
{
    return Kind::SetIntegerOn(Kind::TypeObject(this), kCanonicalShapeDetection, i,
                              WriteClass::CompareBeforeWrite);
}
HRESULT Ext::GetCanonicalShapeDetection(int& o)
{
    return Kind::GetValuedInteger(this, kCanonicalShapeDetection, o);
}
