// The grid set's inputs and subsets: origin, direction, inversion and orientation mode passed on
// to every face, the subsets found, made, named and removed, and the faces counted and listed
// subset by subset.
#include "KVRWFXGridSetExt.h"

#include "KVRIAlias.h"
#include "KVRIModelEvents.h"
#include "KVRITqaContextualManager.h"
#include "KVRIVisProperties.h"
#include "KVRIWFXTool.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"

#include <cstdio>
#include <string>

// Edits and reads a grid set through two extensions of the same feature, one for inputs and
// subsets, one for the orientation mode; neither class holds fields, so the state is in the
// features' attributes. Direction, inversion and mode go through Propagate, which writes the set's
// own attribute before it calls the faces. SetOrigin takes its own path, since only the faces that
// reference the former origin have to change. Creating and renaming subsets rest on FindSubset,
// whose failure codes tell a free name from a list that cannot be read. The counts and
// ListAllFaces share ForEachSubset.
KVRPYL_DEFINE_EXTENSION(KVRWFXGridSetExt, KVRIWFXGridSet, TypeOfClass_CodeExtension,
                        KVRIWFXGridSet::MetaObject(), "WFXGridSet")
KVRPYL_BOA_CREATOR(KVRIWFXGridSet, KVRWFXGridSetExt)
KVRPYL_DEFINE_EXTENSION(KVRWFXGridSetProtectedExt, KVRIWFXGridSetProtected, TypeOfClass_CodeExtension,
                        KVRIWFXGridSetProtected::MetaObject(), "WFXGridSet")
KVRPYL_BOA_CREATOR(KVRIWFXGridSetProtected, KVRWFXGridSetProtectedExt)

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSetExt;

