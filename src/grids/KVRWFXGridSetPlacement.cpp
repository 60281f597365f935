// The placement of single faces: found at an offset, inserted at an offset or next to a
// neighbour, added beyond the outermost face of a side, moved into another subset and removed, with
// the neighbours re-linked so that the faces beyond keep their steps; and the shared step
// parameters they take.
#include "KVRWFXGridSetExt.h"

#include "KVRError.h"
#include "KVRGeoFactory.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesServices.h"

#include <cmath>
#include <memory>

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSetExt;

namespace {

// Stored position 0 appends.
HRESULT InsertAt(const ListReach& list, const KVRISpecObject_var& face, int position)
{
    // Every list insertion in this document goes through here, so a position of 0 coming from
    // FacesPositionFor or InsertFaceNextTo means "after the last entry", not "first".
    return position > 0 ? list.set->InsertValueBefore(list.key, face, position)
                        : list.set->SetSpecObject(list.key, face, 0);
}

// Handles on different interfaces of one object need not be equal as pointers, so both sides are
// reduced to their identity before comparing.
bool Same(const KVRBaseUnknown* a, const KVRBaseUnknown* b) { return KVRIdentity(a) == KVRIdentity(b); }

// Whether taking `face` away may move another face: a grid face references it, or it aggregates
// features (which go with it, and whoever holds them reads null). True when that cannot be read.
bool RestedOn(const KVRISpecObject_var& face)
{
    // RemoveOuterFaces asks this to choose between dropping one face from its chain cache and
    // reading the chains again. An unreadable key, child list or holder list answers true, which
    // costs one more reading but cannot leave stale offsets in the cache.
    const KVRISpecAttrAccess_var access = Access(face.get());
    KVRISpecAttrKey* key = access ? kFaceReference.Resolve(access.get()) : nullptr;
    const KVRIDescendants_var children = Query<KVRIDescendants>(face.get());
    if (!key || !children || children->GetChildCount() != 0) return true;
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> holders(
        access->ListReferencingObjects(IID_KVRIWFXGridFace, key));
    return !holders || holders->Size() != 0;
}

// A face the operation made and no subset took: gone again, the caller's handle cleared.
void Discard(KVRISpecObject_var& face)
{
    // Only for a face that no list holds yet. Once InsertAt has succeeded the callers stop using
    // it, because the subset then refers to the face.
    if (face) KVRPylUtilitiesServices::Remove(face);
    face = nullptr;
}

} // namespace

// The resolution is the tolerance within which two offsets or two steps count as equal here. It
// comes from the geometric factory of the feature, so a grid set without one fails, with the
// output left at 0.
HRESULT Ext::Resolution(double& oResolution)
{
    oResolution = 0.0;
    const KVRISpecObject_var feature = Query<KVRISpecObject>(Feature(this));
    if (!feature) return E_FAIL;
    const KVRGeoFactory_var factory = KVRPylUtilitiesBody::GetGeoFactory(feature);
    if (!factory) return E_FAIL;
    const KVRTolerance tolerance = factory->GetToleranceSet();
    tolerance.CheckValidity();
    oResolution = tolerance.GetResolution();
    return S_OK;
}

// Gathers what each new face copies from its grid set. The callers run it before the face enters a
// subset, so that a failed read can still be undone by dropping the face or leaving it alone.
HRESULT Ext::ReadFaceInputs(FaceInputs& oInputs)
{
    oInputs = {};
    const KVRIWFXGridSetProtected_var own = Query<KVRIWFXGridSetProtected>(Feature(this));
    if (FAILED(GetDirection(oInputs.direction)) || FAILED(GetInversion(oInputs.inversion)) || !own ||
        FAILED(own->GetTopologicalOrientationMode(oInputs.mode)))
        return E_FAIL;
    return S_OK;
}

