/*
 * Reads and writes the inputs of a circular sweep, handing each call with its attribute key or law
 * input to the helpers in KVRPylSweepKind and KVRPylSweepLawInput. The radius goes through
 * kRadius, the angles through kAngles, which also carries the test that locks them. Mode and
 * context work together: AnglesLocked reads both, and SetContext writes the full turn when it
 * finds mode 5. The mode therefore has to be stored before the volume context for that step to
 * happen.
 */
#include "KVRWFXSweepCircleExt.h"

#include "KVRPylSweepKind.h"
#include "KVRPylSweepLawInput.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSweepCircleExt, KVRIWFXSweepCircle, TypeOfClass_CodeExtension,
                        KVRIWFXSweepCircle::MetaObject(), "WFXSweep")
KVRPYL_BOA_CREATOR(KVRIWFXSweepCircle, KVRWFXSweepCircleExt)

namespace Kind = KVRPylSweepKind;
using Kind::Key;
using Kind::Option;
using Kind::Reach;
using Kind::RelimiterKeys;
using Kind::WriteClass;
namespace Law = KVRPylSweepLawInput;
using Ext = KVRWFXSweepCircleExt;
using KVRPylAttr::StoredMagnitude;

namespace {
const Key kGuide = WFX_KEY(SweepCircle, Guide);
const Key kSpine = WFX_KEY(SweepCircle, Spine);
const Key kReference = WFX_KEY(SweepCircle, Reference);
// Element and inversion of the first relimiter, then of the second, the same order as the
// arguments of GetRelimiters and SetRelimiters.
const RelimiterKeys kRelimiters = {WFX_KEY(SweepCircle, RelimElem1), WFX_KEY(SweepCircle, RelimElemInv1),
                                   WFX_KEY(SweepCircle, RelimElem2), WFX_KEY(SweepCircle, RelimElemInv2)};
const Key kMode = WFX_KEY(SweepCircle, Mode);
// One key serves both the single choice and the triple of SetChoiceNo, so a write through either
// setter changes the attribute the other pair of methods works on. The mode decides which form
// applies: the solution table of the sweep uses the triple for mode 8 and the single number for
// modes 3, 7 and 9.
const Key kChoice = WFX_KEY(SweepCircle, Choice);
const Key kSmoothActivity = WFX_KEY(SweepCircle, SmoothActivity);
const Key kSmoothAngle = WFX_KEY(SweepCircle, SmoothAngle);
const Key kDeviationActivity = WFX_KEY(SweepCircle, DeviationActivity);
const Key kGuideDeviation = WFX_KEY(SweepCircle, GuideDeviation);
const Key kTrim = WFX_KEY(SweepCircle, Trim);
const Key kCanonicalShapeDetection = WFX_KEY(SweepCircle, CanonicalShapeDetection);
const Key kContext = WFX_KEY(SweepCircle, Context);

constexpr int kLockingMode = 5;
constexpr int kVolume = 1;

// A single law fills only the first slot of the law, type and inversion keys; the second slot
// stays empty.
const Law::Descriptor kRadiusInput = {
    WFX_KEY(SweepCircle, Radius),
    StoredMagnitude::Length,
    Law::Shape::Single,
    {WFX_KEY(SweepCircle, RadiusLaw), {}},
    {WFX_KEY(SweepCircle, RadiusLawType), {}},
    {WFX_KEY(SweepCircle, RadiusLawInv), {}},
};
// A pair fills both slots, index 0 for the first law and index 1 for the second. SetContext loops
// over lawType to save both types, so each slot must hold a real key.
const Law::Descriptor kAngleInput = {
    WFX_KEY(SweepCircle, Angle),
    StoredMagnitude::Angle,
    Law::Shape::Pair,
    {WFX_KEY(SweepCircle, FirstAngleLaw), WFX_KEY(SweepCircle, SecondAngleLaw)},
    {WFX_KEY(SweepCircle, FirstAngleLawType), WFX_KEY(SweepCircle, SecondAngleLawType)},
    {WFX_KEY(SweepCircle, FirstAngleLawInv), WFX_KEY(SweepCircle, SecondAngleLawInv)},
};

// The cast holds only because kAngles is passed with an Ext as its object throughout this code.
// Using kAngles with another extension would make it invalid.
bool RefusesAngles(KVRBaseUnknown* ext) { return static_cast<Ext*>(ext)->AnglesLocked(); }

const Law::Input kRadius{kRadiusInput};
// Unlike kRadius, this input carries the lock test, which is why the angles can be refused while
// the radius stays editable.
const Law::Input kAngles{kAngleInput, {&Kind::TypeObject, &RefusesAngles}};

// T follows from the getter's signature, so a getter and a value of different types do not compile
// together in SetOption.
template <class T>
Option<Ext, T> OptionOf(HRESULT (Ext::*getter)(T&), const Key& key, bool keyMustResolve = false)
{
    return {getter, key, keyMustResolve};
}
} // namespace