namespace {

// How a propagating setter answers for its faces: the direction and the inversion stop at the first
// face that fails; the orientation mode reaches every face and then reports the first failure, else
// the last face's answer.
enum class FaceAnswers { StopAtFirstFailure, ReachEveryFace };

// The one shape of the grid set's setters that copy an input into every face: read the current
// value, compare, write, then call each face. A refused write fails and calls no face; a listing
// failure fails.
struct Propagation {
    FaceAnswers answers;
    // The value travels untyped, and each row casts it back to its own type. The setter must pass
    // the address of exactly that type: a KVRIWFXDirection_var, a KVRBoolean or an int.
    HRESULT (*write)(const KVRBaseUnknown* ext, const void* value);
    HRESULT (*callFace)(KVRIWFXGridFaceProtected* face, const void* value);
};

// The caller does the comparison and passes it as `same`; S_FALSE then means that neither the
// attribute nor a face was touched. The set's value is written before the faces are called, so a
// face that fails leaves the new value in the grid set.
HRESULT Propagate(const KVRBaseUnknown* ext, const Propagation& row, bool same, const void* value)
{
    if (same) return S_FALSE;
    const HRESULT written = row.write(ext, value);
    if (FAILED(written)) return written;
    // The faces are listed through the feature's public interface because `ext` may be either
    // extension, and the one for the orientation mode has no listing of its own.
    const KVRIWFXGridSet_var gridSet = Query<KVRIWFXGridSet>(Feature(ext));
    KVRListValKVRISpecObject_var faces;
    if (!gridSet || FAILED(gridSet->ListAllFaces(faces))) return E_FAIL;
    const bool stop = row.answers == FaceAnswers::StopAtFirstFailure;
    HRESULT last = S_OK;
    HRESULT firstFailure = S_OK;
    for (const KVRISpecObject_var& face : faces) {
        const KVRIWFXGridFaceProtected_var writer = Query<KVRIWFXGridFaceProtected>(face.get());
        // Under ReachEveryFace, an entry without the protected interface is passed over and does
        // not count as a failure.
        if (!writer) {
            if (stop) return E_FAIL;
            continue;
        }
        last = row.callFace(writer.get(), value);
        if (FAILED(last)) {
            if (stop) return E_FAIL;
            if (SUCCEEDED(firstFailure)) firstFailure = last;
        }
    }
    // Face answers of S_OK, E_FAIL, S_OK give E_FAIL; S_OK then S_FALSE gives S_FALSE, as the last
    // face already had the value. A grid set without faces gives S_OK.
    return FAILED(firstFailure) ? firstFailure : last;
}

const Propagation kDirectionRow{
    FaceAnswers::StopAtFirstFailure,
    [](const KVRBaseUnknown* ext, const void* v) {
        const KVRIWFXDirection_var& direction = *static_cast<const KVRIWFXDirection_var*>(v);
        // The attribute stores the feature behind the direction, so the interface is turned into
        // its KVRISpecObject first.
        return SetFeature(ext, kSetDirection, KVRISpecObject_var(Query<KVRISpecObject>(direction.get())),
                          NullKeyFails());
    },
    [](KVRIWFXGridFaceProtected* face, const void* v) {
        return face->SetDirection(*static_cast<const KVRIWFXDirection_var*>(v));
    }};

const Propagation kInversionRow{FaceAnswers::StopAtFirstFailure,
                                [](const KVRBaseUnknown* ext, const void* v) {
                                    return SetBoolean(ext, kSetInversion, *static_cast<const KVRBoolean*>(v));
                                },
                                [](KVRIWFXGridFaceProtected* face, const void* v) {
                                    return face->SetInvDirSet(*static_cast<const KVRBoolean*>(v));
                                }};

const Propagation kModeRow{FaceAnswers::ReachEveryFace,
                           [](const KVRBaseUnknown* ext, const void* v) {
                               return SetInteger(ext, kSetOrientationMode, *static_cast<const int*>(v),
                                                 NullKeyFails());
                           },
                           [](KVRIWFXGridFaceProtected* face, const void* v) {
                               return face->SetTopologicalOrientationMode(*static_cast<const int*>(v));
                           }};

// Visits each entry of the grid set's subsets as a grid subset; E_FAIL at an entry that is none or a
// visit that fails.
template <class Visit> HRESULT ForEachSubset(KVRIWFXGridSet* gridSet, Visit visit)
{
    // The answer of ListSubsets is not tested because it is S_OK in every case. A grid set without
    // subsets gives S_OK without a visit, which leaves the callers' sums at zero.
    KVRListValKVRISpecObject_var subsets;
    gridSet->ListSubsets(subsets);
    for (const KVRISpecObject_var& entry : subsets) {
        const KVRIWFXGridSubset_var subset = Query<KVRIWFXGridSubset>(entry.get());
        if (!subset || FAILED(visit(subset))) return E_FAIL;
    }
    return S_OK;
}

// Shows or hides a feature as the grid set's origin: its show attribute applied to its display
// properties and announced through its model events, each only where the feature answers them.
void ShowAsOrigin(const KVRISpecObject_var& feature, int show)
{
    KVRVisPropertiesValues values;
    values.SetShow(show);
    if (const KVRIVisProperties_var vis = Query<KVRIVisProperties>(feature.get()))
        vis->ApplyVisProperties(values, 7, 0, 0, 0);
    if (const KVRIModelEvents_var events = Query<KVRIModelEvents>(feature.get()))
        events->SendEvent(KVRModifyShowAttribut(feature.get(), show, 1, 0));
}

// Compares identities and not the pointers themselves, so that two different interfaces of one
// feature count as the same.
bool SameFeature(const KVRBaseUnknown* a, const KVRBaseUnknown* b)
{
    return KVRIdentity(a) == KVRIdentity(b);
}

} // namespace

// S_OK does not promise an origin: the output can be null, and a caller that needs one tests it.
HRESULT Ext::GetOrigin(KVRISpecObject_var& oOrigin)
{
    oOrigin = FeatureValue(this, kSetOrigin);
    return S_OK;
}