// Gives a face its whole definition: direction, inversion, step, side, reference and orientation
// mode. The step it had before is read before the new one overwrites it, since afterwards nothing
// here would lead back to it. Setters that ran before a failure are not undone.
HRESULT Ext::SetUpFace(const KVRISpecObject_var& face, const FaceInputs& inputs, const KVRIKpvParm_var& step,
                       KVRBoolean positive, const KVRISpecObject_var& reference)
{
    const KVRIWFXGridFaceProtected_var p = Query<KVRIWFXGridFaceProtected>(face.get());
    if (!p) return E_FAIL;
    KVRIKpvParm_var former;
    if (FAILED(p->SetDirection(inputs.direction)) || FAILED(p->SetInvDirSet(inputs.inversion)) ||
        FAILED(p->GetOffsetValue(former)) || FAILED(p->SetOffsetValue(step)) ||
        FAILED(p->SetPositiveOffset(positive)) || FAILED(p->SetReference(reference)) ||
        FAILED(p->SetTopologicalOrientationMode(inputs.mode)))
        return E_FAIL;
    // The former step is offered for release only after the face has taken the new one, because
    // ReleaseStepParameter scans the faces and would otherwise find this face still using it.
    // S_FALSE, meaning another face shares it, counts as success.
    return Same(former.get(), step.get()) || SUCCEEDED(ReleaseStepParameter(former)) ? S_OK : E_FAIL;
}

// Changes only what a face measures from and how far. Its side, direction and orientation mode
// stay, so the face must lie on the same side of the new reference as of the old one.
HRESULT Ext::RelinkFace(const KVRISpecObject_var& face, double magnitude, const KVRISpecObject_var& reference)
{
    const KVRIWFXGridFaceProtected_var p = Query<KVRIWFXGridFaceProtected>(face.get());
    if (!p) return E_FAIL;
    // The step handle must start out null: for a magnitude within the resolution GetStepParameter
    // succeeds without touching it, and the face is then given no step parameter.
    KVRIKpvParm_var step, former;
    if (FAILED(GetStepParameter(magnitude, step)) || FAILED(p->GetOffsetValue(former)) ||
        FAILED(p->SetOffsetValue(step)) || FAILED(p->SetReference(reference)))
        return E_FAIL;
    return Same(former.get(), step.get()) || SUCCEEDED(ReleaseStepParameter(former)) ? S_OK : E_FAIL;
}

// Moves a face between two "Faces" lists and then changes its parent. Its step and reference are
// untouched, so its offset stays the same. The former subset is taken from the face's parent, and
// the position counts stored entries of the target, with 0 appending.
HRESULT Ext::MoveFaceIntoSubset(const KVRISpecObject_var& face, const KVRIWFXGridSubset_var& subset,
                                int position)
{
    if (!face || !subset) return E_FAIL;
    const KVRIWFXGridSubset_var former = ParentAs<KVRIWFXGridSubset>(face.get());
    if (!former) return E_FAIL;
    if (Same(former.get(), subset.get())) return S_OK;
    const KVRIMechanicalFeature_var mechanical = Query<KVRIMechanicalFeature>(face.get());
    const KVRISpecObject_var target = Query<KVRISpecObject>(subset.get());
    ListReach to, from;
    if (!mechanical || !target || FAILED(ReachList(subset.get(), kSubsetFaces, to)) ||
        FAILED(ReachList(former.get(), kSubsetFaces, from)))
        return E_FAIL;
    // Remembered so that the undo can restore the order. A face that its parent subset does not
    // list is refused before anything changes.
    const int formerPosition = from.set->LocateValue(from.key, face);
    if (formerPosition <= 0) return E_FAIL;

    // Inserted first: a refused insertion leaves the face where it was, listed once.
    Undo undo;
    if (FAILED(InsertAt(to, face, position))) return E_FAIL;
    // Each reverse step is registered only once its forward step has succeeded, so a refused step
    // has nothing to reverse.
    undo.Then([&] { to.set->RemoveValue(to.key, face); });
    if (FAILED(from.set->RemoveValue(from.key, face))) return E_FAIL;
    // The count is read after the removal and is one lower. A face taken from position 3 of 3
    // finds a count of 2 and is appended; one taken from position 2 of 3 goes back before the
    // entry now at 2.
    undo.Then([&] {
        if (formerPosition > from.set->GetValueCount(from.key))
            from.set->SetSpecObject(from.key, face, 0);
        else
            from.set->InsertValueBefore(from.key, face, formerPosition);
    });
    return undo.Kept(FAILED(mechanical->SetParentFeature(target)) ? E_FAIL : S_OK);
}

