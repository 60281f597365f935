#pragma once
// The container's feature factories: the public one and the private one (literals first; later
// subsystems add their creators to both).

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRIWFXIntersect.h"
#include "KVRIWFXSplit.h"
#include "KVRStoreObjects.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

KVR_INTERFACE_IID(KVRIWFXFactory)
KVR_INTERFACE_IID(KVRIWFXPrivateFactory)

// The public feature factory. Each subsystem adds the creators it calls; every creator gives null
// when it cannot make its feature.
class KVR_PLATFORM_API KVRIWFXFactory : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIWFXFactory)
public:
    // A "WFXAxisLine" on `circle`: its Element is the circle, its Type the axis kind code (1, 2, 3)
    // and its Direction the given direction, when there is one. Null for a null circle.
    virtual KVRISpecObject_var CreateAxisLine(const KVRISpecObject_var& circle, int kind,
                                              const KVRIWFXDirection_var& direction) = 0;
    // A "WFXPoint" whose TypeObject is a "WFXPointCenter" on `circle` (its Curve). Null for a null
    // circle.
    virtual KVRISpecObject_var CreatePointCenter(const KVRISpecObject_var& circle) = 0;
    // A "WFXCurvePar" following `reference` on `support` at `length1`: the non-null inputs are
    // stored in Offset, Support and Length1, the flags and the type in Orientation, Type and
    // Geodesic. Owned by whichever aggregating attribute it is first written to.
    virtual KVRISpecObject_var CreateCurvePar(const KVRISpecObject_var& reference,
                                              const KVRISpecObject_var& support,
                                              const KVRIKpvParm_var& length1, KVRBoolean orientation,
                                              int type, KVRBoolean geodesic, int mode) = 0;
    // A "WFXExtract" of `input`, a model feature of its own (not owned by any attribute). Null for
    // a null input.
    virtual KVRISpecObject_var CreateExtractSolide(const KVRISpecObject_var& input, int code) = 0;
    // A "WFXBoundary" of `surface`, a curve feature of its own. Null for a null surface.
    virtual KVRISpecObject_var CreateBoundary(const KVRISpecObject_var& surface,
                                              const KVRISpecObject_var& from, int code,
                                              const KVRISpecObject_var& to, const KVRISpecObject_var& support,
                                              int flag1, int flag2) = 0;
    // A "WFXSplit" cutting `toCut`; for a non-null `cutting`, its only cutting element, oriented
    // +1 unless `orientation` is -1. Handed back as the split's interface (null when nothing
    // answers it, the feature then removed again); owned by whichever aggregating attribute it is
    // first written to.
    virtual KVRIWFXSplit_var CreateSplit(const KVRISpecObject_var& toCut, const KVRISpecObject_var& cutting,
                                         int orientation) = 0;
    // A "WFXIntersect" of the two elements (each stored when not null), handed back as the
    // intersection's interface; owned like the split's. The flag and the mode are journaled only.
    virtual KVRIWFXIntersect_var CreateIntersect(const KVRISpecObject_var& first,
                                                 const KVRISpecObject_var& second, KVRBoolean flag,
                                                 int mode) = 0;
    // A "WFXDirection", handed back as the direction's interface and owned like the split's: given
    // by `element` when there is one, else by the components (1, 0, 0).
    virtual KVRIWFXDirection_var CreateDirection(const KVRISpecObject_var& element) = 0;
};
KVR_DECLARE_HANDLE(KVRIWFXFactory)

