// The cartesian grid's stored settings: parameter lists, triples, labels, orientations, types.
#include "KVRWFXCartesianGridExt.h"

#include "KVRPylAttrUndo.h"

#include <type_traits>

// Carries the grid's settings between callers and the attributes stored on the object, reading
// them afresh on a call rather than keeping a copy here. A method names its attribute by one of
// the keys below and goes through the KVRPylAttr helpers, or resolves the key against the object's
// attribute access itself. Steps and ranges share one pair of list methods, so they must be filled
// in position order: step 3 can't be set before steps 1 and 2. The step value getters sit on top
// of the step getters and turn the parameter found into a plain number. Setting the labels writes
// three attributes as one unit, with an undo behind it.
KVRPYL_DEFINE_EXTENSION(KVRWFXCartesianGridExt, KVRIWFXCartesianGrid, TypeOfClass_CodeExtension,
                        KVRIWFXCartesianGrid::MetaObject(), "WFXCartGrid")
KVRPYL_BOA_CREATOR(KVRIWFXCartesianGrid, KVRWFXCartesianGridExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCartesianGridExt;

namespace {

const Key kAxisOrigin = WFX_KEY(CartGrid, AxisOrigin);
const Key kDirection = WFX_KEY(CartGrid, Direction);
const Key kPosition = WFX_KEY(CartGrid, Position);
const Key kSteps = WFX_KEY(CartGrid, Steps);
const Key kRanges = WFX_KEY(CartGrid, Ranges);
const Key kOrientation1 = WFX_KEY(CartGrid, Orientation1);
const Key kOrientation2 = WFX_KEY(CartGrid, Orientation2);
const Key kLabelPosition = WFX_KEY(CartGrid, LabelPosition);
const Key kLabelFirstDir = WFX_KEY(CartGrid, LabelFirstDir);
const Key kLabelSecondDir = WFX_KEY(CartGrid, LabelSecondDir);
const Key kLabelHeight = WFX_KEY(CartGrid, LabelHeight);
const Key kGridParams = WFX_KEY(CartGrid, GridParams);
const Key kType = WFX_KEY(CartGrid, Type);
const Key kOriginForRanges = WFX_KEY(CartGrid, OriginForRanges);

// TRUE stands for +1; unvalued reads +1; only -1 stores FALSE.
constexpr OrientationEncoding kOrientation{TRUE, 1, -1};
// GetType both starts from this and passes it as the default, so a caller sees 2 and not 0 for a
// type that was not read.
constexpr int kUnvaluedType = 2;

// Where the writer of position n puts its parameter in a list of `count`: 0 appends, n replaces,
// -1 refuses. The list grows strictly in position order, and position 4 is the last one a writer
// may replace.
int WritePlace(int n, int count)
{
    // Position 1 is replaced whatever the length of the list, so the limit on position 4 below
    // doesn't concern it.
    if (n == 1) return count == 0 ? 0 : 1;
    // This has to come before the refusal below: appending position 3 to a list of 2 also has
    // count < n and would be turned down there.
    if (count == n - 1) return 0;
    // With n = 3 and count = 1 the write would leave a gap, so it is refused. With n = 4 and count
    // = 5 it is refused too, while n = 2 with count = 5 still replaces.
    if (count < n || (n == 4 && count > 4)) return -1;
    return n;
}

} // namespace

// --- parameter lists ---

HRESULT Ext::GetListParameter(const Key& key, int n, KVRIKpvParm_var& oParameter)
{
    const KVRISpecAttrAccess_var access = Access(this);
    // Without attribute access the call succeeds and leaves oParameter as it was, whereas a list
    // that is too short fails.
    if (!access) return S_OK;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (access->GetValueCount(k) < n) return E_FAIL;
    const KVRISpecObject_var stored = KVRISpecObject_var::Adopt(access->GetSpecObject(k, n));
    // A stored object that does not answer KVRIKpvParm leaves oParameter null under S_OK, so
    // callers must test the pointer as well as the result.
    oParameter = Query<KVRIKpvParm>(stored.get());
    return S_OK;
}

HRESULT Ext::SetListParameter(const Key& key, int n, const KVRIKpvParm_var& iParameter)
{
    const ListFrame list = ReachList(this, key);
    if (!list) return E_FAIL;
    // The place depends on the current length, so it is worked out before anything is written; a
    // refused position leaves the list unchanged.
    const int place = WritePlace(n, list.access->GetValueCount(list.key));
    if (place < 0) return E_FAIL;
    const KVRISpecObject_var value = Query<KVRISpecObject>(iParameter.get());
    return place == 0 ? list.set->SetSpecObject(list.key, value, 0)
                      : list.set->ReplaceValueAt(list.key, value, place);
}

HRESULT Ext::GetStep1(KVRIKpvParm_var& oStep) { return GetListParameter(kSteps, 1, oStep); }
HRESULT Ext::SetStep1(const KVRIKpvParm_var& iStep) { return SetListParameter(kSteps, 1, iStep); }
HRESULT Ext::GetStep2(KVRIKpvParm_var& oStep) { return GetListParameter(kSteps, 2, oStep); }
HRESULT Ext::SetStep2(const KVRIKpvParm_var& iStep) { return SetListParameter(kSteps, 2, iStep); }
HRESULT Ext::GetStep3(KVRIKpvParm_var& oStep) { return GetListParameter(kSteps, 3, oStep); }
HRESULT Ext::SetStep3(const KVRIKpvParm_var& iStep) { return SetListParameter(kSteps, 3, iStep); }
HRESULT Ext::GetStep4(KVRIKpvParm_var& oStep) { return GetListParameter(kSteps, 4, oStep); }
HRESULT Ext::SetStep4(const KVRIKpvParm_var& iStep) { return SetListParameter(kSteps, 4, iStep); }
HRESULT Ext::GetRange1(KVRIKpvParm_var& oRange) { return GetListParameter(kRanges, 1, oRange); }
HRESULT Ext::SetRange1(const KVRIKpvParm_var& iRange) { return SetListParameter(kRanges, 1, iRange); }
HRESULT Ext::GetRange2(KVRIKpvParm_var& oRange) { return GetListParameter(kRanges, 2, oRange); }
HRESULT Ext::SetRange2(const KVRIKpvParm_var& iRange) { return SetListParameter(kRanges, 2, iRange); }

namespace {
// The value of the step the getter reads, left as the caller gave it unless one is read: steps 1
// and 3 are lengths in stored units, steps 2 and 4 counts read as integers. The getter's result.
template <class T> HRESULT StepValue(Ext* grid, HRESULT (Ext::*getStep)(KVRIKpvParm_var&), T& oValue)
{
    KVRIKpvParm_var step;
    const HRESULT got = (grid->*getStep)(step);
    // Success with a null step is possible, so both are tested; the caller's oValue then survives
    // along with the getter's own result.
    if (FAILED(got) || !step) return got;
    // The type of oValue picks the reading: double for the lengths of steps 1 and 3, int for the
    // counts of steps 2 and 4. Passing a getter with the wrong type would compile and read the
    // step the wrong way.
    if constexpr (std::is_same_v<T, double>) {
        if (const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(step.get()))
            oValue = stored->GetStoredValue();
    } else if (const KVRIParmValue_var value = step->GetValueObject()) {
        oValue = value->ToInteger();
    }
    return got;
}
} // namespace

HRESULT Ext::GetStep1Value(double& oValue) { return StepValue(this, &Ext::GetStep1, oValue); }
HRESULT Ext::GetStep2Value(int& oValue) { return StepValue(this, &Ext::GetStep2, oValue); }
HRESULT Ext::GetStep3Value(double& oValue) { return StepValue(this, &Ext::GetStep3, oValue); }
HRESULT Ext::GetStep4Value(int& oValue) { return StepValue(this, &Ext::GetStep4, oValue); }

// --- triples ---

HRESULT Ext::WriteTriple(const Key& key, double x, double y, double z)
{
    return ReplaceReals(this, key, {x, y, z});
}

HRESULT Ext::SetAxisOrigin(double iX, double iY, double iZ) { return WriteTriple(kAxisOrigin, iX, iY, iZ); }
HRESULT Ext::SetPosition(double iX, double iY, double iZ) { return WriteTriple(kPosition, iX, iY, iZ); }

HRESULT Ext::UnsetAxisOrigin()
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = kAxisOrigin.Resolve(access.get());
    if (!k) return E_FAIL;
    // An origin that is already unvalued counts as success, so unsetting twice in a row does no
    // harm.
    if (!access->IsValuated(k)) return S_OK;
    return access->UnsetValue(k);
}