// Runs in a fixed order: reach the attribute, move the former origin out of the grid set, take the
// new one in, write "Origin", then point the faces at it. S_FALSE when the origin is the same
// feature already.
HRESULT Ext::SetOrigin(const KVRISpecObject_var& iOrigin)
{
    KVRISpecObject_var former;
    if (FAILED(GetOrigin(former))) return E_FAIL;
    if (SameFeature(former.get(), iOrigin.get())) return S_FALSE;
    // "Origin" is reached before either origin moves, so a grid set that cannot take the new one
    // leaves both where they were.
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* key = access ? kSetOrigin.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = key ? AttrSet(this) : nullptr;
    if (!set) return E_FAIL;

    const KVRISpecObject_var self(Query<KVRISpecObject>(Feature(this)));
    int mode = 0;
    // The former origin moves out only when it has a readable contextual mode and is a child of
    // this grid set. It then goes to the grid set's own parent, at the position the grid set holds
    // there, and is hidden. An origin that lives elsewhere stays where it is and keeps its
    // display.
    const KVRITqaContextualManager_var formerContext = Query<KVRITqaContextualManager>(former.get());
    if (formerContext && SUCCEEDED(formerContext->GetContextualMode(mode)) &&
        SameFeature(ParentAs<KVRISpecObject>(former.get()).get(), self.get())) {
        if (const KVRISpecObject_var parent = ParentAs<KVRISpecObject>(self.get())) {
            if (const KVRIMechanicalFeature_var mechanical = Query<KVRIMechanicalFeature>(former.get()))
                mechanical->SetParentFeature(parent);
            if (const KVRIDescendants_var children = Query<KVRIDescendants>(parent.get()))
                children->PlaceChildAt(former.get(), children->GetChildPosition(self.get()));
        }
        ShowAsOrigin(former, 0);
    }

    const KVRITqaContextualManager_var newContext = Query<KVRITqaContextualManager>(iOrigin.get());
    // Reset because the call on the former origin may have left its own mode here, and the test
    // below must see the new origin's.
    mode = 0;
    // Only a new origin whose contextual mode reads 1 is taken in: its mode becomes 2, the grid
    // set becomes its parent, it is placed as first child and shown. With another mode, or none,
    // it is only referenced.
    if (newContext && SUCCEEDED(newContext->GetContextualMode(mode)) && mode == 1) {
        newContext->SetContextualMode(2);
        if (const KVRIMechanicalFeature_var mechanical = Query<KVRIMechanicalFeature>(iOrigin.get()))
            mechanical->SetParentFeature(self);
        if (const KVRIDescendants_var children = Query<KVRIDescendants>(self.get()))
            children->PlaceChildAt(iOrigin.get(), 1);
        ShowAsOrigin(iOrigin, 1);
    }

    if (FAILED(set->SetSpecObject(key, iOrigin, 0))) return E_FAIL;

    // Without a former origin there is no reference to replace.
    if (!former) return S_OK;
    KVRListValKVRISpecObject_var faces;
    // Faces form chains of references that end at the origin, so only those that point at it
    // directly are changed. With face A on the origin and face B on A, A gets the new reference
    // and B follows through A.
    if (FAILED(ListFacesReferencing(former, faces))) return E_FAIL;
    for (const KVRISpecObject_var& face : faces) {
        const KVRIWFXGridFaceProtected_var writer = Query<KVRIWFXGridFaceProtected>(face.get());
        if (!writer || FAILED(writer->SetReference(iOrigin))) return E_FAIL;
    }
    return S_OK;
}

HRESULT Ext::GetDirection(KVRIWFXDirection_var& oDirection)
{
    return ReadInputAs<KVRIWFXDirection>(this, kSetDirection, oDirection);
}

HRESULT Ext::SetDirection(const KVRIWFXDirection_var& iDirection)
{
    KVRIWFXDirection_var current;
    if (FAILED(GetDirection(current))) return E_FAIL;
    // The address is that of the smart pointer itself, which is the type kDirectionRow casts back
    // to.
    return Propagate(this, kDirectionRow, SameFeature(current.get(), iDirection.get()), &iDirection);
}