// The lock reads the context first, the mode only for a volume.
bool Ext::AnglesLocked()
{
    // Both getters' results are ignored. The starting zeros make a getter that leaves its output
    // alone count as unlocked.
    int context = 0;
    GetContext(context);
    // Context 0 with mode 5 returns here without reading the mode; context 1 with mode 5 goes on
    // and gives true.
    if (context != kVolume) return false;
    int mode = 0;
    GetMode(mode);
    return mode == kLockingMode;
}

// --- guides, spine, reference, relimiters ---
HRESULT Ext::GetGuide(KVRISpecObject_var& o, int iPosition)
{
    return Kind::GetAt(this, kGuide, iPosition, o);
}
// Positions count from 1, so this is the same read as GetGuide with position 1.
HRESULT Ext::GetFirstGuide(KVRISpecObject_var& o) { return GetGuide(o, 1); }
HRESULT Ext::SetGuide(KVRISpecObject_var i, int iPosition) { return Kind::SetAt(this, kGuide, i, iPosition); }
HRESULT Ext::SetFirstGuide(KVRISpecObject_var i) { return Kind::SetFirst(this, kGuide, i, false); }
HRESULT Ext::GetGuideCount(int& o) { return Kind::GetCount(this, kGuide, o); }
HRESULT Ext::RemoveAllGuides() { return Kind::RemoveAll(this, kGuide); }
HRESULT Ext::GetSpine(KVRISpecObject_var& o) { return Kind::GetFeature(this, kSpine, o); }
HRESULT Ext::SetSpine(KVRISpecObject_var i) { return Kind::SetFeature(this, kSpine, i); }
HRESULT Ext::GetReference(KVRISpecObject_var& o) { return Kind::GetFeature(this, kReference, o); }
HRESULT Ext::SetReference(KVRISpecObject_var i) { return Kind::SetFeature(this, kReference, i); }
HRESULT Ext::GetRelimiters(KVRISpecObject_var& oElem1, unsigned char& oInv1, KVRISpecObject_var& oElem2,
                           unsigned char& oInv2)
{
    return KVRPylSweepKind::GetRelimiters(this, kRelimiters, oElem1, oInv1, oElem2, oInv2);
}
HRESULT Ext::SetRelimiters(const KVRISpecObject_var& iElem1, unsigned char iInv1,
                           const KVRISpecObject_var& iElem2, unsigned char iInv2)
{
    return KVRPylSweepKind::SetRelimiters(this, kRelimiters, iElem1, iInv1, iElem2, iInv2);
}

