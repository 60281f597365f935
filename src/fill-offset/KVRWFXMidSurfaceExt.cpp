// The mid-surface: its inputs, its face pairs, its parameters made on demand and the cascades of
// its creation and computation modes.
#include "KVRWFXMidSurfaceExt.h"

#include "KVRIWFXFactory.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRWFXNames.h"
#include "KVRYqbYqaFeatureCompatibility.h"

#include <memory>

KVRPYL_DEFINE_EXTENSION(KVRWFXMidSurfaceExt, KVRIWFXMidSurface, TypeOfClass_CodeExtension,
                        KVRIWFXMidSurface::MetaObject(), "WFXMidSurface")
KVRPYL_BOA_CREATOR(KVRIWFXMidSurface, KVRWFXMidSurfaceExt)

using namespace KVRPylAttr;
using Ext = KVRWFXMidSurfaceExt;
using Action = Ext::Action;
using Step = Ext::Step;

namespace {

const Key kInputSolid = WFX_KEY(MidSurface, InputSolid);
const Key kLimitingMidSurface = WFX_KEY(MidSurface, LimitingMidSurface);
const Key kOffset = WFX_KEY(MidSurface, Offset);
const Key kOffsetRatio = WFX_KEY(MidSurface, OffsetRatio);
const Key kThreshold = WFX_KEY(MidSurface, Threshold);
const Key kFacePairs = WFX_KEY(MidSurface, FacePairs);
const Key kFacesToOffset = WFX_KEY(MidSurface, FacesToOffset);
const Key kCreationMode = WFX_KEY(MidSurface, CreationMode);
const Key kComputationMode = WFX_KEY(MidSurface, ComputationMode);
const Key kComputationMethod = WFX_KEY(MidSurface, ComputationMethod);
const Key kAutoThicknessThreshold = WFX_KEY(MidSurface, AutoThicknessThreshold);
const Key kOffsetSelectedFaceMode = WFX_KEY(MidSurface, OffsetSelectedFaceMode);
const Key kOffsetMode = WFX_KEY(MidSurface, OffsetMode);
const Key kAllowPartial = WFX_KEY(MidSurface, AllowPartial);
// These two belong to the face pair feature, not to the mid-surface, so they are used with the
// pair or with its access.
const Key kFace1 = WFX_KEY(MidSurfaceFacePair, Face1);
const Key kFace2 = WFX_KEY(MidSurfaceFacePair, Face2);

// The six option getters read 0 and fail whenever they read nothing.
constexpr Marks kOption = EFailUnlessRead();

// The parameters a mode makes on demand, by kind. A literal's range is its own: bounded and stepped
// where it is made, never applied again.
struct Parameter {
    bool real; // a real literal, else a length
    const char* name;
    double value;
    // Each bound travels with its own kind, and the four values go to SetBounds in this order. The
    // ratio has kind 1 on both sides; the two lengths have kind 0 on the high side.
    double low;
    int lowKind;
    double high;
    int highKind;
    double step;
    // These pointers lead from a kind to its attribute, so EnsureParameter and Run need no switch
    // of their own and go through the ordinary accessors.
    HRESULT (Ext::*get)(KVRIKpvParm_var&);
    HRESULT (Ext::*set)(const KVRIKpvParm_var&);
};
// A kind is the 1-based row in kParameters, so constants and rows must keep the same order:
// kOffsetKind is 2 and picks row index 1, "Offset".
constexpr int kRatio = 1, kOffsetKind = 2, kThresholdKind = 3;
const Parameter kParameters[] = {
    {true, "OffsetRatio", 0.5, 0.0, 1, 1.0, 1, 0.1, &Ext::GetOffsetRatio, &Ext::SetOffsetRatio},
    {false, "Offset", 1.0, 0.0, 1, 1.0, 0, 1.0, &Ext::GetOffset, &Ext::SetOffset},
    {false, "Threshold", 1.0, 0.0, 1, 1.0, 0, 1.0, &Ext::GetThreshold, &Ext::SetThreshold},
};
// Null for a kind without a row: with three rows, 0 and 4 are both refused. The limit follows the
// table's size, so a new row needs no change here.
const Parameter* ParameterOf(int kind)
{
    return kind >= 1 && kind <= static_cast<int>(std::size(kParameters)) ? &kParameters[kind - 1] : nullptr;
}

// What each creation mode keeps: 0 the face pairs and the ratio, 1 the faces to offset, the ratio
// and the offset, 2 neither list and only the threshold, without a limiting mid-surface. Any other
// mode changes nothing but itself.
constexpr Step kCreationPairs[] = {{Action::EmptyFacesToOffset},
                                   {Action::Clear, kOffsetKind},
                                   {Action::Clear, kThresholdKind},
                                   {Action::Ensure, kRatio}};
// Ensure leaves a stored parameter alone. Going from mode 0 to 1 with a ratio of 0.3 keeps 0.3,
// while the offset, cleared by mode 0, is made anew at 1.0.
constexpr Step kCreationFaces[] = {{Action::EmptyFacePairs},
                                   {Action::Clear, kThresholdKind},
                                   {Action::Ensure, kRatio},
                                   {Action::Ensure, kOffsetKind}};
// The limit is freed before the ratio is cleared because SetLimitingMidSurface reaches the ratio
// through its attribute to give back its access level. In the other order it would find no ratio,
// and the parameter would be let go still locked.
constexpr Step kCreationSolid[] = {{Action::EmptyFacesToOffset}, {Action::EmptyFacePairs},
                                   {Action::FreeLimit},          {Action::Clear, kOffsetKind},
                                   {Action::Clear, kRatio},      {Action::Ensure, kThresholdKind}};
// The spans point at the constant arrays above, which live as long as the program; an array local
// to this function would be gone when SetMode walks it.
std::span<const Step> CreationSteps(int mode)
{
    switch (mode) {
    case 0:
        return kCreationPairs;
    case 1:
        return kCreationFaces;
    case 2:
        return kCreationSolid;
    default:
        return {};
    }
}

// The computation mode keeps the offset (0) or the threshold (any other).
constexpr Step kComputationOffset[] = {{Action::Clear, kThresholdKind}, {Action::Ensure, kOffsetKind}};
// Offset and threshold exclude each other, and clearing forgets the value: an offset of 4 is gone
// after a switch to mode 1, and going back to 0 makes a new one at 1.0.
constexpr Step kComputationThreshold[] = {{Action::Clear, kOffsetKind}, {Action::Ensure, kThresholdKind}};

// The ratio's access level while a limiting mid-surface holds it at one half, and once freed.
constexpr int kRatioLocked = 0, kRatioFree = 3;
constexpr double kLockedRatio = 0.5;

// A list reached whole for a count or a read by position: access, attribute set and key.
bool Reached(const ListFrame& list) { return list && list.key; }

// The count is zeroed before the list is looked for, so a caller that ignores the failure sees an
// empty list rather than an old number.
HRESULT CountOf(const KVRBaseUnknown* ext, const Key& key, int& out)
{
    out = 0;
    const ListFrame list = ReachList(ext, key);
    if (!Reached(list)) return E_FAIL;
    out = list.set->GetValueCount(list.key);
    return S_OK;
}

// Success does not promise a feature: a null entry gives S_OK and a null result. Callers therefore
// test both the result and the handle.
HRESULT ValueAt(const KVRBaseUnknown* ext, const Key& key, int position, KVRISpecObject_var& out)
{
    out = nullptr;
    const ListFrame list = ReachList(ext, key);
    if (!Reached(list)) return E_FAIL;
    out = list.set->GetSpecObject(list.key, position);
    return S_OK;
}

// A list's position 0 stands for the whole list.
HRESULT RemoveFrom(const KVRBaseUnknown* ext, const Key& key, int position)
{
    // Because 0 empties the list, a "not found" position of 0 must never be passed on to here.
    return position == 0 ? RemoveAll(ext, key) : RemoveAt(ext, key, position);
}

// Writes a face of a pair through its access, or unsets it for none.
HRESULT PutFace(KVRISpecAttrAccess* access, const Key& key, const KVRISpecObject_var& face)
{
    // The key is resolved against the same access that then writes it, so the access has to be the
    // pair's.
    KVRISpecAttrKey* k = key.Resolve(access);
    return face ? access->SetSpecObject(k, face.get(), 0) : access->UnsetValue(k);
}

} // namespace

