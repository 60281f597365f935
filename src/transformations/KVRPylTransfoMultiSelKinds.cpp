/*
 * Gives the six transformation kinds their input lists and definitions, and compares two
 * definitions. KVRPylTransfoMultiSel drives it: GetInputs ends in a kind's AppendInputs, while the
 * consistency check takes version and count from ContainerCounts, reads the reference operation
 * once, then reads each compared operation and passes both to SameDefinition. A definition's mode
 * must be filled in before Read, since Translate::Read branches on it. References and values are
 * paired purely by position, so a kind has to push them in the same order for both operations.
 */
#include "KVRPylTransfoMultiSelKinds.h"

#include "KVRIWFXDirection.h"
#include "KVRIYwBRep.h"

namespace KVRPylTransfoMSKind {

using KVRPylTransfoMS::AppendInput;

namespace {
// The reference operation's reads must succeed; a compared operation's are not looked at.
bool Fails(bool reference, HRESULT hr) { return reference && FAILED(hr); }

// The input is pushed even when the getter fails, so a null holds the slot and later references
// keep their positions. A compared operation whose second point cannot be read still yields two
// references, and SameReference decides on the null.
template <class I>
HRESULT ReadReference(bool reference, Definition& definition, I& feature,
                      HRESULT (I::*getter)(KVRISpecObject_var&))
{
    KVRISpecObject_var input;
    const HRESULT hr = (feature.*getter)(input);
    definition.references.push_back(input);
    return Fails(reference, hr) ? E_FAIL : S_OK;
}

template <class I>
HRESULT ReadValue(bool reference, Definition& definition, I& feature, HRESULT (I::*getter)(double&))
{
    // Starting from 0 gives a compared operation a defined value when its getter fails without
    // writing one.
    double value = 0;
    const HRESULT hr = (feature.*getter)(value);
    definition.values.push_back(value);
    return Fails(reference, hr) ? E_FAIL : S_OK;
}

// Appends what each getter gives, in order, when it is not null; the getters' results are not
// looked at.
template <class I, class Out>
void AppendRead(I& feature, KVRListValKVRISpecObject_var& inputs, HRESULT (I::*getter)(Out&))
{
    // Out is deduced from the getter, which lets one call mix getters of features and of
    // parameters.
    Out out;
    (feature.*getter)(out);
    AppendInput(inputs, KVRBaseUnknown_var(out));
}
template <class I, class... Outs>
void AppendEach(I& feature, KVRListValKVRISpecObject_var& inputs, HRESULT (I::*... getters)(Outs&))
{
    (AppendRead(feature, inputs, getters), ...);
}

// Reads each getter in order; the first failure that counts ends the read.
template <class... Reads> HRESULT ReadAll(Reads... reads)
{
    // The comma fold runs the reads left to right; after a failure the conditional hands hr on
    // without calling the rest. The definition is then incomplete, so the caller must drop it
    // rather than compare it.
    HRESULT hr = S_OK;
    ((hr = SUCCEEDED(hr) ? reads() : hr), ...);
    return hr;
}
} // namespace

// --- translate ---

int Translate::Mode(Interface& feature)
{
    int mode = 0;
    // The result is not looked at: a GetType that fails without writing leaves mode 0, direction
    // and distance.
    feature.GetType(mode);
    return mode;
}

void Translate::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    using I = Interface;
    // A mode outside 0 to 2 appends nothing.
    switch (Mode(f)) {
    case 0:
        return AppendEach(f, inputs, &I::GetDirection, &I::GetDistance);
    case 1:
        return AppendEach(f, inputs, &I::GetFirstPoint, &I::GetSecondPoint);
    case 2:
        return AppendEach(f, inputs, &I::GetRefAxis, &I::GetCoordX, &I::GetCoordY, &I::GetCoordZ);
    default:
        return;
    }
}