// Finds the first stored entry whose offset exceeds the given one. With stored faces at -10, 0, 20
// and 30, an offset of 25 gives 4 and an offset of 40 gives 0, which appends. A face at exactly
// the given offset stays ahead of the inserted one.
HRESULT Ext::FacesPositionFor(const KVRIWFXGridSubset_var& subset, const KVRISpecObject_var& face,
                              double offset, int& oPosition)
{
    oPosition = 0;
    KVRISpecObject_var origin;
    if (!subset || FAILED(GetOrigin(origin)) || !origin) return E_FAIL;
    OffsetMemo memo;
    HRESULT hr = S_OK;
    int stored = 0;
    // Stored positions, null entries counted, so that the insertion lands where the offsets say.
    if (FAILED(ForEachByCount(subset.get(), kSubsetFaces, [&](const KVRISpecObject_var& entry) {
            // Counted before the skips below, because the position refers to the stored list: with
            // entries -10, null, 20 and an offset of 5 the answer is 3, not 2.
            ++stored;
            // Once a position or a failure is known, the remaining entries are passed over without
            // computing their offsets. The face being placed is skipped too, so it never serves as
            // its own neighbour.
            if (oPosition || FAILED(hr) || !entry || Same(entry.get(), face.get())) return;
            double d = 0.0;
            if (!Query<KVRIWFXGridFace>(entry.get()) ||
                FAILED(OffsetFromOrigin(entry.get(), origin.get(), d, &memo)))
                hr = E_FAIL;
            else if (d > offset)
                oPosition = stored;
        })))
        return E_FAIL;
    return hr;
}

// The offset is passed in rather than read from the face, because a new face has neither step nor
// reference until SetUpFace runs, which happens after this insertion.
HRESULT Ext::InsertFaceInSubsetByOffset(const KVRIWFXGridSubset_var& subset, const KVRISpecObject_var& face,
                                        double offset)
{
    int position = 0;
    ListReach faces;
    if (!subset || FAILED(ReachList(subset.get(), kSubsetFaces, faces)) ||
        FAILED(FacesPositionFor(subset, face, offset, position)))
        return E_FAIL;
    return FAILED(InsertAt(faces, face, position)) ? E_FAIL : S_OK;
}

// A null argument is E_INVALIDARG, while a face without a readable subset or offset is E_FAIL.
// Asking for the subset the face is already in succeeds and changes nothing.
HRESULT Ext::MoveFaceToSubset(KVRISpecObject_var iFace, KVRIWFXGridSubset_var iSubset)
{
    if (!iFace || !iSubset) return E_INVALIDARG;
    const KVRIWFXGridFace_var face = Query<KVRIWFXGridFace>(iFace.get());
    KVRIWFXGridSubset_var former;
    double offset = 0.0;
    if (!face || FAILED(face->GetGridSubset(former)) || !former || FAILED(face->GetOffsetFromOrigin(offset)))
        return E_FAIL;
    if (Same(former.get(), iSubset.get())) return S_OK;
    int position = 0;
    if (FAILED(FacesPositionFor(iSubset, iFace, offset, position))) return E_FAIL;
    return MoveFaceIntoSubset(iFace, iSubset, position);
}

// Walks the reference link backwards: the result is the faces measured directly from the given
// feature, not those further along the chain. An empty list with S_OK means that none rests on it.
HRESULT Ext::ListFacesReferencing(const KVRISpecObject_var& feature, KVRListValKVRISpecObject_var& oFaces)
{
    oFaces.RemoveAll();
    const KVRISpecAttrAccess_var access = Access(feature.get());
    KVRISpecAttrKey* key = access ? kFaceReference.Resolve(access.get()) : nullptr;
    if (!key) return E_FAIL;
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> holders(
        access->ListReferencingObjects(IID_KVRIWFXGridFace, key));
    if (!holders) return E_FAIL;
    // The index knows every face of the container; only this grid set's count.
    for (int i = 1; i <= holders->Size(); ++i) {
        const KVRIWFXGridFace_var face = Query<KVRIWFXGridFace>((*holders)[i].get());
        KVRIWFXGridSet_var set;
        // A face whose grid set cannot be read is left out in the same way as one of another grid
        // set, without failing the call.
        if (!face || FAILED(face->GetGridSet(set)) || !Same(set.get(), this)) continue;
        oFaces.Append(Query<KVRISpecObject>(face.get()));
    }
    return S_OK;
}

