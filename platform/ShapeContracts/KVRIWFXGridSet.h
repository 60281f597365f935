/*
 * Lays out a grid set as a three-level structure that can be walked both ways: the set lists its
 * subsets and faces, a subset lists its faces, and a face or subset leads back to its owner.
 * Results come back through reference parameters, while the HRESULT carries the status. Queries on
 * a face or subset are kept apart from changes. The grid set makes the structural edits, and the
 * setters for a single face's links sit in a separate protected interface. What ties these calls
 * together is the chain of references and steps from the origin outward, on which the position of
 * a face depends.
 */
#pragma once
// Grid sets ("WFXGridSet"): an origin, a direction and parallel offset planes, the grid faces
// ("WFXGridFace"), grouped in named grid subsets ("WFXGridSubset"). Each face references the next
// face towards the origin on its side (or the origin) and holds its step from it as a shared length
// parameter of the grid set's "Offsets". Positions are 1-based; side lists run from the origin
// outward, whole lists from the most negative face to the most positive.
//
// The five interfaces name one another, so they are declared together.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// A face's position is the sum of the steps along its references back to the origin. With positive
// faces at 5, 12 and 20, the steps are 5, 7 and 8; raising only the middle step to 10 puts that
// face at 15 and carries the outer one to 23. Putting a new face at 16 while the outer one stays
// at 20 takes two changes: the new face gets step 4 from the face at 12, and the outer face must
// then reference the new one with step 4. IsOffsetFace has no output parameter, so its answer can
// only travel in the HRESULT.
class KVRIWFXGridFace;
// A subset groups faces without cutting the reference chain, which runs through the whole grid
// set. If one subset holds the faces at 5 and 20 and another the face at 12, the face at 20 has a
// step of 8 from a face outside its own subset, so adding up the steps of one subset's faces does
// not give their positions. The face at the origin comes back in a handle of its own and has no
// entry in the two offset lists. This interface only answers queries: renaming, removal and moving
// a face between subsets go through the grid set.
class KVRIWFXGridSubset;
// The edits belong here because changing one face can touch its outer neighbour, which may sit in
// another subset. InsertFaceAtOffset takes no side argument, so the sign of the offset has to tell
// the side: -10 lies on the negative one. AddOuterFace instead takes a magnitude and a separate
// side flag. Both hand the face back through an output handle, whereas InsertFaceNextTo receives
// the face from its caller. RemoveSubset, RemoveFace and the neighbour argument of
// InsertFaceNextTo take handles by non-const reference, so a caller must pass a variable and not
// count on it being unchanged afterwards.
class KVRIWFXGridSet;
// The handle types must be known before the tables are expanded at the end of the file: the face
// table names the subset and set handles, and the subset table names the face and set handles, so
// no order of the full declarations would do alone. The two protected tables name none of the
// three, and their own interfaces appear in no signature, so they need no early handle. A table
// row gives return type, name, parameters and the bare argument names in the same order; the inner
// parentheses keep commas from splitting a row. A line comment inside a table would swallow the
// rows after it, since the backslashes join the lines first.
KVR_DECLARE_HANDLE(KVRIWFXGridFace)
KVR_DECLARE_HANDLE(KVRIWFXGridSubset)
KVR_DECLARE_HANDLE(KVRIWFXGridSet)

// clang-format off
#define KVRIWFXGridFace_METHODS(M)                                                                           \
    M(HRESULT, GetReference, (KVRISpecObject_var& oReference), (oReference))                                 \
    M(HRESULT, GetOffset, (double& oOffset), (oOffset))                                                      \
    M(HRESULT, GetOffsetFromOrigin, (double& oOffset), (oOffset))                                            \
    M(HRESULT, IsOffsetFace, (), ())                                                                         \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, GetInvDirSet, (KVRBoolean& oInvDirSet), (oInvDirSet))                                         \
    M(HRESULT, GetGridSubset, (KVRIWFXGridSubset_var& oSubset), (oSubset))                                   \
    M(HRESULT, GetGridSet, (KVRIWFXGridSet_var& oGridSet), (oGridSet))