// --- inputs ---

HRESULT Ext::GetInputSolid(KVRISpecObject_var& oSolid)
{
    // When nothing is stored the caller's handle stays as it was, so pass an empty one to be able
    // to tell.
    return GetFeature(this, kInputSolid, oSolid, Keeps());
}
HRESULT Ext::SetInputSolid(const KVRISpecObject_var& iSolid) { return SetFeature(this, kInputSolid, iSolid); }
HRESULT Ext::GetLimitingMidSurface(KVRISpecObject_var& oSurface)
{
    return GetFeature(this, kLimitingMidSurface, oSurface, Keeps());
}

// The ratio follows the limit only once the limit is stored, so a refused write leaves it as it was.
HRESULT Ext::SetLimitingMidSurface(const KVRISpecObject_var& iSurface)
{
    const HRESULT hr = SetFeature(this, kLimitingMidSurface, iSurface);
    if (FAILED(hr)) return hr;
    KVRIKpvParm_var ratio;
    // A mid-surface without a ratio is normal, as in creation mode 2: the handle stays null and
    // storing the limit is all there is to do.
    GetOffsetRatio(ratio);
    if (!ratio) return hr;
    if (!iSurface) {
        // Only the access level comes back, not the earlier value: a ratio of 0.3 that was set to
        // 0.5 by a limit stays at 0.5 after the limit is removed.
        ratio->SetAccessLevel(kRatioFree);
        return hr;
    }
    // The value is written before the lock is put on. A ratio that does not answer this interface
    // keeps its value but is locked all the same.
    if (const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(ratio.get()))
        stored->SetStoredValue(kLockedRatio);
    ratio->SetAccessLevel(kRatioLocked);
    return hr;
}

