// The explicit sweep's positioning inputs: how the sweep reaches them (migrating the older layout on
// first use), their methods with the couplings between inputs, and the default axes they give.

#include "KVRPylSweepKind.h"
#include "KVRPylSweepLawInput.h"
#include "KVRWFXSweepUnspecExt.h"

namespace Kind = KVRPylSweepKind;
namespace Law = KVRPylSweepLawInput;
using Ext = KVRWFXSweepUnspecExt;
using Kind::Read;
using Kind::WriteClass;
using KVRPylAttr::Key;

namespace {

const Key kPositioningInputs = WFX_KEY(SweepUnspec, PositioningInputs);

const Key kProfile = WFX_KEY(SweepUnspecPosInputs, Profile);
const Key kGuide = WFX_KEY(SweepUnspecPosInputs, Guide);
const Key kSpine = WFX_KEY(SweepUnspecPosInputs, Spine);
const Key kReference = WFX_KEY(SweepUnspecPosInputs, Reference);
const Key kPullingDir = WFX_KEY(SweepUnspecPosInputs, PullingDir);
const Key kAngularLaw = WFX_KEY(SweepUnspecPosInputs, AngularLaw);
const Key kFittingPoints = WFX_KEY(SweepUnspecPosInputs, FittingPoints);
const Key kMode = WFX_KEY(SweepUnspecPosInputs, Mode);
const Key kGuideProj = WFX_KEY(SweepUnspecPosInputs, GuideProj);
const Key kSketchDefault = WFX_KEY(SweepUnspecPosInputs, SketchDefault);
const Kind::RelimiterKeys kRelimiters{
    WFX_KEY(SweepUnspecPosInputs, RelimElem1), WFX_KEY(SweepUnspecPosInputs, RelimElemInv1),
    WFX_KEY(SweepUnspecPosInputs, RelimElem2), WFX_KEY(SweepUnspecPosInputs, RelimElemInv2)};

// The angle: a value list of one law. Its methods first make sure the inputs exist (which may
// migrate); the engine then reads them as stored, so a failed migration is never run twice.
const Law::Descriptor kAngleRef{
    WFX_KEY(SweepUnspecPosInputs, AngleRef),
    KVRPylAttr::StoredMagnitude::Angle,
    Law::Shape::Single,
    {WFX_KEY(SweepUnspecPosInputs, AngularLaw), {}},
    {WFX_KEY(SweepUnspecPosInputs, AngularLawType), {}},
    {WFX_KEY(SweepUnspecPosInputs, AngularLawInv), {}},
    Law::Position1Fallback::WhenSecondTypeNotZero,
    /*activitySearch=*/false,
    /*valueNeedsStoredView=*/true,
};
KVRISpecObject_var StoredInputsOf(const KVRBaseUnknown* ext)
{
    return static_cast<const Ext*>(ext)->StoredPositioningInputs();
}
const Law::Input kAngle{kAngleRef, {&StoredInputsOf}};

// Modes that keep one guide only.
constexpr bool DropsSecondGuide(int mode) { return mode >= 0 && mode <= 3 && mode != 2; }

constexpr Read kKeyed{true, true};

} // namespace

KVRISpecObject_var Ext::StoredPositioningInputs() const
{
    KVRISpecObject_var inputs;
    if (const KVRISpecObject_var typeObject = Kind::TypeObject(this))
        KVRPylAttr::GetFeature(typeObject.get(), kPositioningInputs, inputs);
    return inputs;
}

HRESULT Ext::GetPositioningInputs(KVRISpecObject_var& oInputs)
{
    oInputs = nullptr;
    const KVRISpecObject_var typeObject = Kind::TypeObject(this);
    if (!typeObject) return E_FAIL;
    {
        // Released before a migration, which writes on this type object.
        const Kind::Reach reach = Kind::ReachOn(typeObject, kPositioningInputs, false);
        if (!reach.access) return E_FAIL;
        if (reach.key && reach.access->IsValuated(reach.key)) {
            oInputs = KVRISpecObject_var::Adopt(reach.access->GetSpecObject(reach.key, 0));
            return oInputs ? S_OK : E_FAIL;
        }
    }
    MigratePositioningInputs();
    oInputs = StoredPositioningInputs();
    return oInputs ? S_OK : E_FAIL;
}