#define KVRIWFXGridFaceProtected_METHODS(M)                                                                  \
    M(HRESULT, SetReference, (const KVRISpecObject_var& iReference), (iReference))                           \
    M(HRESULT, GetOffsetValue, (KVRIKpvParm_var& oParameter), (oParameter))                                  \
    M(HRESULT, SetOffsetValue, (const KVRIKpvParm_var& iParameter), (iParameter))                            \
    M(HRESULT, GetPositiveOffset, (KVRBoolean& oPositive), (oPositive))                                      \
    M(HRESULT, SetPositiveOffset, (KVRBoolean iPositive), (iPositive))                                       \
    M(HRESULT, SetDirection, (const KVRIWFXDirection_var& iDirection), (iDirection))                         \
    M(HRESULT, SetInvDirSet, (KVRBoolean iInvDirSet), (iInvDirSet))                                          \
    M(HRESULT, SetTopologicalOrientationMode, (const int& iMode), (iMode))                                   \
    M(HRESULT, GetTopologicalOrientationMode, (int& oMode), (oMode))

#define KVRIWFXGridSubset_METHODS(M)                                                                         \
    M(HRESULT, GetFaceName, (KVRUnicodeString& oName), (oName))                                              \
    M(HRESULT, GetFacesBySide,                                                                               \
      (KVRListValKVRISpecObject_var& oNegatives, KVRIWFXGridFace_var& oZero,                                 \
       KVRListValKVRISpecObject_var& oPositives, KVRRawColldouble& oNegativeOffsets,                         \
       KVRRawColldouble& oPositiveOffsets),                                                                  \
      (oNegatives, oZero, oPositives, oNegativeOffsets, oPositiveOffsets))                                   \
    M(HRESULT, GetFacesWithOffsets, (KVRListValKVRISpecObject_var& oFaces, KVRRawColldouble& oOffsets),      \
      (oFaces, oOffsets))                                                                                    \
    M(HRESULT, GetFaces, (KVRListValKVRISpecObject_var& oFaces), (oFaces))                                   \
    M(HRESULT, CountFacesBySide, (int& oNegatives, KVRBoolean& oZero, int& oPositives),                      \
      (oNegatives, oZero, oPositives))                                                                       \
    M(HRESULT, GetFaceCount, (int& oCount), (oCount))                                                        \
    M(HRESULT, GetGridSet, (KVRIWFXGridSet_var& oGridSet), (oGridSet))