// --- parameters ---

HRESULT Ext::GetOffset(KVRIKpvParm_var& oOffset) { return GetParameter(this, kOffset, oOffset); }
HRESULT Ext::SetOffset(const KVRIKpvParm_var& iOffset) { return SetParameter(this, kOffset, iOffset); }
HRESULT Ext::GetOffsetRatio(KVRIKpvParm_var& oRatio) { return GetParameter(this, kOffsetRatio, oRatio); }
HRESULT Ext::SetOffsetRatio(const KVRIKpvParm_var& iRatio)
{
    return SetParameter(this, kOffsetRatio, iRatio);
}
HRESULT Ext::GetThreshold(KVRIKpvParm_var& oThreshold) { return GetParameter(this, kThreshold, oThreshold); }
HRESULT Ext::SetThreshold(const KVRIKpvParm_var& iThreshold)
{
    return SetParameter(this, kThreshold, iThreshold);
}

// Makes the literal described by the kind's row but does not store it on the mid-surface; that is
// left to the caller. If the range is missing or refuses its settings, the call fails with
// oParameter already filled, which EnsureParameter relies on.
HRESULT Ext::CreateMidSurfaceParameter(KVRIKpvParm_var& oParameter, const int& iKind)
{
    const KVRISpecObject_var feature(Feature(this));
    const KVRIWFXPrivateFactory_var factory =
        feature ? KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature)) : nullptr;
    if (!factory) return E_FAIL;
    const Parameter* p = ParameterOf(iKind);
    if (!p) return E_FAIL;
    oParameter = p->real ? factory->CreateRealLiteral(p->value, p->name)
                         : factory->CreateLengthLiteral(p->value, p->name);
    if (!oParameter) return E_FAIL;
    const KVRIParmRange_var range = oParameter->GetRange();
    if (!range) return E_FAIL;
    const HRESULT bounded = range->SetBounds(p->low, p->lowKind, p->high, p->highKind);
    // The step is tried even when the bounds were refused, so one failure does not cost the other
    // setting; the bounds' error is the one reported first.
    const HRESULT stepped = range->SetIncrement(p->step);
    return FAILED(bounded) ? bounded : stepped;
}