HRESULT Translate::Read(Interface& f, int version, bool reference, Definition& d)
{
    using I = Interface;
    // The mode comes from the definition, not from the feature, so a caller that leaves it unset
    // gets the mode 0 read.
    switch (d.mode) {
    case 0: {
        KVRIWFXDirection_var direction;
        // A direction that cannot be read ends the check, on any operation.
        if (FAILED(f.GetDirection(direction))) return E_FAIL;
        d.hasDirection = true;
        d.direction.feature = KVRISpecObject_var(direction);
        // Only version 0 compares what the direction is made of, so the components or the element
        // are fetched for it alone. Later versions compare the direction feature itself and need
        // nothing more.
        if (version == 0 && direction) {
            d.direction.byComponents = direction->IsByComponents() != 0;
            if (d.direction.byComponents)
                direction->GetComponents(d.direction.x, d.direction.y, d.direction.z);
            else
                direction->GetElement(d.direction.element);
        }
        double distance = 0;
        // Unlike ReadValue, a failure here does not end the check even for the reference
        // operation; the distance then stays 0 unless the getter wrote one.
        f.GetDistanceValue(distance);
        d.values.push_back(distance);
        return S_OK;
    }
    case 1:
        return ReadAll([&] { return ReadReference(reference, d, f, &I::GetFirstPoint); },
                       [&] { return ReadReference(reference, d, f, &I::GetSecondPoint); });
    case 2:
        return ReadAll([&] { return ReadValue(reference, d, f, &I::GetCoordXValue); },
                       [&] { return ReadValue(reference, d, f, &I::GetCoordYValue); },
                       [&] { return ReadValue(reference, d, f, &I::GetCoordZValue); });
    // An unlisted mode leaves the definition empty, so two operations sharing that mode compare
    // alike.
    default:
        return S_OK;
    }
}

// --- rotate ---

void Rotate::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    using I = Interface;
    int set = 0;
    f.GetRotationType(set);
    switch (set) {
    case 0:
        return AppendEach(f, inputs, &I::GetAxis, &I::GetAngle);
    case 1:
        return AppendEach(f, inputs, &I::GetAxis, &I::GetElement1, &I::GetElement2);
    case 2:
        return AppendEach(f, inputs, &I::GetPoint1, &I::GetPoint2, &I::GetPoint3);
    default:
        return;
    }
}

HRESULT Rotate::Read(Interface& f, int, bool reference, Definition& d)
{
    // Read whatever the definition set is, so every rotation yields one reference and one value
    // and the sizes always agree.
    return ReadAll([&] { return ReadReference(reference, d, f, &Interface::GetAxis); },
                   [&] { return ReadValue(reference, d, f, &Interface::GetAngleValue); });
}

// --- symmetry and scaling ---

void Symmetry::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    AppendEach(f, inputs, &Interface::GetReference);
}

HRESULT Symmetry::Read(Interface& f, int, bool reference, Definition& d)
{
    return ReadReference(reference, d, f, &Interface::GetReference);
}

void Scaling::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    AppendEach(f, inputs, &Interface::GetReference, &Interface::GetRatio);
}

HRESULT Scaling::Read(Interface& f, int, bool reference, Definition& d)
{
    return ReadAll([&] { return ReadReference(reference, d, f, &Interface::GetReference); },
                   [&] { return ReadValue(reference, d, f, &Interface::GetRatioValue); });
}

// --- affinity ---

void Affinity::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    AppendEach(f, inputs, &Interface::GetAxisOrigin, &Interface::GetAxisPlane,
               &Interface::GetAxisFirstDirection);
    // GetRatios hands out three parameters at once, which AppendEach cannot take, so they are
    // appended by hand after the axis inputs, in x, y, z order and without the null ones.
    KVRIKpvParm_var x, y, z;
    f.GetRatios(x, y, z);
    for (const KVRBaseUnknown_var& ratio :
         {KVRBaseUnknown_var(x), KVRBaseUnknown_var(y), KVRBaseUnknown_var(z)})
        AppendInput(inputs, ratio);
}