HRESULT Ext::GetInversion(KVRBoolean& oInversion) { return ReadFlag(this, kSetInversion, oInversion); }

HRESULT Ext::SetInversion(KVRBoolean iInversion)
{
    KVRBoolean current = TRUE;
    if (FAILED(GetInversion(current))) return E_FAIL;
    return Propagate(this, kInversionRow, current == iInversion, &iInversion);
}

// Goes through SetInversion so that the faces follow the flip; its other success codes are folded
// into S_OK.
HRESULT Ext::ToggleInversion()
{
    KVRBoolean current = TRUE;
    if (FAILED(GetInversion(current))) return E_FAIL;
    return FAILED(SetInversion(current ? FALSE : TRUE)) ? E_FAIL : S_OK;
}

// Counts the stored values without checking that they are grid subsets. Unlike ListSubsets, it
// fails when the list cannot be reached.
HRESULT Ext::GetSubsetCount(int& oCount)
{
    oCount = 0;
    ListReach subsets;
    if (FAILED(ReachList(this, kSetSubsets, subsets))) return E_FAIL;
    oCount = subsets.set->GetValueCount(subsets.key);
    return S_OK;
}

// Answers S_OK whatever GetList answers, so callers look at the list and not at the result.
HRESULT Ext::ListSubsets(KVRListValKVRISpecObject_var& oSubsets)
{
    oSubsets.RemoveAll();
    GetList(this, kSetSubsets, oSubsets);
    return S_OK;
}

// Three answers that callers must keep apart: S_OK for a match, E_INVALIDARG when all entries were
// read and none has the name, E_FAIL at an entry that cannot be read. The search stops at the
// first match, so with entries "A", an unreadable one and "B", "A" is found while "B" gives
// E_FAIL.
HRESULT Ext::FindSubset(const KVRUnicodeString& iName, KVRIWFXGridSubset_var& oSubset)
{
    oSubset = nullptr;
    KVRListValKVRISpecObject_var subsets;
    ListSubsets(subsets);
    for (const KVRISpecObject_var& entry : subsets) {
        oSubset = Query<KVRIWFXGridSubset>(entry.get());
        KVRUnicodeString name;
        if (!oSubset || FAILED(oSubset->GetFaceName(name))) {
            oSubset = nullptr;
            return E_FAIL;
        }
        if (name == iName) return S_OK;
    }
    // The output still holds the last entry compared, which did not match.
    oSubset = nullptr;
    return E_INVALIDARG;
}

// Names are unique within a grid set, so the name is checked before anything is made. The new
// subset is named before it is appended, so that the list never shows it under another name. A
// refused name leaves oSubset as the caller passed it.
HRESULT Ext::CreateSubset(const KVRUnicodeString& iName, KVRIWFXGridSubset_var& oSubset)
{
    if (iName.str().empty()) return E_INVALIDARG;
    {
        KVRIWFXGridSubset_var taken;
        const HRESULT found = FindSubset(iName, taken);
        if (found == S_OK) return E_INVALIDARG;
        // Only E_INVALIDARG proves that the name is free; after another failure an unread entry
        // might hold it.
        if (found != E_INVALIDARG) return E_FAIL;
    }
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(Feature(this));
    oSubset = nullptr;
    if (!factory) return E_FAIL;
    const KVRISpecObject_var made = factory->CreateGridSubset();
    oSubset = Query<KVRIWFXGridSubset>(made.get());
    // A subset that cannot be named or listed is taken back: no grid set would ever reach it.
    auto discard = [&] {
        if (made) KVRPylUtilitiesServices::Remove(made);
        oSubset = nullptr;
        return E_FAIL;
    };
    if (!oSubset) return discard();
    // SetSubsetName lists the grid set's faces, and that listing needs an origin. On a grid set
    // without one the new subset is discarded, unless it bears the name from the start.
    if (FAILED(SetSubsetName(oSubset, iName))) return discard();
    if (FAILED(Append(this, kSetSubsets, made))) return discard();
    const KVRIWFXTool_var setTool = Query<KVRIWFXTool>(Feature(this));
    const KVRIWFXTool_var subsetTool = Query<KVRIWFXTool>(made.get());
    // The tool flag is passed on only where both features have the tool interface; without it the
    // subset is still complete and the answer S_OK.
    if (setTool && subsetTool) {
        int flag = 0;
        setTool->GetToolFlag(flag);
        subsetTool->SetToolFlag(flag);
    }
    return S_OK;
}

