/*
 * Reads and edits the attributes of one feature through keys, keeping no state of its own: what a
 * setter stores is what the next getter finds. The main element list goes mostly through the
 * shared first-element helpers, the other lists and the options through plain attribute calls. The
 * two tolerance getters also write: when no parameter is held they make one, bound it in HandOut
 * and store it through their own setter. The angular mode setter builds on that, as it fetches the
 * tolerance after writing the mode and rolls the mode back on failure.
 */
#include "KVRWFXAssembleExt.h"

#include "KVRError.h"
#include "KVRGeoFactory.h"
#include "KVRIParmRange.h"
#include "KVRIWFXFactory.h"
#include "KVRMathConstants.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylFirstElement.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRWFXGeoServices.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXAssembleExt, KVRIWFXAssemble, TypeOfClass_CodeExtension,
                        KVRIWFXAssemble::MetaObject(), "WFXAssemble")
KVRPYL_BOA_CREATOR(KVRIWFXAssemble, KVRWFXAssembleExt)

using namespace KVRPylAttr;
using Ext = KVRWFXAssembleExt;

namespace {

// The outcome codes name this class and the line each outcome is reported under.
constexpr const char* kSourceName = "KVRWFXAssembleExt";
constexpr int kElementsReadFailed = 84;
constexpr int kElementsRead = 98;
constexpr int kCountFailed = 112;
constexpr int kCounted = 124;
constexpr int kAddFailed = 138;
constexpr int kAdded = 162;
constexpr int kRemoveFailed = 178;
constexpr int kRemoved = 210;
constexpr int kSetFailed = 227;
constexpr int kSet = 257;
constexpr int kDistanceNotAFeature = 328;
constexpr int kDistanceNoGeoFactory = 330;
constexpr int kDistanceRead = 334;
constexpr int kAngularToleranceRead = 420;
constexpr int kManifoldRead = 446;
constexpr int kManifoldNoAccess = 450;
constexpr int kManifoldUnvalued = 456;
constexpr int kTangencyNoAccess = 473;

// Read, Add, Remove and Set share this one record of key and outcome codes; the counting, position
// and plain list methods below use only its key.
const KVRPylFirstElement::List kElements{.key = WFX_KEY(Assemble, Elements),
                                         .source = kSourceName,
                                         .readEmptiesFirst = false,
                                         .read = {kElementsReadFailed, kElementsRead},
                                         .add = {kAddFailed, kAdded},
                                         .remove = {kRemoveFailed, kRemoved},
                                         .set = {kSetFailed, kSet}};
const Key kSubElementsToRemove = WFX_KEY(Assemble, SubElementsToRemove);
const Key kElementsToFederate = WFX_KEY(Assemble, ElementsToFederate);
const Key kFederationPropagation = WFX_KEY(Assemble, FederationPropagation);
const Key kDevUser = WFX_KEY(Assemble, DevUser);
const Key kAngularTolerance = WFX_KEY(Assemble, AngularTolerance);
const Key kAngularToleranceMode = WFX_KEY(Assemble, AngularToleranceMode);
const Key kConnex = WFX_KEY(Assemble, Connex);
const Key kManifold = WFX_KEY(Assemble, Manifold);
const Key kSimplify = WFX_KEY(Assemble, Simplify);
const Key kSuppressMode = WFX_KEY(Assemble, SuppressMode);
const Key kInvertDirection = WFX_KEY(Assemble, InvertDirection);
const Key kHealingMode = WFX_KEY(Assemble, HealingMode);
const Key kTangencyContinuity = WFX_KEY(Assemble, TangencyContinuity);

// Without a parameter the angular tolerance reads five degrees, a created one holds half a degree.
constexpr double kAngularToleranceUnset = 5.0;
// Held in degrees and converted before the literal is made: 0.5 becomes about 0.0087 radians.
constexpr double kAngularToleranceMade = 0.5;

// The kinds of bound a made tolerance's range holds to.
constexpr int kBoundOpen = 1;
constexpr int kBoundClosed = 2;
// The merging distance reaches a tenth of the model's scale.
constexpr double kDistanceUpperPerScale = 0.1;
constexpr double kAngleUpper = 180.0;
constexpr double kAngleStep = 1.0;

// The result is built by KVRError from 1 or 0 and the outcome code, so callers get its HRESULT and
// not a plain S_OK or E_FAIL chosen here.
HRESULT Return(bool succeeded, int line)
{
    return KVRError::GetReturn(succeeded ? 1 : 0, nullptr, nullptr, kSourceName, line);
}

// Booleans: the caller's value stays when nothing is stored; a write only on change.
HRESULT ReadOption(const Ext* ext, const Key& key, KVRBoolean& out)
{
    return GetBoolean(ext, key, out, Keeps());
}

// The count of a list; E_FAIL without access or key.
HRESULT CountOf(const Ext* ext, const Key& key, int& out)
{
    // The count is written only once access and key are both there, so a failed call leaves the
    // caller's number untouched.
    const KVRISpecAttrAccess_var access = Access(ext);
    KVRISpecAttrKey* k = access ? key.Resolve(access.get()) : nullptr;
    if (!k) return E_FAIL;
    out = access->GetValueCount(k);
    return S_OK;
}

// A stored tolerance read into the caller's handle: only a valued attribute is read, so without one
// the handle stays as given. True when it gave a parameter.
bool HeldTolerance(const Ext* ext, const Key& key, KVRIKpvParm_var& out)
{
    // The read's own result is dropped, since only the flag and the handle decide. A stored null
    // does overwrite the handle but still answers false, so the getters go on to make a parameter
    // in its place.
    HRESULT hr = S_OK;
    bool read = false;
    KVRISpecObject_var stored = ReadFeature(ext, key, hr, {}, read);
    if (read) out = KVRIKpvParm_var(std::move(stored));
    return read && out;
}

// The numeric value of a tolerance parameter with a stored-value view.
bool StoredValue(const Ext* ext, const Key& key, double& out)
{
    // Success depends on the view alone: without a parameter, or with one that lacks the view, the
    // answer is false and out keeps its value for the caller to replace.
    KVRIKpvParm_var parameter;
    GetParameter(ext, key, parameter);
    const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(parameter.get());
    if (stored) out = stored->GetStoredValue();
    return static_cast<bool>(stored);
}

// Both tolerance getters fill this by position, so the fields must stay in the order limit, kind,
// limit, kind, step, which is also the order HandOut passes them on.
struct Range {
    double low;
    int lowKind;
    double high;
    int highKind;
    double step;
};

// The scale of the model's tolerance object, 1.0 without a geometric factory; an invalid tolerance
// object raises its error to the caller.
double ModelScale(const KVRISpecObject_var& feature)
{
    // Validity is checked before the scale is used. HandOut reaches this through its rangeOf
    // callback while its undo is still open, so an error raised here also removes the parameter
    // just made. A scale of 1.0 gives the merging distance an upper bound of 0.1, a scale of 10
    // gives 1.0.
    const KVRGeoFactory_var factory = KVRPylUtilitiesBody::GetGeoFactory(feature);
    if (!factory) return 1.0;
    const KVRTolerance tolerance = factory->GetToleranceSet();
    tolerance.CheckValidity();
    return tolerance.GetScale();
}

// A tolerance just made, bounded when the factory makes ranges (a parameter without one is still
// the tolerance), handed out and stored with the class's setter, whose result is returned. The
// parameter is handed out even when it cannot be stored; a platform error raised while it is
// bounded takes it away again.
template <class RangeOf>
HRESULT HandOut(Ext* ext, const KVRIWFXPrivateFactory_var& factory, const KVRIKpvParm_var& made,
                RangeOf rangeOf, HRESULT (Ext::*store)(const KVRIKpvParm_var&), KVRIKpvParm_var& out)
{
    // Nothing was made, so there is nothing to undo; the caller's handle is cleared to keep it
    // from passing for a result.
    if (!made) {
        out = nullptr;
        return E_FAIL;
    }
    {
        // The undo lives only in this inner block, which closes before the store: an error while
        // bounding removes the parameter, a refused store does not.
        Undo undo;
        undo.Made(KVRISpecObject_var(made));
        const KVRIKpvParmFactory_var ranges = Query<KVRIKpvParmFactory>(factory.get());
        if (const KVRIParmRange_var range = ranges ? ranges->CreateRange() : nullptr) {
            // The bounds are worked out only once a range exists, so a factory that makes none
            // never causes the model's tolerance to be checked.
            const Range r = rangeOf();
            range->SetBounds(r.low, r.lowKind, r.high, r.highKind);
            range->SetIncrement(r.step);
            made->ApplyRange(range);
        }
        undo.Keep();
    }
    // The handle is set before the store so that a caller seeing a failure can still reach the
    // parameter; SetAngularToleranceMode relies on this to delete one left unstored.
    out = made;
    return (ext->*store)(made);
}

KVRIWFXPrivateFactory_var PrivateFactory(const KVRISpecObject_var& feature)
{
    return feature ? KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature))
                   : nullptr;
}

} // namespace