// E_INVALIDARG says that no face lies there, also when the grid set has no faces; E_FAIL says that
// something could not be read. The first face within the resolution wins, with the limit itself
// included.
HRESULT Ext::FindFaceAtOffset(double iOffset, KVRISpecObject_var& oFace)
{
    oFace = nullptr;
    KVRListValKVRISpecObject_var faces;
    double r = 0.0;
    KVRISpecObject_var origin;
    if (FAILED(ListAllFaces(faces)) || FAILED(Resolution(r))) return E_FAIL;
    if (faces.Size() == 0) return E_INVALIDARG;
    if (FAILED(GetOrigin(origin)) || !origin) return E_FAIL;
    // Shared by the whole loop, so that offsets found for faces nearer the origin serve the faces
    // chained beyond them.
    OffsetMemo memo;
    for (int i = 1; i <= faces.Size(); ++i) {
        double d = 0.0;
        if (!Query<KVRIWFXGridFace>(faces[i].get()) ||
            FAILED(OffsetFromOrigin(faces[i].get(), origin.get(), d, &memo)))
            return E_FAIL;
        if (std::fabs(d - iOffset) <= r) {
            oFace = faces[i];
            return S_OK;
        }
    }
    return E_INVALIDARG;
}

// Works out how a new face at this offset would join the chain. The reference is the nearest face
// towards the origin, or the origin itself; lower and upper are the faces beyond, to be hung on
// the new one. With faces at 0, 10 and 30, offset 18 gives reference 10 and upper 30, and no
// lower.
HRESULT Ext::FindInsertionNeighbours(double offset, KVRISpecObject_var& oReference, double& oReferenceOffset,
                                     KVRISpecObject_var& oLower, double& oLowerOffset,
                                     KVRISpecObject_var& oUpper, double& oUpperOffset)
{
    auto clear = [&] {
        oReference = oLower = oUpper = nullptr;
        oReferenceOffset = oLowerOffset = oUpperOffset = 0.0;
    };
    clear();
    KVRListValKVRISpecObject_var faces;
    KVRRawColldouble offsets;
    if (FAILED(ListFacesWithOffsets(faces, offsets))) return E_FAIL;
    const int n = faces.Size();
    // The first face with a greater offset, or n + 1 when there is none. Taking faces[j - 1] as
    // the one below relies on the list being in increasing offset.
    int j = n + 1;
    for (int i = 1; i <= n; ++i) {
        // An offset already held by a face is refused, by exact comparison.
        if (offsets[i] == offset) return E_INVALIDARG;
        if (j > n && offsets[i] > offset) j = i;
    }
    const KVRISpecObject_var below = j > 1 ? faces[j - 1] : nullptr;
    const KVRISpecObject_var above = j <= n ? faces[j] : nullptr;
    const double belowOffset = below ? offsets[j - 1] : 0.0;
    const double aboveOffset = above ? offsets[j] : 0.0;
    if ((below && !Query<KVRIWFXGridFace>(below.get())) || (above && !Query<KVRIWFXGridFace>(above.get())))
        return E_FAIL;
    // The sign test keeps the two sides apart. At offset 5 with the nearest lower face at -10,
    // that face belongs to the other side, so the origin becomes the reference.
    if (offset > 0.0 && below && belowOffset >= 0.0) {
        oReference = below;
        oReferenceOffset = belowOffset;
    } else if (offset < 0.0 && above && aboveOffset <= 0.0) {
        oReference = above;
        oReferenceOffset = aboveOffset;
    } else if (FAILED(GetOrigin(oReference))) {
        clear();
        return E_FAIL;
    }
    // Both this test and the next include 0: a face placed on the origin comes between the two
    // sides, so the nearest face of each has to be hung on it.
    if (offset <= 0.0 && below) {
        oLower = below;
        oLowerOffset = belowOffset;
    }
    if (offset >= 0.0 && above) {
        oUpper = above;
        oUpperOffset = aboveOffset;
    }
    // GetOrigin can succeed and still hand back null, which would leave the new face with nothing
    // to measure from.
    if (!oReference) {
        clear();
        return E_FAIL;
    }
    return S_OK;
}