HRESULT Ext::RenameSubset(const KVRIWFXGridSubset_var& iSubset, const KVRUnicodeString& iName)
{
    if (!iSubset) return E_INVALIDARG;
    KVRUnicodeString current;
    if (FAILED(iSubset->GetFaceName(current))) return E_FAIL;
    // Must come before the search, which would otherwise find this very subset and refuse its own
    // name as taken.
    if (current == iName) return S_OK;
    KVRIWFXGridSubset_var holder;
    const HRESULT found = FindSubset(iName, holder);
    if (found == S_OK) return E_INVALIDARG;
    if (found != E_INVALIDARG) return E_FAIL;
    return FAILED(SetSubsetName(iSubset, iName)) ? E_FAIL : S_OK;
}

// The faces go first, then the entry in "Subsets", then the feature itself. The caller's handle
// becomes null on success only; a failure leaves it set, though faces removed up to then are gone.
HRESULT Ext::RemoveSubset(KVRIWFXGridSubset_var& ioSubset)
{
    if (!ioSubset) return E_INVALIDARG;
    // "Subsets" is reached before any face goes, so a grid set that cannot drop the subset keeps
    // its faces.
    ListReach subsets;
    if (FAILED(ReachList(this, kSetSubsets, subsets))) return E_FAIL;
    KVRListValKVRISpecObject_var faces;
    if (FAILED(ioSubset->GetFaces(faces))) return E_FAIL;
    for (KVRISpecObject_var face : faces)
        if (FAILED(RemoveFace(face))) return E_FAIL;
    // This handle keeps the feature within reach for the final removal, once the list has let go
    // of it. The entry is taken out first so that "Subsets" does not hold a removed feature.
    const KVRISpecObject_var subset(Query<KVRISpecObject>(ioSubset.get()));
    if (!subset || FAILED(subsets.set->RemoveValue(subsets.key, subset))) return E_FAIL;
    KVRPylUtilitiesServices::Remove(subset);
    ioSubset = nullptr;
    return S_OK;
}

HRESULT Ext::RemoveAllSubsets()
{
    // Walks a list collected beforehand, since each RemoveSubset takes an entry out of "Subsets".
    // An entry that is no grid subset becomes a null handle, which RemoveSubset refuses, and the
    // walk ends there.
    KVRListValKVRISpecObject_var subsets;
    ListSubsets(subsets);
    for (const KVRISpecObject_var& entry : subsets) {
        KVRIWFXGridSubset_var subset = Query<KVRIWFXGridSubset>(entry.get());
        if (FAILED(RemoveSubset(subset))) return E_FAIL;
    }
    return S_OK;
}

HRESULT Ext::CountFacesBySide(int& oNegatives, KVRBoolean& oZero, int& oPositives)
{
    oNegatives = 0;
    oZero = FALSE;
    oPositives = 0;
    // Sums the sides and joins the zero flags: subsets answering (2, FALSE, 1) and (0, TRUE, 3)
    // give 2, TRUE and 4.
    const HRESULT hr = ForEachSubset(this, [&](const KVRIWFXGridSubset_var& subset) {
        int negatives = 0, positives = 0;
        KVRBoolean zero = FALSE;
        if (FAILED(subset->CountFacesBySide(negatives, zero, positives))) return E_FAIL;
        oNegatives += negatives;
        oPositives += positives;
        if (zero) oZero = TRUE;
        return S_OK;
    });
    // No partial sums: a count that failed is no count.
    if (FAILED(hr)) {
        oNegatives = 0;
        oZero = FALSE;
        oPositives = 0;
    }
    return hr;
}