// --- mode, choice, trim, canonical shapes ---
HRESULT Ext::GetMode(int& o) { return Kind::GetInteger(this, kMode, o); }
HRESULT Ext::SetMode(int i)
{
    return Kind::SetOption(this, OptionOf(&Ext::GetMode, kMode), i, WriteClass::EarlyRead);
}
HRESULT Ext::GetChoice(int& o) { return Kind::GetInteger(this, kChoice, o); }
HRESULT Ext::SetChoice(int i)
{
    return Kind::SetOption(this, OptionOf(&Ext::GetChoice, kChoice), i, WriteClass::EarlyRead);
}
HRESULT Ext::GetChoiceNo(int& oC1, int& oC2, int& oC3)
{
    return KVRPylSweepKind::GetChoiceNo(this, kChoice, oC1, oC2, oC3);
}
HRESULT Ext::SetChoiceNo(int iC1, int iC2, int iC3)
{
    return KVRPylSweepKind::SetChoiceNo(this, kChoice, iC1, iC2, iC3);
}
HRESULT Ext::GetTrim(int& o) { return Kind::GetInteger(this, kTrim, o); }
HRESULT Ext::SetTrim(int i)
{
    return Kind::SetOption(this, OptionOf(&Ext::GetTrim, kTrim), i, WriteClass::EarlyRead);
}
// Goes straight to the type object with no getter passed along, whereas SetMode, SetChoice and
// SetTrim hand theirs over through OptionOf.
HRESULT Ext::SetCanonicalShapeDetection(int i)
{
    return Kind::SetIntegerOn(Kind::TypeObject(this), kCanonicalShapeDetection, i,
                              WriteClass::CompareBeforeWrite);
}
HRESULT Ext::GetCanonicalShapeDetection(int& o)
{
    return Kind::GetValuedInteger(this, kCanonicalShapeDetection, o);
}

// --- radius: a single law ---
HRESULT Ext::GetRadius(KVRIKpvParm_var& o, int iPosition)
{
    return Law::GetParameter(this, kRadius, iPosition, o);
}
HRESULT Ext::GetRadiusValue(double& o, int iPosition) { return Law::GetValue(this, kRadius, iPosition, o); }
// The law helper takes list elements as spec objects, hence the conversion of the parameter
// handle; SetAngle does the same.
HRESULT Ext::SetRadius(KVRIKpvParm_var i, int iPosition)
{
    return Law::SetElement(this, kRadius, KVRISpecObject_var(i), iPosition);
}
HRESULT Ext::SetRadiusValue(double i, int iPosition) { return Law::SetValue(this, kRadius, i, iPosition); }
HRESULT Ext::GetRadiusCount(int& o) { return Law::GetCount(this, kRadius, o); }
HRESULT Ext::RemoveAllRadii() { return Law::RemoveAll(this, kRadius); }
HRESULT Ext::GetRadiusLaw(KVRIKpvLaw_var& o) { return Law::GetLaw(this, kRadius, o); }
HRESULT Ext::GetRadii(KVRIKpvParm_var& oRadius1, KVRIKpvParm_var& oRadius2, int& oLawType)
{
    return Law::GetLawValues(this, kRadius, oRadius1, oRadius2, oLawType);
}
HRESULT Ext::SetRadiusLaw(const KVRIKpvLaw_var& i) { return Law::SetLaw(this, kRadius, i); }
HRESULT Ext::SetRadii(const KVRIKpvParm_var& iRadius1, const KVRIKpvParm_var& iRadius2, int iLawType)
{
    return Law::SetLawValues(this, kRadius, iRadius1, iRadius2, iLawType);
}
HRESULT Ext::GetRadiusLawType(int& o) { return Law::GetLawType(this, kRadius, o); }
HRESULT Ext::SetRadiusLawType(int i) { return Law::SetLawType(this, kRadius, i); }
HRESULT Ext::GetRadiusLawInv(unsigned char& o) { return Law::GetLawInversion(this, kRadius, o); }
HRESULT Ext::SetRadiusLawInv(unsigned char i) { return Law::SetLawInversion(this, kRadius, i); }