// Makes a bare face, in no subset and with no step. The caller must either insert it or discard
// it.
HRESULT Ext::MakeFace(KVRISpecObject_var& oFace)
{
    oFace = nullptr;
    double r = 0.0;
    // Without a geometric factory no step can be matched: nothing is made.
    if (FAILED(Resolution(r))) return E_FAIL;
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
    if (!factory) return E_FAIL;
    oFace = factory->CreateGridFace();
    if (!oFace) return E_FAIL;
    // SetUpFace writes through this interface, so a face lacking it is dropped now, before any
    // list holds it.
    if (!Query<KVRIWFXGridFaceProtected>(oFace.get())) {
        Discard(oFace);
        return E_FAIL;
    }
    return S_OK;
}

// Places a face between existing ones without moving them. With faces at 10 and 30 chained by a
// step of 20, inserting at 18 gives the new face a step of 8 from the first and changes the second
// to a step of 12 from the new face, still at 30.
HRESULT Ext::InsertFaceAtOffset(double iOffset, const KVRIWFXGridSubset_var& iSubset,
                                KVRISpecObject_var& oFace)
{
    oFace = nullptr;
    if (!iSubset || !std::isfinite(iOffset)) return E_INVALIDARG;
    if (FAILED(MakeFace(oFace))) return E_FAIL;
    KVRISpecObject_var reference, lower, upper;
    double referenceOffset = 0.0, lowerOffset = 0.0, upperOffset = 0.0;
    if (const HRESULT hr = FindInsertionNeighbours(iOffset, reference, referenceOffset, lower, lowerOffset,
                                                   upper, upperOffset);
        FAILED(hr)) {
        // The result is passed on as it came, so the caller can tell a taken offset, E_INVALIDARG,
        // from a failed read.
        Discard(oFace);
        return hr;
    }
    FaceInputs inputs;
    if (FAILED(ReadFaceInputs(inputs)) || FAILED(InsertFaceInSubsetByOffset(iSubset, oFace, iOffset))) {
        Discard(oFace);
        return E_FAIL;
    }
    // Held by the subset from here on: a later failure leaves it placed as far as it came.
    KVRIKpvParm_var step;
    // The step is a distance without sign, measured from the reference and not from the origin;
    // the side is stored apart. An offset of 0 counts as positive.
    if (FAILED(GetStepParameter(std::fabs(iOffset - referenceOffset), step)) ||
        FAILED(SetUpFace(oFace, inputs, step, iOffset >= 0.0, reference)))
        return E_FAIL;
    // Done last, since the neighbours will measure from the new face and it needs its own step and
    // reference first.
    for (const auto& [neighbour, offset] : {std::pair{lower, lowerOffset}, std::pair{upper, upperOffset}})
        if (neighbour && FAILED(RelinkFace(neighbour, std::fabs(iOffset - offset), oFace))) return E_FAIL;
    return S_OK;
}

// Extends one side outwards, so no existing face needs re-linking. With the outermost positive
// face at 30, a magnitude of 5 places the new one at 35; with the outermost negative face at -20
// it goes to -25.
HRESULT Ext::AddOuterFace(double iMagnitude, const KVRIWFXGridSubset_var& iSubset, KVRBoolean iPositive,
                          KVRISpecObject_var& oFace)
{
    oFace = nullptr;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values.
    if (!iSubset || !(iMagnitude > 0.0) || !std::isfinite(iMagnitude)) return E_INVALIDARG;
    KVRISpecObject_var negative, positive;
    double negativeOffset = 0.0, positiveOffset = 0.0;
    if (FAILED(GetExtremeFaces(negative, positive, negativeOffset, positiveOffset))) return E_FAIL;
    KVRISpecObject_var reference = iPositive ? positive : negative;
    double offset = iPositive ? positiveOffset + iMagnitude : negativeOffset - iMagnitude;
    // With no face on the wanted side the new one is measured from the origin, and its offset is
    // the magnitude with the sign of that side.
    if (!reference) {
        if (FAILED(GetOrigin(reference)) || !reference) return E_FAIL;
        offset = iPositive ? iMagnitude : -iMagnitude;
    }
    if (FAILED(MakeFace(oFace))) return E_FAIL;
    FaceInputs inputs;
    if (FAILED(ReadFaceInputs(inputs)) || FAILED(InsertFaceInSubsetByOffset(iSubset, oFace, offset))) {
        Discard(oFace);
        return E_FAIL;
    }
    KVRIKpvParm_var step;
    if (FAILED(GetStepParameter(iMagnitude, step)) ||
        FAILED(SetUpFace(oFace, inputs, step, iPositive ? TRUE : FALSE, reference)))
        return E_FAIL;
    return S_OK;
}