// --- elements ---

HRESULT Ext::GetNbElements(int& oCount)
{
    // Unlike GetElementCount, this count reports missing access or a missing key as a failure,
    // with its own outcome code.
    const ListFrame list = ReachList(this, kElements.key);
    if (!list || !list.key) return Return(false, kCountFailed);
    oCount = list.set->GetValueCount(list.key);
    return Return(true, kCounted);
}

HRESULT Ext::GetElements(KVRListValKVRISpecObject_var& oElements)
{
    return KVRPylFirstElement::Read(this, kElements, oElements);
}

HRESULT Ext::GetElementPosition(const KVRISpecObject_var& iElement, int& oPosition)
{
    // Without access the call still answers S_OK and leaves the position as given, so the caller
    // should set it beforehand.
    if (const KVRISpecAttrAccess_var access = Access(this))
        oPosition = access->LocateSpecObject(kElements.key.Resolve(access.get()), iElement.get());
    return S_OK;
}

HRESULT Ext::GetElement(KVRISpecObject_var& oElement, int iPosition)
{
    // The position is passed on unchecked, and without access the caller's handle stays as it was
    // under S_OK. Adopt takes over the reference the access returns, so no extra one is left held.
    if (const KVRISpecAttrAccess_var access = Access(this))
        oElement =
            KVRISpecObject_var::Adopt(access->GetSpecObject(kElements.key.Resolve(access.get()), iPosition));
    return S_OK;
}