KVRISpecObject_var Ext::Inputs()
{
    KVRISpecObject_var inputs;
    GetPositioningInputs(inputs);
    return inputs;
}

// --- guides ---
HRESULT Ext::GetGuide(KVRISpecObject_var& o, int iPosition)
{
    o = nullptr;
    const Kind::Reach reach = Kind::ReachOn(Inputs(), kGuide, true);
    if (!reach.set || !reach.key) return E_FAIL;
    o = reach.set->GetSpecObject(reach.key, iPosition);
    return S_OK;
}
HRESULT Ext::GetFirstGuide(KVRISpecObject_var& o) { return GetGuide(o, 1); }
HRESULT Ext::SetGuide(KVRISpecObject_var i, int iPosition)
{
    return Kind::SetAtOn(Inputs(), kGuide, i, iPosition);
}
HRESULT Ext::SetFirstGuide(KVRISpecObject_var i) { return Kind::SetFirstOn(Inputs(), kGuide, i, true); }
HRESULT Ext::GetGuideCount(int& o) { return Kind::GetCountOn(Inputs(), kGuide, o); }
HRESULT Ext::RemoveAllGuides() { return Kind::RemoveAllOn(Inputs(), kGuide); }

// --- profile, spine, reference ---
HRESULT Ext::GetProfile(KVRISpecObject_var& o) { return Kind::GetFeatureOn(Inputs(), kProfile, o); }
HRESULT Ext::SetProfile(KVRISpecObject_var i)
{
    const KVRISpecObject_var inputs = Inputs();
    return inputs ? KVRPylAttr::SetFeature(inputs.get(), kProfile, i) : E_FAIL;
}
HRESULT Ext::GetSpine(KVRISpecObject_var& o) { return Kind::GetFeatureOn(Inputs(), kSpine, o); }
HRESULT Ext::SetSpine(KVRISpecObject_var i)
{
    const KVRISpecObject_var inputs = Inputs();
    return inputs ? KVRPylAttr::SetFeature(inputs.get(), kSpine, i) : E_FAIL;
}
HRESULT Ext::GetReference(KVRISpecObject_var& o) { return Kind::GetFeatureOn(Inputs(), kReference, o); }
// The pulling direction stays: only a direction clears the reference, not the other way round.
HRESULT Ext::SetReference(KVRISpecObject_var i)
{
    const KVRISpecObject_var inputs = Inputs();
    return inputs ? KVRPylAttr::SetFeature(inputs.get(), kReference, i) : E_FAIL;
}

// --- options ---
HRESULT Ext::SetSketchDefault(unsigned char i)
{
    return Kind::SetBooleanOn(Inputs(), kSketchDefault, i, WriteClass::CompareBeforeWrite, true);
}
HRESULT Ext::GetSketchDefault(unsigned char& o)
{
    return Kind::GetBooleanOn(Inputs(), kSketchDefault, o, kKeyed);
}
HRESULT Ext::GetGuideProj(unsigned char& o) { return Kind::GetBooleanOn(Inputs(), kGuideProj, o, kKeyed); }
// Projecting on the guides replaces the spine, also when projection was on already: a spine that
// cannot be cleared keeps the projection as it was, and a projection that cannot be written the spine.
HRESULT Ext::SetGuideProj(unsigned char i)
{
    const KVRISpecObject_var inputs = Inputs();
    if (!inputs) return E_FAIL;
    Kind::Undo undo;
    undo.SaveWithActivity(inputs.get(), kSpine, Kind::Held::Feature);
    if (i == TRUE)
        if (const HRESULT cleared = SetSpine(nullptr); FAILED(cleared)) return cleared;
    return undo.Kept(Kind::SetBooleanOn(inputs, kGuideProj, i, WriteClass::CompareBeforeWrite, true));
}