// Places a face that the caller has already made, beside a neighbour in the same subset; on
// failure the face is neither removed nor cleared. iBeyond selects the side of the neighbour away
// from the origin. Without a neighbour the face is appended and measured from the origin, which is
// handed back in ioNeighbour.
HRESULT Ext::InsertFaceNextTo(KVRBoolean iBeyond, KVRBoolean iPositive, double iStep,
                              const KVRIWFXGridSubset_var& iSubset, KVRISpecObject_var& ioNeighbour,
                              KVRISpecObject_var iFace)
{
    if (!iSubset || !iFace || !std::isfinite(iStep) || !Query<KVRIWFXGridFaceProtected>(iFace.get()))
        return E_INVALIDARG;
    double r = 0.0;
    ListReach faces;
    FaceInputs inputs;
    if (FAILED(Resolution(r)) || FAILED(ReachList(iSubset.get(), kSubsetFaces, faces)) ||
        FAILED(ReadFaceInputs(inputs)))
        return E_FAIL;
    const double magnitude = std::fabs(iStep);
    KVRISpecObject_var reference, relinked;
    int position = 0; // where the face goes in "Faces"; 0 appends
    int child = 0;    // and among the subset's children; 0 leaves it where the insertion put it
    if (ioNeighbour) {
        const int p = faces.set->LocateValue(faces.key, ioNeighbour);
        if (p <= 0) return E_INVALIDARG;
        const KVRIWFXGridFace_var neighbour = Query<KVRIWFXGridFace>(ioNeighbour.get());
        if (!neighbour) return E_INVALIDARG;
        // The chain, not the list, says what lies on either side: the faces next in "Faces" may
        // belong to other chains or be null.
        if (!iBeyond) {
            // On the origin side the new face takes over the neighbour's reference, and the
            // neighbour is then hung on the new face.
            if (FAILED(neighbour->GetReference(reference)) || !reference) return E_FAIL;
            relinked = ioNeighbour;
        } else {
            reference = ioNeighbour;
            KVRListValKVRISpecObject_var outer;
            if (FAILED(ListFacesReferencing(ioNeighbour, outer))) return E_FAIL;
            for (int i = 1; i <= outer.Size() && !relinked; ++i) {
                const KVRIWFXGridFaceProtected_var o = Query<KVRIWFXGridFaceProtected>(outer[i].get());
                KVRBoolean side = TRUE;
                if (!o || FAILED(o->GetPositiveOffset(side))) return E_FAIL;
                // Faces of both sides can rest on one face, as they do on a zero face, so the side
                // is compared before one is picked. The first match is re-linked; with no match
                // the new face ends the chain.
                if ((side != 0) == (iPositive != 0)) relinked = outer[i];
            }
        }
        // Farther from the origin is later in "Faces" on the positive side, earlier on the negative.
        const bool after = (iBeyond != 0) == (iPositive != 0);
        // With the neighbour at 3 in a list of 4, a face beyond it on the positive side goes to 4,
        // and one beyond it on the negative side goes to 3. In a list of 3 the first case gives 4,
        // past the end, so the list position becomes 0 while the child position stays 4.
        child = after ? p + 1 : p;
        position = child > faces.set->GetValueCount(faces.key) ? 0 : child;
    } else if (FAILED(GetOrigin(reference)) || !reference) {
        return E_FAIL;
    }
    if (FAILED(InsertAt(faces, iFace, position))) return E_FAIL;
    if (!ioNeighbour) ioNeighbour = reference;
    const KVRIDescendants_var children = Query<KVRIDescendants>(iSubset.get());
    // The subset's children are put in the same order as its list. A child position of 0, the case
    // without a neighbour, skips this.
    if (child > 0 && (!children || FAILED(children->PlaceChildAt(iFace.get(), child)))) return E_FAIL;
    KVRIKpvParm_var step;
    if (FAILED(GetStepParameter(magnitude, step)) ||
        FAILED(SetUpFace(iFace, inputs, step, iPositive, reference)))
        return E_FAIL;
    // The re-linked face takes the same step as the new one. Inserting with step 4 between a
    // reference at 10 and its neighbour at 20 puts the new face at 14 and the neighbour at 18, and
    // faces chained beyond shift with it.
    if (relinked && FAILED(RelinkFace(relinked, magnitude, iFace))) return E_FAIL;
    return S_OK;
}