// --- features ---

HRESULT Ext::SetDirection(const KVRIWFXDirection_var& iDirection)
{
    return SetFeature(this, kDirection, Query<KVRISpecObject>(iDirection.get()));
}

HRESULT Ext::GetOriginForRanges(KVRISpecObject_var& oOrigin)
{
    return GetFeature(this, kOriginForRanges, oOrigin);
}
HRESULT Ext::SetOriginForRanges(const KVRISpecObject_var& iOrigin)
{
    return SetFeature(this, kOriginForRanges, iOrigin);
}

HRESULT Ext::GetLabelHeight(KVRIKpvParm_var& oHeight)
{
    // Asks for failure when no height is read, unlike GetOriginForRanges, which leaves the
    // helper's default policy in place.
    return GetFeatureInFrame(this, kLabelHeight, oHeight, EFailUnlessRead());
}
HRESULT Ext::SetLabelHeight(const KVRIKpvParm_var& iHeight)
{
    return SetFeature(this, kLabelHeight, Query<KVRISpecObject>(iHeight.get()));
}

// --- integers and orientations ---

int Ext::GetGridParams()
{
    int params = 0;
    // The result is dropped, so a caller can't tell a stored 0 from parameters that were never
    // set.
    GetInteger(this, kGridParams, params);
    return params;
}
HRESULT Ext::SetGridParams(int iParams) { return SetInteger(this, kGridParams, iParams); }