HRESULT Affinity::Read(Interface& f, int, bool reference, Definition& d)
{
    return ReadAll([&] { return ReadReference(reference, d, f, &Interface::GetAxisOrigin); },
                   [&] { return ReadReference(reference, d, f, &Interface::GetAxisPlane); },
                   [&] { return ReadReference(reference, d, f, &Interface::GetAxisFirstDirection); },
                   [&] {
                       double x = 0, y = 0, z = 0;
                       const HRESULT hr = f.GetRatioValues(x, y, z);
                       // All three are pushed before the result is tested, which keeps three
                       // values per definition even when a compared operation's read fails.
                       for (double v : {x, y, z})
                           d.values.push_back(v);
                       return Fails(reference, hr) ? E_FAIL : S_OK;
                   });
}

// --- axis to axis ---

void AxisToAxis::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    AppendEach(f, inputs, &Interface::GetAxisOrigin, &Interface::GetAxis);
}

HRESULT AxisToAxis::Read(Interface& f, int, bool reference, Definition& d)
{
    return ReadAll([&] { return ReadReference(reference, d, f, &Interface::GetAxisOrigin); },
                   [&] { return ReadReference(reference, d, f, &Interface::GetAxis); });
}

} // namespace KVRPylTransfoMSKind

// --- the shared comparison ---

namespace KVRPylTransfoMS {

// The arguments are not interchangeable: the B-rep test asks the reference's side, the grid test
// the compared side. Once `mine` is a B-rep selection, IsSameBRep alone decides and neither later
// test is reached.
bool SameReference(const KVRISpecObject_var& mine, const KVRISpecObject_var& theirs, Strength strength)
{
    if (strength != Strength::Identity)
        if (const KVRIYwBRep_var brep = KVRIYwBRep_var(mine)) return brep->IsSameBRep(theirs.get()) != 0;
    // Any grid element on the compared side is accepted, whatever `mine` is, as long as it is no
    // B-rep selection.
    if (strength == Strength::Full && theirs)
        for (const char* grid : {"WFXGridPoint", "WFXGridTranslate", "WFXGridPlane"})
            if (theirs->IsOfLateType(grid)) return true;
    return mine == theirs;
}

bool SameDefinition(const Definition& reference, const Definition& child, int version, Strength strength)
{
    if (reference.mode != child.mode) return false;
    if (reference.hasDirection) {
        const Direction& mine = reference.direction;
        const Direction& theirs = child.direction;
        if (version != 0) {
            if (!(mine.feature == theirs.feature)) return false;
        } else if (theirs.feature) {
            // Components must be equal, not merely parallel: (0,0,1) against (0,0,2) is a
            // mismatch. A direction given by an element is compared at Full strength, whatever
            // `strength` the kind asked for.
            if (theirs.byComponents) {
                if (!mine.byComponents || mine.x != theirs.x || mine.y != theirs.y || mine.z != theirs.z)
                    return false;
            } else if (!SameReference(mine.element, theirs.element, Strength::Full)) {
                return false;
            }
        }
    }
    // Equal sizes are required before the loop, which indexes the child's list by the reference's
    // count.
    if (reference.references.size() != child.references.size()) return false;
    for (std::size_t i = 0; i < reference.references.size(); ++i)
        if (!SameReference(reference.references[i], child.references[i], strength)) return false;
    // Values compare exactly; a NaN matches nothing.
    if (reference.values.size() != child.values.size()) return false;
    // There is no tolerance: a value computed as 0.1 + 0.2 does not match 0.3.
    for (std::size_t i = 0; i < reference.values.size(); ++i)
        if (!(reference.values[i] == child.values[i])) return false;
    return true;
}

void AppendInput(KVRListValKVRISpecObject_var& inputs, const KVRBaseUnknown_var& input)
{
    // Skipping nulls means a place in the list does not tell which input it is; without its first
    // point, a translation's second point comes first.
    if (input) inputs.Append(KVRISpecObject_var(input));
}

void ContainerCounts(KVRISpecObject_var& container, int& version, int& count)
{
    // Both are set before the handle is tested, as callers use them without a result to check.
    // With count 0, CompareOperations visits no operation and answers consistent; version 0
    // selects the version-0 strengths.
    version = 0;
    count = 0;
    if (const KVRIWFXMultiSel_var ms = KVRIWFXMultiSel_var(container)) {
        ms->GetMultiSelVersion(version);
        ms->GetOperationCount(count);
    }
}

} // namespace KVRPylTransfoMS
