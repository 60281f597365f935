#include "KVRWFXSweepConicExt.h"

#include "KVRPylSweepKind.h"
#include "KVRPylSweepLawInput.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSweepConicExt, KVRIWFXSweepConic, TypeOfClass_CodeExtension,
                        KVRIWFXSweepConic::MetaObject(), "WFXSweep")
KVRPYL_BOA_CREATOR(KVRIWFXSweepConic, KVRWFXSweepConicExt)

// The guide methods live in KVRWFXSweepConicGuides.cpp.

namespace Kind = KVRPylSweepKind;
using Kind::Key;
using Kind::Option;
using Kind::Reach;
using Kind::RelimiterKeys;
using Kind::WriteClass;
namespace Law = KVRPylSweepLawInput;
using Ext = KVRWFXSweepConicExt;
using KVRPylAttr::StoredMagnitude;

namespace {
const Key kSpine = WFX_KEY(SweepConic, Spine);
const RelimiterKeys kRelimiters = {WFX_KEY(SweepConic, RelimElem1), WFX_KEY(SweepConic, RelimElemInv1),
                                   WFX_KEY(SweepConic, RelimElem2), WFX_KEY(SweepConic, RelimElemInv2)};
const Key kSmoothActivity = WFX_KEY(SweepConic, SmoothActivity);
const Key kSmoothAngle = WFX_KEY(SweepConic, SmoothAngle);
const Key kDeviationActivity = WFX_KEY(SweepConic, DeviationActivity);
const Key kGuideDeviation = WFX_KEY(SweepConic, GuideDeviation);
const Key kCanonicalShapeDetection = WFX_KEY(SweepConic, CanonicalShapeDetection);

// The conic parameter's type and inversion read as 0 and FALSE on an unresolved key; a write there
// fails in the store.
Law::Descriptor ParameterDescriptor()
{
    Law::Descriptor d = {
        WFX_KEY(SweepConic, Parameter),
        StoredMagnitude::Real,
        Law::Shape::Elements,
        {WFX_KEY(SweepConic, ParameterLaw), {}},
        {WFX_KEY(SweepConic, ParameterLawType), {}},
        {WFX_KEY(SweepConic, ParameterLawInv), {}},
    };
    d.typeKeyMustResolve = false;
    return d;
}
const Law::Descriptor kParameterInput = ParameterDescriptor();
const Law::Input kParameter{kParameterInput};

template <class T>
Option<Ext, T> OptionOf(HRESULT (Ext::*getter)(T&), const Key& key, bool keyMustResolve = false)
{
    return {getter, key, keyMustResolve};
}

// --- the conic parameter's own protocol: both positions whatever the law type, then the type ---

// Each output keeps what its read gave; any read that fails fails the call, so a parameter given
// by one value reads back with its start, 0 and its type, and E_FAIL.
template <class T>
HRESULT GetBoth(Ext* ext, HRESULT (*read)(KVRBaseUnknown*, const Law::Input&, int, T&), T& start, T& end,
                int& type)
{
    const HRESULT first = read(ext, kParameter, 1, start);
    const HRESULT second = read(ext, kParameter, 2, end);
    const HRESULT typed = Law::GetLawType(ext, kParameter, type);
    return FAILED(first) || FAILED(second) || FAILED(typed) ? E_FAIL : S_OK;
}

// The parameter listed at a position of the conic parameter's list.
KVRIKpvParm_var ParameterAt(const KVRISpecObject_var& sub, int position)
{
    KVRISpecObject_var element;
    Kind::GetAtOn(sub, kParameterInput.values, position, element);
    return KVRPylAttr::Query<KVRIKpvParm>(element.get());
}

// The conic parameter as it stands before a write of both positions, saved in `undo`: its list, the
// values of the parameters listed at both positions and its type. With `listed` (two entries that
// outlive `undo`), a literal the value store made for the call goes again: listed when the call is
// taken back, and no longer once the list is back.
void SaveConicParameter(Kind::Undo& undo, const KVRISpecObject_var& sub, KVRIKpvParm_var* listed)
{
    if (listed)
        undo.Then([sub, listed] {
            for (int i = 0; i < 2; ++i)
                if (listed[i] && listed[i] != ParameterAt(sub, 1) && listed[i] != ParameterAt(sub, 2))
                    KVRPylAttr::DeleteIfUnused(listed[i]);
        });
    for (int position = 1; position <= 2; ++position)
        undo.SaveParameter(ParameterAt(sub, position));
    undo.SaveWithActivity(sub.get(), kParameterInput.values, Kind::Held::Features);
    undo.SaveWithActivity(sub.get(), kParameterInput.lawType[0], Kind::Held::Integer);
    if (listed)
        undo.Then([sub, listed] {
            for (int i = 0; i < 2; ++i)
                listed[i] = ParameterAt(sub, i + 1);
        });
}

// Position 2 only once position 1 is written, the type only once both are. The first write that
// fails is the answer, with the parameter as it was before the call; a null parameter the null rule
// keeps from removing a middle value had nothing to do and is no failure.
template <class Write> HRESULT SetBoth(Ext* ext, Write write, int type, bool literalsMade)
{
    KVRIKpvParm_var listed[2];
    Kind::Undo undo;
    SaveConicParameter(undo, Kind::TypeObject(ext), literalsMade ? listed : nullptr);
    bool nothingToDo = false;
    HRESULT hr = write(1, nothingToDo);
    if (SUCCEEDED(hr)) hr = write(2, nothingToDo);
    if (nothingToDo) hr = S_OK;
    if (SUCCEEDED(hr)) hr = Law::SetLawType(ext, kParameter, type);
    return undo.Kept(hr);
}
} // namespace