HRESULT Ext::AddElement(const KVRISpecObject_var& iElement)
{
    return KVRPylFirstElement::Add(this, kElements, iElement);
}
HRESULT Ext::RemoveElement(int iPosition) { return KVRPylFirstElement::Remove(this, kElements, iPosition); }
HRESULT Ext::SetElement(int iPosition, const KVRISpecObject_var& iElement)
{
    return KVRPylFirstElement::Set(this, kElements, iPosition, iElement);
}

// Neither edit is notified; a refused one gives the store's result, unless it had nothing to do
// (an empty list, the element already at that position).
HRESULT Ext::RemoveAllElements()
{
    const ListFrame list = ReachList(this, kElements.key);
    if (!list || !list.key) return E_FAIL;
    // Counted before the removal, because afterwards the count could no longer tell an empty list
    // from a refused one: a failure on 0 values becomes S_OK, on 3 values it is returned.
    const bool empty = list.set->GetValueCount(list.key) == 0;
    const HRESULT hr = list.set->RemoveAllValues(list.key);
    return FAILED(hr) && empty ? S_OK : hr;
}
HRESULT Ext::ReplaceElement(const KVRISpecObject_var& iElement, int iPosition)
{
    const ListFrame list = ReachList(this, kElements.key);
    if (!list) return E_FAIL;
    const HRESULT hr = list.set->ReplaceValueAt(list.key, iElement, iPosition);
    // The range test keeps the re-read below within the list. With 3 values, a failure at position
    // 0 or 4 is returned at once, while one at position 2 is compared with the element standing
    // there.
    if (SUCCEEDED(hr) || iPosition < 1 || iPosition > list.set->GetValueCount(list.key)) return hr;
    return list.set->GetSpecObject(list.key, iPosition) == iElement ? S_OK : hr;
}

HRESULT Ext::GetElementCount(int& oCount)
{
    // S_OK here does not prove that a count was read: without access the caller's number is simply
    // kept.
    if (const KVRISpecAttrAccess_var access = Access(this))
        oCount = access->GetValueCount(kElements.key.Resolve(access.get()));
    return S_OK;
}
HRESULT Ext::GetElementList(KVRListValKVRISpecObject_var& oElements)
{
    return GetList(this, kElements.key, oElements);
}

// --- sub-elements to remove, elements to federate ---

HRESULT Ext::GetSubElementsToRemove(KVRListValKVRISpecObject_var& oElements)
{
    return GetList(this, kSubElementsToRemove, oElements);
}
HRESULT Ext::GetNbSubElementsToRemove(int& oCount) { return CountOf(this, kSubElementsToRemove, oCount); }
// This list and the one to federate are edited with plain appends and removals, without the
// first-element helpers and outcome codes that the main list uses.
HRESULT Ext::AddSubElementToRemove(const KVRISpecObject_var& iElement)
{
    return Append(this, kSubElementsToRemove, iElement);
}
HRESULT Ext::RemoveSubElementToRemove(int iPosition)
{
    return RemoveAt(this, kSubElementsToRemove, iPosition, ChecksPosition());
}