HRESULT Ext::EnsureParameter(int kind)
{
    const Parameter* p = ParameterOf(kind);
    if (!p) return E_FAIL;
    KVRIKpvParm_var current;
    (this->*p->get)(current);
    // A parameter already there is kept with its value and range, so setting the same mode twice
    // does not reset it.
    if (current) return S_OK;
    KVRIKpvParm_var made;
    CreateMidSurfaceParameter(made, kind); // an unbounded literal is still the parameter
    if (!made) return E_FAIL;
    const HRESULT hr = (this->*p->set)(made);
    // Runs after a refused write too, so that a literal nobody took does not stay behind. The
    // write's result is held in hr and is not affected.
    DeleteIfUnused(made);
    return hr;
}

// --- modes ---

HRESULT Ext::GetCreationMode(int& oMode) { return GetInteger(this, kCreationMode, oMode, kOption); }
HRESULT Ext::SetCreationMode(const int& iMode)
{
    return SetMode(kCreationMode, iMode, true, CreationSteps(iMode));
}
HRESULT Ext::GetComputationMode(int& oMode) { return GetInteger(this, kComputationMode, oMode, kOption); }
HRESULT Ext::SetComputationMode(const int& iMode)
{
    // Any mode other than 0 takes the threshold steps, unlike SetCreationMode, where an unknown
    // mode has no steps at all.
    return SetMode(kComputationMode, iMode, false, iMode == 0 ? kComputationOffset : kComputationThreshold);
}

// The mode is stored first and the steps run only if that worked, so a refused write leaves lists
// and parameters untouched. The steps are not undone: a failure among them is returned with the
// new mode already in place.
HRESULT Ext::SetMode(const Key& key, int mode, bool marks, std::span<const Step> steps)
{
    const HRESULT written = SetInteger(this, key, mode);
    // Reached only from SetCreationMode, since the computation mode passes false. Going back to
    // mode 0 does not withdraw it here.
    if (marks && mode != 0)
        KVRYqbYqaFeatureCompatibility(KVRISpecObject_var(Feature(this))).MakeYqaYqbHzqbIncompatible();
    if (FAILED(written)) return written;
    HRESULT first = S_OK;
    // A failing step does not stop the rest. In creation mode 2, if emptying the faces to offset
    // fails, the other five steps still run and that first error is returned.
    for (const Step& step : steps)
        if (const HRESULT hr = Run(step); FAILED(hr) && SUCCEEDED(first)) first = hr;
    return first;
}

// Steps use the class's own methods rather than raw attribute writes, so their side effects come
// along, such as freeing the ratio when the limit is removed.
HRESULT Ext::Run(const Step& step)
{
    switch (step.action) {
    case Action::EmptyFacesToOffset:
        return RemoveFaceToOffset(0);
    case Action::EmptyFacePairs:
        return RemoveFacePair(0);
    case Action::FreeLimit:
        return SetLimitingMidSurface(nullptr);
    case Action::Clear:
        if (const Parameter* p = ParameterOf(step.kind)) return (this->*p->set)(nullptr);
        return E_FAIL;
    case Action::Ensure:
        return EnsureParameter(step.kind);
    }
    // Reached only by a value outside the enumeration. Leaving out a default lets compilers warn
    // when a new action has no case.
    return E_FAIL;
}

// --- options ---