// --- spine, relimiters ---
HRESULT Ext::GetSpine(KVRISpecObject_var& o) { return Kind::GetFeature(this, kSpine, o); }
HRESULT Ext::SetSpine(KVRISpecObject_var i) { return Kind::SetFeature(this, kSpine, i); }
HRESULT Ext::GetRelimiters(KVRISpecObject_var& oElem1, unsigned char& oInv1, KVRISpecObject_var& oElem2,
                           unsigned char& oInv2)
{
    return Kind::GetRelimiters(this, kRelimiters, oElem1, oInv1, oElem2, oInv2);
}
HRESULT Ext::SetRelimiters(const KVRISpecObject_var& iElem1, unsigned char iInv1,
                           const KVRISpecObject_var& iElem2, unsigned char iInv2)
{
    return Kind::SetRelimiters(this, kRelimiters, iElem1, iInv1, iElem2, iInv2);
}

// --- the conic parameter ---
HRESULT Ext::GetParameterValue(double& o) { return Law::GetValue(this, kParameter, 1, o); }
HRESULT Ext::GetParameter(KVRIKpvParm_var& o) { return Law::GetParameter(this, kParameter, 1, o); }
HRESULT Ext::SetParameterValue(double i) { return Law::SetValue(this, kParameter, i, 1); }
HRESULT Ext::SetParameter(KVRIKpvParm_var i)
{
    return Law::SetElement(this, kParameter, KVRISpecObject_var(i), 1);
}
HRESULT Ext::GetParameterLaw(KVRIKpvLaw_var& o) { return Law::GetLaw(this, kParameter, o); }
HRESULT Ext::GetParameterValues(double& oStart, double& oEnd, int& oLawType)
{
    return GetBoth<double>(this, &Law::GetValue, oStart, oEnd, oLawType);
}
HRESULT Ext::GetParameters(KVRIKpvParm_var& oStart, KVRIKpvParm_var& oEnd, int& oLawType)
{
    return GetBoth<KVRIKpvParm_var>(this, &Law::GetParameter, oStart, oEnd, oLawType);
}
HRESULT Ext::SetParameterLaw(KVRIKpvLaw_var i) { return Law::SetLaw(this, kParameter, i); }
HRESULT Ext::SetParameterValues(double iStart, double iEnd, int iLawType)
{
    const double values[] = {iStart, iEnd};
    return SetBoth(
        this,
        [&](int position, bool&) { return Law::SetValue(this, kParameter, values[position - 1], position); },
        iLawType, true);
}
HRESULT Ext::SetParameters(KVRIKpvParm_var iStart, KVRIKpvParm_var iEnd, int iLawType)
{
    const KVRISpecObject_var parameters[] = {KVRISpecObject_var(iStart), KVRISpecObject_var(iEnd)};
    return SetBoth(
        this,
        [&](int position, bool& nothingToDo) {
            return Law::SetElement(this, kParameter, parameters[position - 1], position, 0, &nothingToDo);
        },
        iLawType, false);
}
HRESULT Ext::GetParameterLawType(int& o) { return Law::GetLawType(this, kParameter, o); }
HRESULT Ext::SetParameterLawType(int i) { return Law::SetLawType(this, kParameter, i); }
HRESULT Ext::GetParameterLawInv(unsigned char& o) { return Law::GetLawInversion(this, kParameter, o); }
HRESULT Ext::SetParameterLawInv(unsigned char i) { return Law::SetLawInversion(this, kParameter, i); }

// The values and the type go, or neither; the law and its inversion stay for a later law type 4.
HRESULT Ext::RemoveParameter()
{
    const Reach reach = Kind::ReachOn(Kind::TypeObject(this), kParameterInput.values, false);
    if (!reach.access) return E_FAIL;
    Kind::Undo undo;
    undo.SaveWithActivity(reach.sub.get(), kParameterInput.values, Kind::Held::Features);
    if (const HRESULT hr = reach.access->UnsetValue(reach.key); FAILED(hr)) return hr;
    return undo.Kept(reach.access->UnsetValue(kParameterInput.lawType[0].Resolve(reach.access.get())));
}

// --- smoothing and guide deviation ---
KVRPYL_SWEEP_SMOOTHING_METHODS(KVRWFXSweepConicExt, const KVRIKpvParm_var&)

// --- canonical shapes ---
HRESULT Ext::SetCanonicalShapeDetection(int i)
{
    return Kind::SetIntegerOn(Kind::TypeObject(this), kCanonicalShapeDetection, i,
                              WriteClass::CompareBeforeWrite);
}
HRESULT Ext::GetCanonicalShapeDetection(int& o)
{
    return Kind::GetValuedInteger(this, kCanonicalShapeDetection, o);
}
