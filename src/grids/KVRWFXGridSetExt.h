#pragma once
// The grid set: its origin, direction, inversion and orientation mode (passed on to every face),
// its named subsets, the listings of its faces, the placement of single faces and the bulk edit
// from a list of signed offsets. Its code is split by concern: KVRWFXGridSetExt.cpp (inputs and
// subsets), KVRWFXGridSetListings.cpp (listings, outermost faces, the older layout's migration),
// KVRWFXGridSetPlacement.cpp (single faces) and KVRWFXGridSetOffsets.cpp (step parameters, the
// bulk edit and the face aliases).

#include "KVRPylExtension.h"
#include "KVRWFXGrid.h"

class KVRWFXGridSetExt : public KVRIWFXGridSet {
    KVRPYL_DECLARE_EXTENSION(KVRWFXGridSetExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXGridSet_METHODS)

private:
    // --- inputs and subsets ---

    // Names the subset and renames its faces' aliases. S_FALSE when it has the name already;
    // E_INVALIDARG for a null subset or an empty name.
    HRESULT SetSubsetName(const KVRIWFXGridSubset_var& subset, const KVRUnicodeString& name);

    // --- listings ---

    // The first and last faces of one subset with their offsets; a first face beyond the origin
    // and a last face before it are dropped (null, 0.0).
    HRESULT GetSubsetExtremeFaces(const KVRIWFXGridSubset_var& subset, KVRISpecObject_var& oFirst,
                                  KVRISpecObject_var& oLast, double& oFirstOffset, double& oLastOffset);
    // The same among the shown faces.
    HRESULT GetSubsetExtremeShownFaces(const KVRIWFXGridSubset_var& subset, KVRISpecObject_var& oFirst,
                                       KVRISpecObject_var& oLast, double& oFirstOffset, double& oLastOffset);
    // GetExtremeFaces with the faces' offsets told by `chains`, which keeps the chains it walks.
    HRESULT GetExtremeFaces(KVRWFXGrid::ChainCache& chains, KVRISpecObject_var& oNegative,
                            KVRISpecObject_var& oPositive);
    // 0 when the grid set is in the older single-subset layout with a step parameter, 1 when there
    // is nothing to migrate, E_FAIL when it cannot tell.
    HRESULT NeedsStepMigration();
    // Moves the older layout's step parameter into "Offsets" and sorts the subset's faces; any
    // answer of NeedsStepMigration other than 0 unchanged.
    HRESULT MigrateStepLayout();

    // --- single faces ---

    // The grid set's inputs that every new or placed face copies.
    struct FaceInputs {
        KVRIWFXDirection_var direction;
        KVRBoolean inversion = 1;
        int mode = 0;
    };
    HRESULT ReadFaceInputs(FaceInputs& oInputs);
    // The set-up of a face, in this order: direction, inversion, step parameter, side, reference,
    // orientation mode; its former step parameter is released last. E_FAIL when the face has no
    // protected interface or a write fails.
    HRESULT SetUpFace(const KVRISpecObject_var& face, const FaceInputs& inputs, const KVRIKpvParm_var& step,
                      KVRBoolean positive, const KVRISpecObject_var& reference);
    // Moves a face into `subset` at stored position `position` of its "Faces" (0 appends): the
    // insertion first, then the removal from the subset that held it and the new parent, both only
    // after a successful insertion. The same subset: no edit, S_OK.
    HRESULT MoveFaceIntoSubset(const KVRISpecObject_var& face, const KVRIWFXGridSubset_var& subset,
                               int position);
    // Inserts the face in the subset's "Faces" before the first face whose offset is greater.
    HRESULT InsertFaceInSubsetByOffset(const KVRIWFXGridSubset_var& subset, const KVRISpecObject_var& face,
                                       double offset);
    // The reference and the neighbours to re-link of a face to be placed at `offset`.
    HRESULT FindInsertionNeighbours(double offset, KVRISpecObject_var& oReference, double& oReferenceOffset,
                                    KVRISpecObject_var& oLower, double& oLowerOffset,
                                    KVRISpecObject_var& oUpper, double& oUpperOffset);
    // The faces of the grid set that reference `feature` (through the reference index, in creation
    // order).
    HRESULT ListFacesReferencing(const KVRISpecObject_var& feature, KVRListValKVRISpecObject_var& oFaces);
    // The length resolution of the grid set's geometric factory; E_FAIL without one. An invalid
    // tolerance raises KVRToleranceError.
    HRESULT Resolution(double& oResolution);
    // A new face with the protected interface; E_FAIL, nothing made, without geometric or private
    // factory.
    HRESULT MakeFace(KVRISpecObject_var& oFace);
    // Gives a face the step parameter of `magnitude` and `reference`, its former parameter released.
    HRESULT RelinkFace(const KVRISpecObject_var& face, double magnitude, const KVRISpecObject_var& reference);
    // The stored position in the subset's "Faces" before the first face (other than `face`) whose
    // offset is greater than `offset`; 0 when there is none (append).
    HRESULT FacesPositionFor(const KVRIWFXGridSubset_var& subset, const KVRISpecObject_var& face,
                             double offset, int& oPosition);

    // --- step parameters and the bulk edit ---

    // The shared step parameter of a magnitude: an entry of "Offsets" within the resolution, else a
    // new one. No parameter for a magnitude within the resolution.
    HRESULT GetStepParameter(double magnitude, KVRIKpvParm_var& parameter);
    // Takes a step parameter no face uses out of "Offsets"; S_FALSE while a face uses it.
    HRESULT ReleaseStepParameter(const KVRIKpvParm_var& parameter);
    // Gives the face the step parameter of `magnitude` without releasing the one it held, which
    // comes back in oFormer when it changed (null otherwise), so that a pass over many faces
    // releases the steps it freed once, at its end.
    HRESULT TakeStep(const KVRIWFXGridFace_var& face, double magnitude, KVRIKpvParm_var& oFormer);
    // Names every face after its subset and its rank on its side, then orders each subset's
    // children as its faces.
    HRESULT UpdateFaceAliases();
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXGridSet, KVRWFXGridSetExt)

class KVRWFXGridSetProtectedExt : public KVRIWFXGridSetProtected {
    KVRPYL_DECLARE_EXTENSION(KVRWFXGridSetProtectedExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXGridSetProtected_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXGridSetProtected, KVRWFXGridSetProtectedExt)