HRESULT Ext::GetFaceCount(int& oCount)
{
    oCount = 0;
    const HRESULT hr = ForEachSubset(this, [&](const KVRIWFXGridSubset_var& subset) {
        int count = 0;
        if (FAILED(subset->GetFaceCount(count))) return E_FAIL;
        oCount += count;
        return S_OK;
    });
    // As for the counts by side, the sum of the subsets read before the failure is dropped.
    if (FAILED(hr)) oCount = 0;
    return hr;
}

// Keeps the order of the subsets and, within each, the order GetFaces gives, so the result need
// not run by offset. ListFaces does run by offset, but it follows the references and needs an
// origin; this listing does neither, so the propagating setters can use it without one.
HRESULT Ext::ListAllFaces(KVRListValKVRISpecObject_var& oFaces)
{
    oFaces.RemoveAll();
    const HRESULT hr = ForEachSubset(this, [&](const KVRIWFXGridSubset_var& subset) {
        KVRListValKVRISpecObject_var faces;
        if (FAILED(subset->GetFaces(faces))) return E_FAIL;
        // Face by face: the whole-list append would bring the standard library's range code into
        // the module's exports.
        for (const KVRISpecObject_var& face : faces)
            oFaces.Append(face);
        return S_OK;
    });
    if (FAILED(hr)) oFaces.RemoveAll();
    return hr;
}

// CreateSubset and RenameSubset check that the name is unique before they call this; it is not
// checked again here. S_FALSE, for a name already in place, passes their FAILED tests as a
// success.
HRESULT Ext::SetSubsetName(const KVRIWFXGridSubset_var& iSubset, const KVRUnicodeString& iName)
{
    if (!iSubset || iName.str().empty()) return E_INVALIDARG;
    KVRUnicodeString current;
    if (FAILED(iSubset->GetFaceName(current))) return E_FAIL;
    if (current == iName) return S_FALSE;
    if (FAILED(SetString(iSubset.get(), kSubsetFaceName, iName))) return E_FAIL;
    // The name is kept twice, in the subset's attribute and as the alias of its feature, and both
    // must be written for the two to agree.
    const KVRIAlias_var subsetAlias = Query<KVRIAlias>(Feature(iSubset.get()));
    if (!subsetAlias || FAILED(subsetAlias->SetAlias(iName))) return E_FAIL;
    KVRListValKVRISpecObject_var faces;
    if (FAILED(ListFaces(faces))) return E_FAIL;
    const std::string stem = iName.str() + ".";
    for (int i = 1; i <= faces.Size(); ++i) {
        const KVRIAlias_var alias = Query<KVRIAlias>(faces[i].get());
        // Sixteen characters hold any int: at most eleven with the sign, and the terminator. A
        // name "A" with rank 3 gives the alias "A.3".
        char rank[16];
        std::snprintf(rank, sizeof rank, "%i", i);
        if (!alias || FAILED(alias->SetAlias(KVRUnicodeString(stem + rank)))) return E_FAIL;
    }
    return S_OK;
}

// Can answer S_FALSE even when the grid set's own mode was just written: the result is the last
// face's, and a face that already has the mode answers S_FALSE.
HRESULT KVRWFXGridSetProtectedExt::SetTopologicalOrientationMode(const int& iMode)
{
    int current = 0;
    GetTopologicalOrientationMode(current);
    return Propagate(this, kModeRow, current == iMode, &iMode);
}

HRESULT KVRWFXGridSetProtectedExt::GetTopologicalOrientationMode(int& oMode)
{
    return ReadOrientationMode(this, kSetOrientationMode, oMode);
}