// Closes the chain over the removed face: those resting on it take over its reference but keep
// their own steps, so they move. With faces at 10, 18 and 30 chained by steps of 8 and 12,
// removing the middle one brings the last to 22.
HRESULT Ext::RemoveFace(KVRISpecObject_var& ioFace)
{
    if (!ioFace) return E_INVALIDARG;
    const KVRIWFXGridFace_var face = Query<KVRIWFXGridFace>(ioFace.get());
    KVRIWFXGridSubset_var subset;
    ListReach faces;
    // The subset is reached before any face is re-linked, so that a face it cannot take out of its
    // list leaves the chain as it was.
    if (!face || FAILED(face->GetGridSubset(subset)) || !subset ||
        FAILED(ReachList(subset.get(), kSubsetFaces, faces)))
        return E_FAIL;
    KVRListValKVRISpecObject_var outer;
    KVRISpecObject_var reference;
    if (FAILED(ListFacesReferencing(ioFace, outer)) || FAILED(face->GetReference(reference))) return E_FAIL;
    // This must come before the removal, while the face can still be found as the reference of the
    // others.
    for (int i = 1; i <= outer.Size(); ++i) {
        const KVRIWFXGridFaceProtected_var o = Query<KVRIWFXGridFaceProtected>(outer[i].get());
        if (!o || FAILED(o->SetReference(reference))) return E_FAIL;
    }
    const HRESULT hr = faces.set->RemoveValue(faces.key, ioFace);
    if (FAILED(hr)) return hr;
    bool stillListed = false;
    if (const KVRISpecAttrAccess_var access = Access(ioFace.get())) {
        // The face itself is deleted only when no subset lists it any more. If the holders cannot
        // be read it counts as unlisted.
        const std::unique_ptr<KVRListValKVRBaseUnknown_var> holders(
            access->ListReferencingObjects(IID_KVRIWFXGridSubset, faces.key));
        stillListed = holders && holders->Size() > 0;
    }
    if (!stillListed) KVRPylUtilitiesServices::Remove(ioFace);
    if (hr == S_OK) ioFace = nullptr;
    return hr;
}

// Peels both sides at once, at most one face per side in each round. Counts of 1 and 3 take one
// negative and one positive face in the first round and a positive face in each of the next two.
// Zero or negative counts take nothing, and faces removed before a failure stay removed.
HRESULT Ext::RemoveOuterFaces(int iNegatives, int iPositives)
{
    // Each round's outermost faces come from chains read once for all rounds; a removal that
    // re-links a face, or takes away what one rests on, has them read again.
    KVRISpecObject_var origin;
    GetOrigin(origin);
    ChainCache chains(origin.get());
    while (iNegatives > 0 || iPositives > 0) {
        KVRISpecObject_var outer[2];
        if (const HRESULT hr = GetExtremeFaces(chains, outer[0], outer[1]); FAILED(hr)) return hr;
        const bool wanted[2] = {iNegatives >= 1, iPositives >= 1};
        bool removed = false;
        for (int side = 0; side < 2; ++side) {
            if (!wanted[side] || !outer[side]) continue;
            const KVRIWFXGridFace_var face = Query<KVRIWFXGridFace>(outer[side].get());
            if (!face) return E_FAIL;
            const HRESULT offsetFace = face->IsOffsetFace();
            if (FAILED(offsetFace)) return offsetFace;
            // The zero face is never an outer face to remove.
            if (offsetFace == 0) continue;
            KVRIWFXGridSubset_var subset;
            if (const HRESULT hr = face->GetGridSubset(subset); FAILED(hr)) return hr;
            if (!subset) return E_FAIL;
            // RemoveFace clears the handle it is given, so a second one is kept for the cache.
            // What rests on the face is also asked beforehand, since the removal re-links those
            // faces.
            const KVRISpecObject_var taken = outer[side];
            const bool restedOn = RestedOn(taken);
            if (const HRESULT hr = RemoveFace(outer[side]); FAILED(hr)) return hr;
            if (restedOn)
                chains.Forget();
            else
                chains.Drop(taken.get());
            removed = true;
        }
        // Once no side gives up a face, the later rounds would find the same: a large count ends
        // here rather than after as many listings.
        if (!removed) break;
        // Both counts go down even if one side gave nothing; a count below 1 simply no longer asks
        // for a face.
        --iNegatives;
        --iPositives;
    }
    return S_OK;
}