#define KVRIWFXGridSet_METHODS(M)                                                                            \
    M(HRESULT, GetOrigin, (KVRISpecObject_var& oOrigin), (oOrigin))                                          \
    M(HRESULT, SetOrigin, (const KVRISpecObject_var& iOrigin), (iOrigin))                                    \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (const KVRIWFXDirection_var& iDirection), (iDirection))                         \
    M(HRESULT, GetInversion, (KVRBoolean& oInversion), (oInversion))                                         \
    M(HRESULT, SetInversion, (KVRBoolean iInversion), (iInversion))                                          \
    M(HRESULT, ToggleInversion, (), ())                                                                      \
    M(HRESULT, GetSubsetCount, (int& oCount), (oCount))                                                      \
    M(HRESULT, ListSubsets, (KVRListValKVRISpecObject_var& oSubsets), (oSubsets))                            \
    M(HRESULT, FindSubset, (const KVRUnicodeString& iName, KVRIWFXGridSubset_var& oSubset), (iName, oSubset)) \
    M(HRESULT, CreateSubset, (const KVRUnicodeString& iName, KVRIWFXGridSubset_var& oSubset),                \
      (iName, oSubset))                                                                                      \
    M(HRESULT, RenameSubset, (const KVRIWFXGridSubset_var& iSubset, const KVRUnicodeString& iName),          \
      (iSubset, iName))                                                                                      \
    M(HRESULT, RemoveSubset, (KVRIWFXGridSubset_var& ioSubset), (ioSubset))                                  \
    M(HRESULT, RemoveAllSubsets, (), ())                                                                     \
    M(HRESULT, CountFacesBySide, (int& oNegatives, KVRBoolean& oZero, int& oPositives),                      \
      (oNegatives, oZero, oPositives))                                                                       \
    M(HRESULT, GetFaceCount, (int& oCount), (oCount))                                                        \
    M(HRESULT, ListAllFaces, (KVRListValKVRISpecObject_var& oFaces), (oFaces))                               \
    M(HRESULT, ListSideFacesWithOffsets,                                                                     \
      (KVRListValKVRISpecObject_var& oNegatives, KVRIWFXGridFace_var& oZero,                                 \
       KVRListValKVRISpecObject_var& oPositives, KVRRawColldouble& oNegativeOffsets,                         \
       KVRRawColldouble& oPositiveOffsets),                                                                  \
      (oNegatives, oZero, oPositives, oNegativeOffsets, oPositiveOffsets))                                   \
    M(HRESULT, ListSideFaces,                                                                                \
      (KVRListValKVRISpecObject_var& oNegatives, KVRIWFXGridFace_var& oZero,                                 \
       KVRListValKVRISpecObject_var& oPositives),                                                            \
      (oNegatives, oZero, oPositives))                                                                       \
    M(HRESULT, ListFacesWithOffsets, (KVRListValKVRISpecObject_var& oFaces, KVRRawColldouble& oOffsets),     \
      (oFaces, oOffsets))                                                                                    \
    M(HRESULT, ListFaces, (KVRListValKVRISpecObject_var& oFaces), (oFaces))                                  \
    M(HRESULT, GetExtremeFaces,                                                                              \
      (KVRISpecObject_var& oNegative, KVRISpecObject_var& oPositive, double& oNegativeOffset,                \
       double& oPositiveOffset),                                                                             \
      (oNegative, oPositive, oNegativeOffset, oPositiveOffset))                                              \
    M(HRESULT, FindFaceAtOffset, (double iOffset, KVRISpecObject_var& oFace), (iOffset, oFace))              \
    M(HRESULT, InsertFaceAtOffset,                                                                           \
      (double iOffset, const KVRIWFXGridSubset_var& iSubset, KVRISpecObject_var& oFace),                     \
      (iOffset, iSubset, oFace))                                                                             \
    M(HRESULT, InsertFaceNextTo,                                                                             \
      (KVRBoolean iBeyond, KVRBoolean iPositive, double iStep, const KVRIWFXGridSubset_var& iSubset,         \
       KVRISpecObject_var& iNeighbour, KVRISpecObject_var iFace),                                            \
      (iBeyond, iPositive, iStep, iSubset, iNeighbour, iFace))                                               \
    M(HRESULT, AddOuterFace,                                                                                 \
      (double iMagnitude, const KVRIWFXGridSubset_var& iSubset, KVRBoolean iPositive,                        \
       KVRISpecObject_var& oFace),                                                                           \
      (iMagnitude, iSubset, iPositive, oFace))                                                               \
    M(HRESULT, GetExtremeShownFaces,                                                                         \
      (KVRISpecObject_var& oNegative, KVRISpecObject_var& oPositive, double& oNegativeOffset,                \
       double& oPositiveOffset),                                                                             \
      (oNegative, oPositive, oNegativeOffset, oPositiveOffset))                                              \
    M(HRESULT, SetFaceStep, (const KVRIWFXGridFace_var& iFace, double iMagnitude), (iFace, iMagnitude))      \
    M(HRESULT, MoveFaceToSubset, (KVRISpecObject_var iFace, KVRIWFXGridSubset_var iSubset), (iFace, iSubset)) \
    M(HRESULT, RemoveFace, (KVRISpecObject_var& ioFace), (ioFace))                                           \
    M(HRESULT, RemoveOuterFaces, (int iNegatives, int iPositives), (iNegatives, iPositives))                 \
    M(HRESULT, ClearFacesAndSteps, (), ())                                                                   \
    M(HRESULT, SetOffsets, (KVRRawColldouble iOffsets, KVRListValKVRUnicodeString iNames), (iOffsets, iNames))

#define KVRIWFXGridSetProtected_METHODS(M)                                                                   \
    M(HRESULT, SetTopologicalOrientationMode, (const int& iMode), (iMode))                                   \
    M(HRESULT, GetTopologicalOrientationMode, (int& oMode), (oMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXGridFace, KVRBaseUnknown, KVRIWFXGridFace_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXGridFaceProtected, KVRBaseUnknown, KVRIWFXGridFaceProtected_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXGridSubset, KVRBaseUnknown, KVRIWFXGridSubset_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXGridSet, KVRBaseUnknown, KVRIWFXGridSet_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXGridSetProtected, KVRBaseUnknown, KVRIWFXGridSetProtected_METHODS)