// The private factory. Literal values are in stored units (millimetres, degrees); every creator
// gives null when it cannot make its object. It also answers KVRIKpvParmFactory, whose ranges
// (CreateRange) are journaled and recorded.
class KVR_PLATFORM_API KVRIWFXPrivateFactory : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIWFXPrivateFactory)
public:
    virtual KVRIKpvParm_var CreateLengthLiteral(double value, const KVRUnicodeString& name) = 0;
    virtual KVRIKpvParm_var CreateCoordinateLiteral(double value, const KVRUnicodeString& name) = 0;
    virtual KVRIKpvParm_var CreateAngleLiteral(double degrees, const KVRUnicodeString& name) = 0;
    // Stores the angle in degrees like every angle literal.
    virtual KVRIKpvParm_var CreateAngleLiteralRadians(double radians, const KVRUnicodeString& name) = 0;
    virtual KVRIKpvParm_var CreateRealLiteral(double value, const KVRUnicodeString& name) = 0;
    // The type object of a circle kind: 0..8 in kind order ("WFXCircleCtrRad" ... "WFXCircleCenterAxis"),
    // 30 "WFXCircleExplicit"; null for any other code.
    virtual KVRISpecObject_var CreateCircleTypeObject(int kind) = 0;
    // The body motions of a tool path: "WFXBodyMotionParameters1", "WFXBodyMotionAxes",
    // "WFXBodyMotionCurve", each new and empty.
    virtual KVRISpecObject_var CreateBodyMotionParameters1() = 0;
    virtual KVRISpecObject_var CreateBodyMotionAxes() = 0;
    virtual KVRISpecObject_var CreateBodyMotionCurve() = 0;
    // A new, ownerless corner point of a polyline ("WFXLineCornerPoint"), without point or radius.
    virtual KVRISpecObject_var CreateLineCornerPoint() = 0;
    // The loft's sub-features, each new, empty and ownerless: a section component
    // ("WFXLoftSection"), a guide component ("WFXLoftGuide"), a coupling ("WFXCoupling") and a
    // coupling point placeholder ("WFXCouplingPoint").
    virtual KVRISpecObject_var CreateLoftSection() = 0;
    virtual KVRISpecObject_var CreateLoftGuide() = 0;
    virtual KVRISpecObject_var CreateCoupling() = 0;
    virtual KVRISpecObject_var CreateCouplingPoint() = 0;
    // The type object of a sweep kind: 0 "WFXSweepUnspec", 1 "WFXSweepSegment", 2 "WFXSweepCircle",
    // 3 "WFXSweepConic"; null for any other code. Returned by value, owned by whichever aggregating
    // attribute it is first written to.
    virtual KVRISpecObject_var CreateSweepTypeObject(int code) = 0;
    // A new, empty, ownerless extended guide of a conic sweep ("WFXSweepConicExtendedGuide").
    virtual KVRISpecObject_var CreateSweepConicExtendedGuide() = 0;
    // The explicit sweep's positioning inputs ("WFXSweepUnspecPosInputs"), new, empty and ownerless.
    virtual KVRISpecObject_var CreateSweepPositioningInputs() = 0;
    // The fill's sub-features, each new, empty and ownerless: a boundary with a support
    // ("WFXFillBoundary") and an inner contour ("WFXFillInnerBoundary").
    virtual KVRISpecObject_var CreateFillBoundary() = 0;
    virtual KVRISpecObject_var CreateFillInnerBoundary() = 0;
    // The type object of a fillet kind, new and ownerless, by the factory's table of codes (1
    // "WFXFilletBiTangent", 2 "WFXFilletTriTangent" until a test changes it); null for a code the
    // table lacks.
    virtual KVRISpecObject_var CreateFilletTypeObject(int code) = 0;
    // A multi-extract's constraint ("WFXMultiExtractConstraint"), new, empty and ownerless.
    virtual KVRISpecObject_var CreateMultiExtractConstraint() = 0;
    // A trim element of a trim's piece form ("WFXTrimElement"), new, empty and ownerless.
    virtual KVRISpecObject_var CreateTrimElement() = 0;
    // A new, empty, ownerless extrapolated boundary ("WFXExtrapolExtrapolationElements").
    virtual KVRISpecObject_var CreateExtrapolationElement() = 0;
    // A grid set's sub-features, each new, empty and ownerless: a face ("WFXGridFace") and a
    // subset ("WFXGridSubset").
    virtual KVRISpecObject_var CreateGridFace() = 0;
    virtual KVRISpecObject_var CreateGridSubset() = 0;
};
KVR_DECLARE_HANDLE(KVRIWFXPrivateFactory)

namespace kvr {

// What both factories share: the container they create in, the creators switched to "make none",
// and the journal entry every creation leaves.
class KVR_PLATFORM_API FactoryService : public ContainerBound {
public:
    bool MakesNone(const std::string& creator) const { return noneCreators_.contains(creator); }
    void SetMakesNone(const std::string& creator, bool on);
    // Journals "<interface>::<creator>" with the arguments, subject the factory.
    void JournalCreation(const void* factory, const std::string& service,
                         std::vector<std::string> args) const;
    // Called with each feature the factory made, before the caller sees it (tests attach facets or
    // arm fault switches on it). It belongs to the container: it must not hold its features.
    std::function<void(const KVRISpecObject_var&)> onCreate;

private:
    std::set<std::string> noneCreators_;
};

// Journal text for a double: the shortest form that reads back the same.
KVR_PLATFORM_API std::string JournalNumber(double value);

// Fault switch for tests: the creator of that name ("CreateLengthLiteral", ...) on the container's
// private or public factory makes none (null). False when neither factory is offered.
KVR_PLATFORM_API bool SetCreatorMakesNone(Container* container, const std::string& creator, bool on);
// Whether the creator of that name is switched to make none on either of the container's factories
// (for creations outside the factories that honour the same switch).
KVR_PLATFORM_API bool CreatorMakesNone(Container* container, const std::string& creator);
// Fault switch for tests: the container's private factory stops answering KVRIKpvParmFactory (its
// CreateRange making none is SetCreatorMakesNone's "CreateRange"). False without a private factory.
KVR_PLATFORM_API bool SetRangeFactoryOff(Container* container, bool on);
// Test hook: the private factory's fillet type object for `code` gets late type `lateType`; null
// takes the code out of the table. False without a private factory.
KVR_PLATFORM_API bool SetFilletTypeObjectLateType(Container* container, int code, const char* lateType);
// The hook the container's public factory calls on each feature it makes (empty: none). False when
// no public factory is offered.
KVR_PLATFORM_API bool SetFactoryCreationHook(Container* container,
                                             std::function<void(const KVRISpecObject_var&)> hook);

} // namespace kvr