// An unvalued mode is what the guides give: one or two guides, that many; else 0.
HRESULT Ext::GetMode(int& o)
{
    o = 0;
    const Kind::Reach reach = Kind::ReachOn(Inputs(), kMode, false);
    if (!reach.access || !reach.key) return E_FAIL;
    if (reach.access->IsValuated(reach.key)) {
        o = reach.access->GetInteger(reach.key, 0);
        return S_OK;
    }
    int guides = 0;
    GetGuideCount(guides);
    if (guides == 1 || guides == 2) o = guides;
    return S_OK;
}
HRESULT Ext::SetMode(int i)
{
    int current = 0;
    GetMode(current);
    if (current == i) return S_OK;
    const KVRISpecObject_var inputs = Inputs();
    if (!inputs) return E_FAIL;
    // Removes the second of exactly two guides; with any other count nothing changes. A mode that
    // cannot be written gives the guide back.
    Kind::Undo undo;
    undo.SaveWithActivity(inputs.get(), kGuide, Kind::Held::Features);
    if (DropsSecondGuide(i)) {
        bool nothingToDo = false;
        const HRESULT dropped = Kind::SetAtOn(inputs, kGuide, nullptr, 2, &nothingToDo);
        if (FAILED(dropped) && !nothingToDo) return dropped;
    }
    return undo.Kept(Kind::SetIntegerOn(inputs, kMode, i, WriteClass::CompareBeforeWrite, true));
}

HRESULT Ext::GetPullingDir(KVRIWFXDirection_var& o)
{
    o = nullptr;
    const KVRISpecObject_var inputs = Inputs();
    if (!inputs) return E_FAIL;
    return KVRPylAttr::GetFeatureInFrame(inputs.get(), kPullingDir, o, KVRPylAttr::EFailUnlessRead());
}
// A pulling direction replaces the reference surface; a null one only clears itself. Either both
// change or neither.
HRESULT Ext::SetPullingDir(KVRIWFXDirection_var i)
{
    const KVRISpecObject_var inputs = Inputs();
    if (!inputs) return E_FAIL;
    Kind::Undo undo;
    undo.SaveWithActivity(inputs.get(), kReference, Kind::Held::Feature);
    if (i)
        if (const HRESULT cleared = SetReference(nullptr); FAILED(cleared)) return cleared;
    return undo.Kept(KVRPylAttr::SetFeature(inputs.get(), kPullingDir, KVRISpecObject_var(i)));
}

// --- fitting points: positions 1 and 2 ---
HRESULT Ext::GetFittingPoints(KVRISpecObject_var& oFirst, KVRISpecObject_var& oSecond)
{
    oFirst = nullptr;
    oSecond = nullptr;
    const Kind::Reach reach = Kind::ReachOn(Inputs(), kFittingPoints, false);
    if (!reach.access || reach.access->GetValueCount(reach.key) < 1) return E_FAIL;
    oFirst = KVRISpecObject_var::Adopt(reach.access->GetSpecObject(reach.key, 1));
    if (!oFirst) return E_FAIL;
    oSecond = KVRISpecObject_var::Adopt(reach.access->GetSpecObject(reach.key, 2));
    return oSecond ? S_OK : E_FAIL;
}
HRESULT Ext::SetFittingPoints(KVRISpecObject_var iFirst, KVRISpecObject_var iSecond)
{
    if (!iFirst) return E_FAIL;
    const Kind::Reach reach = Kind::ReachOn(Inputs(), kFittingPoints, true);
    if (!reach.set) return E_FAIL;
    Kind::Undo undo;
    undo.SaveWithActivity(reach.sub.get(), kFittingPoints, Kind::Held::Features);
    const HRESULT first = reach.set->SetSpecObject(reach.key, iFirst, 1);
    if (FAILED(first)) return first;
    if (!iSecond) return undo.Kept(first);
    return undo.Kept(reach.set->SetSpecObject(reach.key, iSecond, 2));
}
HRESULT Ext::RemoveAllFittingPoints() { return Kind::RemoveAllOn(Inputs(), kFittingPoints); }
HRESULT Ext::RemoveSecondFittingPoint()
{
    const Kind::Reach reach = Kind::ReachOn(Inputs(), kFittingPoints, true);
    return reach.set ? reach.set->RemoveValueAt(reach.key, 2) : E_FAIL;
}