int Ext::GetType()
{
    int type = kUnvaluedType;
    GetInteger(this, kType, type, DefaultsTo(kUnvaluedType));
    return type;
}
HRESULT Ext::SetType(int iType) { return SetInteger(this, kType, iType); }

namespace {
int OrientationOf(const Ext* grid, const Key& key)
{
    int orientation = 1;
    // The result is dropped here as well; the interface returns a bare int, and the starting value
    // of 1 matches what an unvalued orientation reads.
    GetOrientation(grid, key, kOrientation, orientation);
    return orientation;
}
} // namespace

int Ext::GetOrientation1() { return OrientationOf(this, kOrientation1); }
int Ext::GetOrientation2() { return OrientationOf(this, kOrientation2); }
HRESULT Ext::SetOrientation1(int iOrientation)
{
    return SetOrientation(this, kOrientation1, kOrientation, iOrientation);
}
HRESULT Ext::SetOrientation2(int iOrientation)
{
    return SetOrientation(this, kOrientation2, kOrientation, iOrientation);
}

// --- labels ---

// The position and both texts go together: a text the store refuses takes back what the call
// wrote before it.
HRESULT Ext::SetLabels(int iPosition, const KVRUnicodeString& iFirst, const KVRUnicodeString& iSecond)
{
    const Frame frame(this);
    // Checked before the undo holds anything, so a grid without attribute access fails with
    // nothing to take back.
    if (!frame.access) return E_FAIL;
    Undo undo;
    // The old value must be saved before the write that replaces it. From here on, a return that
    // does not reach Keep restores what was saved.
    undo.Save(this, kLabelPosition, Held::Integer);
    if (const HRESULT hr = SetInteger(frame, kLabelPosition, iPosition); FAILED(hr)) return hr;
    // The pairs hold pointers, so neither the keys nor the texts are copied. If the second text is
    // refused, the position and the first text both go back to their former state.
    for (const auto& [key, text] :
         {std::pair{&kLabelFirstDir, &iFirst}, std::pair{&kLabelSecondDir, &iSecond}}) {
        undo.Save(this, *key, Held::String);
        if (const HRESULT hr = SetString(this, *key, *text); FAILED(hr)) return hr;
    }
    // Must stay after the last write: keeping earlier would leave a half-written set of labels
    // when a later text is refused.
    undo.Keep();
    return S_OK;
}

HRESULT Ext::GetLabels(int& oPosition, KVRUnicodeString& oFirst, KVRUnicodeString& oSecond)
{
    oPosition = 0;
    // Compared with S_OK rather than tested with FAILED, so a success code such as S_FALSE also
    // ends the call; both texts are then untouched and oPosition has already been reset.
    if (GetInteger(this, kLabelPosition, oPosition, EFailUnlessRead()) != S_OK) return E_FAIL;
    // The position alone decides whether labels exist: the results of the two text reads are
    // ignored, and the call still returns S_OK.
    GetString(this, kLabelFirstDir, oFirst);
    GetString(this, kLabelSecondDir, oSecond);
    return S_OK;
}