// --- angles: a law pair, locked in a full revolution ---
HRESULT Ext::GetAngle(KVRIKpvParm_var& o, int iPosition)
{
    return Law::GetParameter(this, kAngles, iPosition, o);
}
HRESULT Ext::GetAngleValue(double& o, int iPosition) { return Law::GetValue(this, kAngles, iPosition, o); }
HRESULT Ext::SetAngle(KVRIKpvParm_var i, int iPosition)
{
    return Law::SetElement(this, kAngles, KVRISpecObject_var(i), iPosition);
}
HRESULT Ext::SetAngleValue(double i, int iPosition) { return Law::SetValue(this, kAngles, i, iPosition); }
HRESULT Ext::GetAngleCount(int& o) { return Law::GetCount(this, kAngles, o); }
HRESULT Ext::RemoveAllAngles() { return Law::RemoveAll(this, kAngles); }
// The same six outputs as GetAngleSpecs, with the limits handed out as parameters instead of spec
// objects.
HRESULT Ext::GetAngles(KVRIKpvParm_var& oFirstStart, KVRIKpvParm_var& oFirstEnd, int& oFirstType,
                       KVRIKpvParm_var& oSecondStart, KVRIKpvParm_var& oSecondEnd, int& oSecondType)
{
    return Law::GetPairParameters(this, kAngles, oFirstStart, oFirstEnd, oFirstType, oSecondStart, oSecondEnd,
                                  oSecondType);
}
HRESULT Ext::GetAngleSpecs(KVRISpecObject_var& oFirstStart, KVRISpecObject_var& oFirstEnd, int& oFirstType,
                           KVRISpecObject_var& oSecondStart, KVRISpecObject_var& oSecondEnd, int& oSecondType)
{
    return Law::GetPairSpecs(this, kAngles, oFirstStart, oFirstEnd, oFirstType, oSecondStart, oSecondEnd,
                             oSecondType);
}
HRESULT Ext::SetAngles(const KVRIKpvParm_var& iFirstStart, const KVRIKpvParm_var& iFirstEnd, int iFirstType,
                       const KVRIKpvParm_var& iSecondStart, const KVRIKpvParm_var& iSecondEnd,
                       int iSecondType)
{
    return Law::SetPairParameters(this, kAngles, iFirstStart, iFirstEnd, iFirstType, iSecondStart, iSecondEnd,
                                  iSecondType);
}
// The six values travel as one aggregate, so their order matters: start, end and type of the first
// law, then the same for the second.
HRESULT Ext::SetAngleSpecs(const KVRISpecObject_var& iFirstStart, const KVRISpecObject_var& iFirstEnd,
                           int iFirstType, const KVRISpecObject_var& iSecondStart,
                           const KVRISpecObject_var& iSecondEnd, int iSecondType)
{
    return Law::SetPair(this, kAngles,
                        {iFirstStart, iFirstEnd, iFirstType, iSecondStart, iSecondEnd, iSecondType});
}
HRESULT Ext::GetAngleLawType(int& oFirst, int& oSecond)
{
    return Law::GetTypePair(this, kAngles, oFirst, oSecond);
}
// Passes through kAngles and so is subject to the lock. SetContext calls it with 0 and 0 while the
// old context is still stored.
HRESULT Ext::SetAngleLawType(int iFirst, int iSecond)
{
    return Law::SetTypePair(this, kAngles, iFirst, iSecond);
}
HRESULT Ext::GetAngleLawInv(unsigned char& oFirst, unsigned char& oSecond)
{
    return Law::GetInversionPair(this, kAngles, oFirst, oSecond);
}
HRESULT Ext::SetAngleLawInv(unsigned char iFirst, unsigned char iSecond)
{
    return Law::SetInversionPair(this, kAngles, iFirst, iSecond);
}

// --- smoothing and guide deviation ---
KVRPYL_SWEEP_SMOOTHING_METHODS(KVRWFXSweepCircleExt, const KVRIKpvParm_var&)

// --- context ---
HRESULT Ext::GetContext(int& o) { return KVRPylSweepKind::GetContext(this, kContext, o); }