HRESULT Ext::GetComputationMethod(int& oMethod)
{
    return GetInteger(this, kComputationMethod, oMethod, kOption);
}
HRESULT Ext::SetComputationMethod(const int& iMethod)
{
    return SetInteger(this, kComputationMethod, iMethod);
}
HRESULT Ext::GetAutoThicknessThreshold(int& oValue)
{
    return GetInteger(this, kAutoThicknessThreshold, oValue, kOption);
}
HRESULT Ext::SetAutoThicknessThreshold(const int& iValue)
{
    return SetInteger(this, kAutoThicknessThreshold, iValue);
}
HRESULT Ext::GetAllowPartial(KVRBoolean& oAllow)
{
    // Unlike the integer options, the fallback value is TRUE rather than 0, and a read that finds
    // nothing still fails: check the result to tell a stored TRUE from the default.
    return GetBoolean(this, kAllowPartial, oAllow, DefaultsTo(TRUE) | EFailUnlessRead());
}
HRESULT Ext::SetAllowPartial(const KVRBoolean& iAllow) { return SetBoolean(this, kAllowPartial, iAllow); }
HRESULT Ext::GetOffsetSelectedFaceMode(int& oMode)
{
    return GetInteger(this, kOffsetSelectedFaceMode, oMode, kOption);
}
HRESULT Ext::SetOffsetSelectedFaceMode(const int& iMode)
{
    return SetInteger(this, kOffsetSelectedFaceMode, iMode);
}
HRESULT Ext::GetOffsetMode(int& oMode) { return GetInteger(this, kOffsetMode, oMode, kOption); }
HRESULT Ext::SetOffsetMode(const int& iMode) { return SetInteger(this, kOffsetMode, iMode); }

// --- faces to offset ---

HRESULT Ext::GetFacesToOffsetCount(int& oCount) { return CountOf(this, kFacesToOffset, oCount); }
HRESULT Ext::GetFacesToOffset(KVRListValKVRISpecObject_var& oFaces)
{
    oFaces.RemoveAll();
    // The result is dropped on purpose of the contract below: an unreachable list gives S_OK and
    // no faces. GetFacesToOffsetCount fails in that case and can tell the two apart.
    GetList(this, kFacesToOffset, oFaces);
    return S_OK;
}
HRESULT Ext::AddFaceToOffset(const KVRISpecObject_var& iFace) { return Append(this, kFacesToOffset, iFace); }
HRESULT Ext::RemoveFaceToOffset(int iPosition) { return RemoveFrom(this, kFacesToOffset, iPosition); }
HRESULT Ext::ReplaceFaceToOffset(int iPosition, const KVRISpecObject_var& iFace)
{
    // Replace takes the face before the position, the reverse of this method's own order.
    return Replace(this, kFacesToOffset, iFace, iPosition);
}
HRESULT Ext::GetFaceToOffset(int iPosition, KVRISpecObject_var& oFace)
{
    return ValueAt(this, kFacesToOffset, iPosition, oFace);
}

// --- face pairs ---

HRESULT Ext::GetFacePairCount(int& oCount) { return CountOf(this, kFacePairs, oCount); }

// One entry per pair in both lists, so entry i of each belongs to the same pair.
HRESULT Ext::GetFacePairs(KVRListValKVRISpecObject_var& oFirstFaces,
                          KVRListValKVRISpecObject_var& oSecondFaces)
{
    oFirstFaces.RemoveAll();
    oSecondFaces.RemoveAll();
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return S_OK;
    // The list returned by the access is owned here, and the unique_ptr frees it on every return.
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> pairs(
        access->GetSpecObjectList(kFacePairs.Resolve(access.get()), 0));
    if (!pairs) return S_OK;
    for (int i = 1; i <= pairs->Size(); ++i) {
        const KVRISpecObject_var pair((*pairs)[i]);
        // A skipped entry shifts what follows: with stored pairs P1, null and P3, output entry 2
        // is P3, whose position for SetFacePair is still 3.
        if (!pair) continue;
        KVRISpecObject_var face1, face2;
        GetFeature(pair.get(), kFace1, face1);
        GetFeature(pair.get(), kFace2, face2);
        // A face that is missing is appended as null, since leaving it out would shift one list
        // against the other.
        oFirstFaces.Append(face1);
        oSecondFaces.Append(face2);
    }
    return S_OK;
}

HRESULT Ext::PairAt(int position, KVRISpecObject_var& oPair) const
{
    return ValueAt(this, kFacePairs, position, oPair);
}