// Returns the parameter in the grid set's list that holds this magnitude, or makes and lists a new
// one, so faces with equal steps share one parameter. Changing its value would therefore move each
// face that uses it.
HRESULT Ext::GetStepParameter(double magnitude, KVRIKpvParm_var& parameter)
{
    double r = 0.0;
    // Without a geometric factory no step can be matched or told from none: a face given one would
    // sit at its reference's offset.
    if (FAILED(Resolution(r))) {
        parameter = nullptr;
        return E_FAIL;
    }
    // The output is left as the caller passed it, which is why the callers here hand in a fresh
    // null handle.
    if (std::fabs(magnitude) <= r) return S_OK;
    ListReach offsets;
    parameter = nullptr;
    if (FAILED(ReachList(this, kSetOffsets, offsets))) return E_FAIL;
    const KVRISpecAttrSet_var& set = offsets.set;
    KVRISpecAttrKey* key = offsets.key;
    const int count = set->GetValueCount(key);
    for (int i = 1; i <= count; ++i) {
        const KVRISpecObject_var entry = set->GetSpecObject(key, i);
        if (!entry) continue;
        parameter = Query<KVRIKpvParm>(entry.get());
        const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(entry.get());
        if (!parameter || !stored) {
            parameter = nullptr;
            return E_FAIL;
        }
        // With a resolution of 0.001, a request for 10.0005 reuses a stored 10 and adds no second
        // entry.
        if (std::fabs(stored->GetStoredValue() - magnitude) <= r) return S_OK;
    }
    parameter = nullptr;
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
    const KVRIDescendants_var children = Query<KVRIDescendants>(Feature(this));
    // The parent's child interface is required before anything is created, because the parameter
    // has to be placed there as well as in the list.
    const KVRIKpvParm_var made =
        factory && children ? factory->CreateLengthLiteral(magnitude, kOffsetParameterName) : nullptr;
    const KVRISpecObject_var asFeature = Query<KVRISpecObject>(made.get());
    if (!asFeature) return E_FAIL;
    made->SetInapplicable(KVRKpv::True);
    made->SetEnabled(KVRKpv::False);
    if (FAILED(set->SetSpecObject(key, asFeature, 0))) {
        DeleteIfUnused(made);
        return E_FAIL;
    }
    if (FAILED(children->PlaceChildAt(asFeature.get(), 1))) {
        // The entry was appended just before, so the last position is the one to take back, ahead
        // of deleting the parameter it refers to.
        set->RemoveValueAt(key, set->GetValueCount(key));
        DeleteIfUnused(made);
        return E_FAIL;
    }
    parameter = made;
    return S_OK;
}

// Takes a step out of the list once no face uses it. S_OK means taken out or never listed, and
// S_FALSE means a face still uses it; callers test with SUCCEEDED and accept both.
HRESULT Ext::ReleaseStepParameter(const KVRIKpvParm_var& parameter)
{
    if (!parameter) return S_OK;
    ListReach offsets;
    if (FAILED(ReachList(this, kSetOffsets, offsets))) return E_FAIL;
    const KVRISpecAttrSet_var& set = offsets.set;
    KVRISpecAttrKey* key = offsets.key;
    // The stored position, null entries counted, so that the removal takes this entry.
    // A parameter that is no feature is in no list; looking it up would find a null entry.
    const KVRISpecObject_var entry = Query<KVRISpecObject>(parameter.get());
    const int position = entry ? set->LocateValue(key, entry) : 0;
    if (position <= 0) return S_OK;
    KVRListValKVRISpecObject_var faces;
    if (FAILED(ListAllFaces(faces))) return E_FAIL;
    for (int i = 1; i <= faces.Size(); ++i) {
        const KVRIWFXGridFaceProtected_var face = Query<KVRIWFXGridFaceProtected>(faces[i].get());
        KVRIKpvParm_var used;
        // A face that cannot be read stops the release, since it might be the one still using the
        // step.
        if (!face || FAILED(face->GetOffsetValue(used))) return E_FAIL;
        if (Same(used.get(), parameter.get())) return S_FALSE;
    }
    // This takes out the list entry only and does not itself delete the parameter.
    return set->RemoveValueAt(key, position) != S_OK ? E_FAIL : S_OK;
}