HRESULT Ext::GetFederationPropagation(int& oMode)
{
    // With nothing stored the caller's value stays, so it acts as the default and must be set
    // before the call.
    return GetInteger(this, kFederationPropagation, oMode, Keeps());
}
HRESULT Ext::SetFederationPropagation(int iMode) { return SetInteger(this, kFederationPropagation, iMode); }
HRESULT Ext::GetElementsToFederate(KVRListValKVRISpecObject_var& oElements)
{
    return GetList(this, kElementsToFederate, oElements);
}
HRESULT Ext::GetNbElementsToFederate(int& oCount) { return CountOf(this, kElementsToFederate, oCount); }
HRESULT Ext::AddElementToFederate(const KVRISpecObject_var& iElement)
{
    return Append(this, kElementsToFederate, iElement);
}
HRESULT Ext::RemoveElementToFederate(int iPosition)
{
    return RemoveAt(this, kElementsToFederate, iPosition, ChecksPosition());
}

// --- merging distance ---

HRESULT Ext::GetDevUserValue(double& oValue)
{
    // Asking for the value alone makes no parameter. A stored value wins and needs no geometric
    // factory; otherwise the model's resolution is given under the same success code. Both
    // failures leave oValue untouched.
    if (StoredValue(this, kDevUser, oValue)) return Return(true, kDistanceRead);
    const KVRISpecObject_var feature = Query<KVRISpecObject>(Feature(this));
    if (!feature) return Return(false, kDistanceNotAFeature);
    const KVRGeoFactory_var geo = KVRWFXGetCurrentGeoFactory(feature);
    if (!geo) return Return(false, kDistanceNoGeoFactory);
    oValue = geo->GetModelResolution(0);
    return Return(true, kDistanceRead);
}

HRESULT Ext::GetDevUser(KVRIKpvParm_var& oDevUser)
{
    if (HeldTolerance(this, kDevUser, oDevUser)) return S_OK;
    const KVRISpecObject_var feature(Feature(this));
    const KVRGeoFactory_var geo = feature ? KVRWFXGetCurrentGeoFactory(feature) : nullptr;
    const KVRIWFXPrivateFactory_var factory = PrivateFactory(feature);
    // Both factories are required before anything is made, so this failure leaves no parameter
    // behind.
    if (!geo || !factory) return E_FAIL;
    const double resolution = geo->GetModelResolution(0);
    // The resolution serves as both the first value and the increment. With a resolution of 0.001
    // and a scale of 1.0, the distance starts at 0.001 in a range from 0 to 0.1, stepping by
    // 0.001. The callback may capture by reference because HandOut calls it before returning.
    return HandOut(
        this, factory, factory->CreateLengthLiteral(resolution, KVRUnicodeString("MergeDist")),
        [&] {
            return Range{0.0, kBoundClosed, kDistanceUpperPerScale * ModelScale(feature), kBoundOpen,
                         resolution};
        },
        &Ext::SetDevUser, oDevUser);
}

// HandOut stores a newly made distance through this method as well, so a change here also affects
// GetDevUser.
HRESULT Ext::SetDevUser(const KVRIKpvParm_var& iDevUser) { return SetParameter(this, kDevUser, iDevUser); }

// --- angular tolerance ---

HRESULT Ext::GetAngularToleranceMode(KVRBoolean& oMode)
{
    return GetBoolean(this, kAngularToleranceMode, oMode);
}

// The mode is written first; when the tolerance it switches cannot be had or stored, the mode goes
// back.
HRESULT Ext::SetAngularToleranceMode(KVRBoolean iMode)
{
    Undo undo;
    // The old mode has to be recorded before the write; a return that comes before Keep then
    // restores it.
    undo.Save(this, kAngularToleranceMode, Held::Boolean);
    if (const HRESULT hr = SetBoolean(this, kAngularToleranceMode, iMode); FAILED(hr)) return hr;
    KVRIKpvParm_var tolerance;
    // This may make and store the tolerance, so even switching the mode off can leave the feature
    // with a new parameter.
    const HRESULT hr = GetAngularTolerance(tolerance);
    if (FAILED(hr)) {
        // One made but not stored is nobody's.
        DeleteIfUnused(tolerance);
        return hr;
    }
    // From here on the mode stays. The flag is the inverse of the mode: switching the mode off
    // makes the tolerance inapplicable, switching it on makes it applicable again.
    undo.Keep();
    if (tolerance) tolerance->SetInapplicable(iMode ? FALSE : TRUE);
    return hr;
}