HRESULT Ext::GetFacePair(int iPosition, KVRISpecObject_var& oFace1, KVRISpecObject_var& oFace2)
{
    KVRISpecObject_var pair;
    if (const HRESULT hr = PairAt(iPosition, pair); FAILED(hr)) return hr;
    // A null entry counts as a successful read that leaves both outputs as the caller passed them,
    // whereas SetFacePair and InvertFacePair fail on it.
    if (!pair) return S_OK;
    GetFeature(pair.get(), kFace1, oFace1, Keeps());
    GetFeature(pair.get(), kFace2, oFace2, Keeps());
    return S_OK;
}

HRESULT Ext::WriteFaces(Undo& undo, const KVRISpecObject_var& pair, const KVRISpecObject_var& iFace1,
                        const KVRISpecObject_var& iFace2)
{
    // Only the first face needs saving. The second is the last write in each use of this method,
    // so no later step can fail and require its old value back.
    undo.Save(pair.get(), kFace1, Held::Feature);
    if (const HRESULT hr = SetFeature(pair.get(), kFace1, iFace1); FAILED(hr)) return hr;
    return SetFeature(pair.get(), kFace2, iFace2);
}

HRESULT Ext::SetFacePair(int iPosition, const KVRISpecObject_var& iFace1, const KVRISpecObject_var& iFace2)
{
    KVRISpecObject_var pair;
    if (const HRESULT hr = PairAt(iPosition, pair); FAILED(hr)) return hr;
    if (!pair) return E_FAIL;
    Undo undo;
    // For a pair A, B set to C, D: if D is refused after C was written, the undo is not kept and A
    // returns.
    return undo.Kept(WriteFaces(undo, pair, iFace1, iFace2));
}

HRESULT Ext::InvertFacePair(int iPosition)
{
    KVRISpecObject_var pair;
    if (const HRESULT hr = PairAt(iPosition, pair); FAILED(hr)) return hr;
    if (!pair) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(pair.get());
    if (!access) return E_FAIL;
    // Both faces are read before anything is written, because the first write overwrites Face1.
    // Adopt takes over the reference the access returns.
    const KVRISpecObject_var face1 =
        KVRISpecObject_var::Adopt(access->GetSpecObject(kFace1.Resolve(access.get()), 0));
    const KVRISpecObject_var face2 =
        KVRISpecObject_var::Adopt(access->GetSpecObject(kFace2.Resolve(access.get()), 0));
    Undo undo;
    undo.Save(pair.get(), kFace1, Held::Feature);
    // A missing face is swapped too: PutFace unsets the attribute for a null, so a pair of A and
    // none becomes none and A.
    if (const HRESULT hr = PutFace(access.get(), kFace1, face2); FAILED(hr)) return hr;
    return undo.Kept(PutFace(access.get(), kFace2, face1));
}

// Everything that can refuse is asked before the pair is made; once made, the pair is listed and
// filled whole or taken out and removed again.
HRESULT Ext::AddFacePair(const KVRISpecObject_var& iFace1, const KVRISpecObject_var& iFace2)
{
    const KVRISpecObject_var self(Feature(this));
    if (!self) return E_FAIL;
    const KVRBaseUnknown_var container = KVRBaseUnknown_var::Adopt(self->GetFeatureContainer());
    if (!container) return E_FAIL;
    const ListFrame pairs = ReachList(this, kFacePairs);
    if (!Reached(pairs)) return E_FAIL;
    const KVRISpecObject_var pair =
        KVRPylFactoryUtilities::InstanciateWFXStartUp(charWFXMidSurfaceFacePair, container);
    if (!pair) return E_FAIL;
    Undo undo;
    // Registered straight after creation, so each failing return below removes the new pair again.
    undo.Made(pair);
    // Saved before the pair is listed, so undoing restores a list that does not name the removed
    // pair.
    undo.Save(this, kFacePairs, Held::Features);
    if (const HRESULT hr = pairs.set->SetSpecObject(pairs.key, pair, 0); FAILED(hr)) return hr;
    return undo.Kept(WriteFaces(undo, pair, iFace1, iFace2));
}

// The creation mode steps call this with 0 to drop all pairs. Any other position counts stored
// entries, including the null ones GetFacePairs leaves out.
HRESULT Ext::RemoveFacePair(int iPosition) { return RemoveFrom(this, kFacePairs, iPosition); }