// A volume in mode 5 spans a full turn: the first two angles are switched off at 0 and 360 degrees
// and given one value each. The context's reach is checked first, so a sweep whose context cannot be
// reached keeps its angles; a law type or a context the store refuses puts the angles and their law
// types back as they were.
HRESULT Ext::SetContext(int iContext)
{
    // A context other than 0 or 1 is ignored, not reported: a call with 2 returns S_OK and changes
    // nothing.
    if (iContext != 0 && iContext != 1) return S_OK;
    const Reach reach = Kind::ContextReach(this, kContext);
    if (!reach.access || !reach.key) return E_FAIL;
    // The state of one angle before the call. A handle that stays null marks a part that was not
    // touched, and the undo step skips it.
    struct KeptAngle {
        KVRIKpvParm_var angle;
        KVRIParmAsStored_var stored;
        KVRBoolean enabled = FALSE;
        double value = 0.0;
    } kept[2];
    // The angles go back after their law types.
    Kind::Undo undo;
    // The step holds `kept` by reference, so `kept` must be declared before `undo` to outlive it.
    // It is registered ahead of the law types because the steps run from last to first. For
    // context 0, or a mode other than 5, both entries stay empty and it does nothing.
    undo.Then([&kept] {
        for (const KeptAngle& k : kept) {
            if (k.stored) k.stored->SetStoredValue(k.value);
            if (k.angle) k.angle->SetEnabled(k.enabled);
        }
    });
    // Saved before anything is written, so both types can be put back whichever later write fails.
    for (const Key& type : kAngleInput.lawType)
        undo.SaveWithActivity(reach.sub.get(), type, Kind::Held::Integer);
    if (iContext == kVolume) {
        int mode = 0;
        GetMode(mode);
        if (mode == kLockingMode) {
            // Taken before the context is written, so it tells whether the sweep was already a
            // volume in mode 5 when the call came in.
            const bool locked = AnglesLocked();
            const double turn[] = {0.0, 360.0};
            // Positions count from 1 and the arrays from 0: position 1 uses kept[0] and gets 0.0,
            // position 2 uses kept[1] and gets 360.0.
            for (int position = 1; position <= 2; ++position) {
                KeptAngle& k = kept[position - 1];
                GetAngle(k.angle, position);
                // A missing angle is no error. A sweep without angles still gets its law types and
                // context written.
                if (!k.angle) continue;
                // Must be read before the switch-off on the next line, or the undo step would put
                // back the disabled state.
                k.enabled = k.angle->IsEnabled();
                k.angle->SetEnabled(KVRKpv::False);
                k.stored = KVRPylAttr::Query<KVRIParmAsStored>(k.angle.get());
                // An angle without this interface stays switched off but keeps its value.
                if (!k.stored) continue;
                // The old value is read before the turn value overwrites it, as the undo step
                // needs it.
                k.value = k.stored->GetStoredValue();
                k.stored->SetStoredValue(turn[position - 1]);
            }
            // Written before the context, so a sweep already locked keeps its law types; only an
            // unlocked one can have them refused.
            const HRESULT typed = SetAngleLawType(0, 0);
            // Setting context 1 again on a locked volume in mode 5 comes here with `locked` true,
            // so a refused type is passed over and the call goes on. On an unlocked sweep the
            // failure returns without Kept, and the angles and types go back.
            if (FAILED(typed) && !locked) return typed;
        }
    }
    KVRISpecAttrAccess* access = reach.access.get();
    // An equal context is not written again, but the angle changes above are still kept. The
    // IsValuated test comes first so that an attribute without a value is written even when the
    // new context is 0.
    if (access->IsValuated(reach.key) && access->GetInteger(reach.key, 0) == iContext) return undo.Kept(S_OK);
    // Kept receives the result of the write, so a refused context takes the angles and law types
    // back and its error code reaches the caller.
    return undo.Kept(access->SetInteger(reach.key, iContext, 0));
}