HRESULT Ext::GetAngularToleranceValue(double& oValue)
{
    // A missing parameter is no failure here and none is made, so the unset value can differ from
    // what GetAngularTolerance would create.
    if (!StoredValue(this, kAngularTolerance, oValue)) oValue = kAngularToleranceUnset;
    return Return(true, kAngularToleranceRead);
}

HRESULT Ext::GetAngularTolerance(KVRIKpvParm_var& oTolerance)
{
    if (HeldTolerance(this, kAngularTolerance, oTolerance)) return S_OK;
    // Only the private factory is needed, as the bounds are constants and do not depend on the
    // model's scale.
    const KVRIWFXPrivateFactory_var factory = PrivateFactory(KVRISpecObject_var(Feature(this)));
    if (!factory) return E_FAIL;
    return HandOut(
        this, factory,
        factory->CreateAngleLiteralRadians(kAngularToleranceMade * KVRDegreeToRadian,
                                           KVRUnicodeString("AngularTolerance")),
        [] {
            return Range{0.0, kBoundClosed, kAngleUpper, kBoundClosed, kAngleStep};
        },
        &Ext::SetAngularTolerance, oTolerance);
}

HRESULT Ext::SetAngularTolerance(const KVRIKpvParm_var& iTolerance)
{
    return SetParameter(this, kAngularTolerance, iTolerance);
}

// --- options ---

HRESULT Ext::GetConnex(KVRBoolean& oConnex) { return ReadOption(this, kConnex, oConnex); }
HRESULT Ext::SetConnex(KVRBoolean iConnex) { return SetBoolean(this, kConnex, iConnex); }

HRESULT Ext::GetManifold(KVRBoolean& oManifold)
{
    // Cleared first, so a failed call gives FALSE, whereas the options read through ReadOption
    // keep the caller's value.
    oManifold = FALSE;
    // Access is tested on its own only to give its absence a different outcome code from an
    // attribute that holds no value.
    if (!Access(this)) return Return(false, kManifoldNoAccess);
    const bool read = SUCCEEDED(GetBoolean(this, kManifold, oManifold, EFailUnlessRead()));
    return Return(read, read ? kManifoldRead : kManifoldUnvalued);
}
HRESULT Ext::SetManifold(KVRBoolean iManifold) { return SetBoolean(this, kManifold, iManifold); }

HRESULT Ext::GetTangencyContinuity(KVRBoolean& oContinuity)
{
    // Only missing access goes through the outcome codes; after that the attribute read's own
    // result is returned.
    if (!Access(this)) return Return(false, kTangencyNoAccess);
    return GetBoolean(this, kTangencyContinuity, oContinuity);
}
HRESULT Ext::SetTangencyContinuity(KVRBoolean iContinuity)
{
    return SetBoolean(this, kTangencyContinuity, iContinuity);
}

HRESULT Ext::GetSimplify(KVRBoolean& oSimplify) { return ReadOption(this, kSimplify, oSimplify); }
HRESULT Ext::SetSimplify(KVRBoolean iSimplify) { return SetBoolean(this, kSimplify, iSimplify); }
HRESULT Ext::GetSuppressMode(KVRBoolean& oSuppressMode)
{
    return ReadOption(this, kSuppressMode, oSuppressMode);
}
HRESULT Ext::SetSuppressMode(KVRBoolean iSuppressMode)
{
    return SetBoolean(this, kSuppressMode, iSuppressMode);
}
HRESULT Ext::GetInvertDirection(KVRBoolean& oInvertDirection)
{
    return ReadOption(this, kInvertDirection, oInvertDirection);
}
HRESULT Ext::SetInvertDirection(KVRBoolean iInvertDirection)
{
    return SetBoolean(this, kInvertDirection, iInvertDirection);
}
HRESULT Ext::GetHealingMode(KVRBoolean& oHealingMode) { return ReadOption(this, kHealingMode, oHealingMode); }
HRESULT Ext::SetHealingMode(KVRBoolean iHealingMode) { return SetBoolean(this, kHealingMode, iHealingMode); }

// An unvalued direction reads as not inverted.
HRESULT Ext::InvertDirection()
{
    // The read's result is ignored because the starting FALSE covers a failed read. On an unvalued
    // direction the first call stores TRUE and the second stores FALSE, so the attribute does not
    // go back to being unvalued.
    KVRBoolean inverted = FALSE;
    GetBoolean(this, kInvertDirection, inverted);
    return SetBoolean(this, kInvertDirection, inverted ? FALSE : TRUE);
}