// --- relimiters ---
HRESULT Ext::GetRelimiters(KVRISpecObject_var& oElem1, unsigned char& oInv1, KVRISpecObject_var& oElem2,
                           unsigned char& oInv2)
{
    return Kind::GetRelimitersOn(Inputs(), kRelimiters, oElem1, oInv1, oElem2, oInv2);
}
HRESULT Ext::SetRelimiters(KVRISpecObject_var iElem1, unsigned char iInv1, KVRISpecObject_var iElem2,
                           unsigned char iInv2)
{
    return Kind::SetRelimitersOn(Inputs(), kRelimiters, iElem1, iInv1, iElem2, iInv2);
}

// --- the angle, as values or a law ---
HRESULT Ext::GetAngleRef(KVRIKpvParm_var& o, int iPosition)
{
    o = nullptr;
    return Inputs() ? Law::GetParameter(this, kAngle, iPosition, o) : E_FAIL;
}
HRESULT Ext::GetAngleRefValue(double& o, int iPosition)
{
    o = 0.0;
    return Inputs() ? Law::GetValue(this, kAngle, iPosition, o) : E_FAIL;
}
HRESULT Ext::SetAngleRef(KVRIKpvParm_var i, int iPosition)
{
    return Inputs() ? Law::SetElement(this, kAngle, KVRISpecObject_var(i), iPosition) : E_FAIL;
}
HRESULT Ext::SetAngleRefValue(double i, int iPosition)
{
    return Inputs() ? Law::SetValue(this, kAngle, i, iPosition) : E_FAIL;
}
HRESULT Ext::GetAngleRefCount(int& o)
{
    o = 0;
    return Inputs() ? Law::GetCount(this, kAngle, o) : E_FAIL;
}
HRESULT Ext::RemoveAllAngleRefs() { return Inputs() ? Law::RemoveAll(this, kAngle) : E_FAIL; }
// Only a stored law answers: an empty attribute fails.
HRESULT Ext::GetAngularLaw(KVRIKpvLaw_var& o)
{
    o = nullptr;
    const KVRISpecObject_var inputs = Inputs();
    if (!inputs) return E_FAIL;
    return KVRPylAttr::GetFeatureInFrame(inputs.get(), kAngularLaw, o, KVRPylAttr::EFailUnlessRead());
}
HRESULT Ext::SetAngularLaw(KVRIKpvLaw_var i) { return Inputs() ? Law::SetLaw(this, kAngle, i) : E_FAIL; }
HRESULT Ext::GetAngularLawType(int& o)
{
    o = 0;
    return Inputs() ? Law::GetLawType(this, kAngle, o) : E_FAIL;
}
HRESULT Ext::SetAngularLawType(int i) { return Inputs() ? Law::SetLawType(this, kAngle, i) : E_FAIL; }
HRESULT Ext::GetAngularLawInv(unsigned char& o)
{
    o = FALSE;
    return Inputs() ? Law::GetLawInversion(this, kAngle, o) : E_FAIL;
}
HRESULT Ext::SetAngularLawInv(unsigned char i)
{
    return Inputs() ? Law::SetLawInversion(this, kAngle, i) : E_FAIL;
}

// --- the default axes: the positioning inputs' own, unchanged ---
// The inputs are taken to answer the positioner; one that does not raises the null-handle error.
HRESULT Ext::GetFirstDefaultAxis(KVRMathAxis& oAxis)
{
    const KVRISpecObject_var inputs = Inputs();
    if (!inputs) return E_FAIL;
    return KVRPylAttr::Query<KVRIWFXDefaultPositioner>(inputs.get())->GetFirstDefaultAxis(oAxis);
}
HRESULT Ext::GetSecondDefaultAxis(KVRMathAxis& oAxis)
{
    const KVRISpecObject_var inputs = Inputs();
    if (!inputs) return E_FAIL;
    return KVRPylAttr::Query<KVRIWFXDefaultPositioner>(inputs.get())->GetSecondDefaultAxis(oAxis);
}
