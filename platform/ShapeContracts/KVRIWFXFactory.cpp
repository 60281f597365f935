/*
 * Makes features, type objects, sub-features, literal parameters and ranges for a container
 * through two factories registered as container services. A creator first journals its call, then
 * gives back an empty handle if an input, the container or the creator's on/off switch forbids the
 * work, and only then creates the feature and writes its attributes. The two factories share the
 * FactoryService base, which holds the container, the switched-off creator names and the creation
 * hook. The free functions at the end find a factory through its container and change that state,
 * so a change affects later calls on that container alone.
 */
#include "KVRIWFXFactory.h"

#include "KVRFacet.h"
#include "KVRIParmRange.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRLiteral.h"
#include "KVRMathConstants.h"
#include "KVRMetaClass.h"

#include <array>
#include <charconv>
#include <map>

KVR_DEFINE_INTERFACE(KVRIWFXFactory, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXPrivateFactory, KVRBaseUnknown)

namespace kvr {

// Names are compared as plain text with the creator string each method passes to MakesNone, and no
// check is made that such a creator exists. Switching the same name on twice stores it once, and
// switching off a name that is not stored does nothing.
void FactoryService::SetMakesNone(const std::string& creator, bool on)
{
    if (on)
        noneCreators_.insert(creator);
    else
        noneCreators_.erase(creator);
}

// The factory arrives as an untyped address, so callers first cast to the interface they are
// journaled under; another base of the same object could have a different address. JournalEdits()
// is not tested here: callers with arguments test it themselves before they spend time turning
// them into text.
void FactoryService::JournalCreation(const void* factory, const std::string& service,
                                     std::vector<std::string> args) const
{
    JournalRecord({service, factory, false, std::move(args)});
}

std::string JournalNumber(double value)
{
    // The shortest decimal text that reads back as the same double needs at most 24 characters, so
    // 32 cannot overflow and the error code needs no test. No terminator is written, hence the
    // length taken from the end pointer. The text does not depend on the locale: 10.0 gives "10"
    // and 0.1 gives "0.1".
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

namespace {

// Journal text for a feature argument: its name, "null" for none.
std::string JournalName(const KVRBaseUnknown* object)
{
    // The handle type takes a non-const pointer, which is the only reason for the cast; the object
    // is just asked for its name. A non-null object whose handle comes out empty is journaled as
    // "null" too.
    const KVRISpecObject_var feature(const_cast<KVRBaseUnknown*>(object));
    return feature ? feature->GetFeatureName().str() : std::string("null");
}

// Writes one catalog attribute of a feature the factory just made.
void Store(SpecFeature& feature, const char* attribute, Value value)
{
    // The key is built from the feature's own late type as well as the attribute name, so the same
    // helper serves "Element" on a line and "Element" on a direction without mixing up their keys.
    feature.Write(CatalogKey(feature.LateType().c_str(), attribute), std::move(value), 0);
}

// Circle type objects by kind code; the explicit circle (30) lies outside the run.
constexpr std::array<const char*, 9> kCircleTypeObjects = {
    "WFXCircleCtrRad",     "WFXCircleCtrPt",         "WFXCircle2PointsRad",
    "WFXCircle3Points",    "WFXCircleBitangentRad",  "WFXCircleBitangentPt",
    "WFXCircleTritangent", "WFXCircleCenterTangent", "WFXCircleCenterAxis"};
constexpr int kExplicitCircle = 30;

// The kind is the index into the table, so the order of its entries is part of the contract and
// inserting one in the middle would shift the later codes. Kind 0 gives "WFXCircleCtrRad", 8 gives
// "WFXCircleCenterAxis", 30 is caught before the range test, and 9 or -1 gives null, which the
// caller turns into an empty handle.
const char* CircleTypeObjectLateType(int kind)
{
    if (kind == kExplicitCircle) return "WFXCircleExplicit";
    if (kind < 0 || kind >= static_cast<int>(kCircleTypeObjects.size())) return nullptr;
    return kCircleTypeObjects[static_cast<std::size_t>(kind)];
}

// Makes the features callers ask for by purpose and fills in their attributes. The axis line and
// the centre point need a circle and go through Make; the others accept or refuse missing inputs
// one by one. Those others also pass through Made, which runs the creation hook, while the two
// circle companions return without running it.
class PublicFactory final : public KVRIWFXFactory, public FactoryService {
public:
    explicit PublicFactory(Container* c)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

    KVRISpecObject_var CreateAxisLine(const KVRISpecObject_var& circle, int kind,
                                      const KVRIWFXDirection_var& direction) override
    {
        if (JournalEdits())
            Journal("CreateAxisLine",
                    {JournalName(circle.get()), std::to_string(kind), JournalName(direction.get())});
        // Make gives nothing without a circle, so Element below is written with a valid handle.
        // The direction is optional, and without one its attribute stays unwritten rather than
        // holding an empty reference.
        SpecFeature_var line = Make("CreateAxisLine", circle, "WFXAxisLine");
        if (!line) return {};
        Store(*line, "Element", circle);
        Store(*line, "Type", static_cast<long long>(kind));
        if (direction) Store(*line, "Direction", KVRISpecObject_var(direction));
        return KVRISpecObject_var(line.get());
    }

    KVRISpecObject_var CreatePointCenter(const KVRISpecObject_var& circle) override
    {
        if (JournalEdits()) Journal("CreatePointCenter", {JournalName(circle.get())});
        SpecFeature_var point = Make("CreatePointCenter", circle, "WFXPoint");
        if (!point) return {};
        // The point is described by a second feature that holds the curve. It is filled before the
        // point refers to it, so the point never leads to a type object without its curve. Only
        // the point is marked as a companion.
        SpecFeature_var center = container->CreateFeature("WFXPointCenter");
        if (!center) {
            container->Remove(point.get()); // no half-made point is left behind
            return {};
        }
        Store(*center, "Curve", circle);
        Store(*point, "TypeObject", KVRISpecObject_var(center.get()));
        return KVRISpecObject_var(point.get());
    }

    KVRISpecObject_var CreateCurvePar(const KVRISpecObject_var& reference, const KVRISpecObject_var& support,
                                      const KVRIKpvParm_var& length1, KVRBoolean orientation, int type,
                                      KVRBoolean geodesic, int mode) override
    {
        if (JournalEdits())
            Journal("CreateCurvePar", {JournalName(reference.get()), JournalName(support.get()),
                                       JournalName(length1.get()), std::to_string(orientation),
                                       std::to_string(type), std::to_string(geodesic), std::to_string(mode)});
        if (!container || MakesNone("CreateCurvePar")) return {};
        SpecFeature_var curve = container->CreateFeature("WFXCurvePar");
        if (!curve) return {};
        // Set before the attributes are written and before the hook runs, so that both already see
        // the feature as a companion.
        curve->factoryCompanion = true;
        // Null inputs are accepted, and each leaves its attribute unwritten; the curve is made all
        // the same.
        if (reference) Store(*curve, "Offset", reference);
        if (support) Store(*curve, "Support", support);
        if (length1) Store(*curve, "Length1", KVRISpecObject_var(length1));
        // The flags are reduced to 0 or 1 for storage while the journal keeps the caller's number:
        // an orientation of 5 is journaled as 5 and stored as 1. The type is stored as given,
        // without a range check.
        Store(*curve, "Orientation", static_cast<long long>(orientation != 0));
        Store(*curve, "Type", static_cast<long long>(type));
        Store(*curve, "Geodesic", static_cast<long long>(geodesic != 0));
        return Made(curve);
    }
    KVRISpecObject_var CreateExtractSolide(const KVRISpecObject_var& input, int code) override
    {
        if (JournalEdits()) Journal("CreateExtractSolide", {JournalName(input.get()), std::to_string(code)});
        // Unlike CreateCurvePar, this creator refuses a null input. The call has been journaled by
        // then, so the journal also shows requests that made nothing.
        if (!container || !input || MakesNone("CreateExtractSolide")) return {};
        return Made(container->CreateFeature("WFXExtract"));
    }
    KVRISpecObject_var CreateBoundary(const KVRISpecObject_var& surface, const KVRISpecObject_var& from,
                                      int code, const KVRISpecObject_var& to,
                                      const KVRISpecObject_var& support, int flag1, int flag2) override
    {
        if (JournalEdits())
            Journal("CreateBoundary",
                    {JournalName(surface.get()), JournalName(from.get()), std::to_string(code),
                     JournalName(to.get()), JournalName(support.get()), std::to_string(flag1),
                     std::to_string(flag2)});
        if (!container || !surface || MakesNone("CreateBoundary")) return {};
        return Made(container->CreateFeature("WFXBoundary"));
    }
    KVRIWFXSplit_var CreateSplit(const KVRISpecObject_var& toCut, const KVRISpecObject_var& cutting,
                                 int orientation) override
    {
        if (JournalEdits())
            Journal("CreateSplit",
                    {JournalName(toCut.get()), JournalName(cutting.get()), std::to_string(orientation)});
        SpecFeature_var split = MakeCompanion("CreateSplit", "WFXSplit");
        if (!split) return {};
        if (toCut) Store(*split, "ToCut", toCut);
        if (cutting) {
            Store(*split, "Cutting", cutting);
            // Only -1 is stored as 0; any other value becomes 1, so both 1 and 0 end up as 1. The
            // orientation is written only along with a cutting element, and a split made without
            // one has neither attribute.
            Store(*split, "Orientation", static_cast<long long>(orientation != -1));
        }
        return Answering<KVRIWFXSplit>(split);
    }
    KVRIWFXIntersect_var CreateIntersect(const KVRISpecObject_var& first, const KVRISpecObject_var& second,
                                         KVRBoolean flag, int mode) override
    {
        if (JournalEdits())
            Journal("CreateIntersect", {JournalName(first.get()), JournalName(second.get()),
                                        std::to_string(flag), std::to_string(mode)});
        SpecFeature_var intersection = MakeCompanion("CreateIntersect", "WFXIntersect");
        if (!intersection) return {};
        // Either operand may be null, in which case its attribute stays unwritten and the
        // intersection is still made.
        if (first) Store(*intersection, "ToIntersect1", first);
        if (second) Store(*intersection, "ToIntersect2", second);
        return Answering<KVRIWFXIntersect>(intersection);
    }
    KVRIWFXDirection_var CreateDirection(const KVRISpecObject_var& element) override
    {
        if (JournalEdits()) Journal("CreateDirection", {JournalName(element.get())});
        SpecFeature_var direction = MakeCompanion("CreateDirection", "WFXDirection");
        if (!direction) return {};
        // An element and components exclude each other, and ByComponents records which of them
        // applies. With no element the direction falls back to the components 1, 0, 0, so a new
        // direction has a definition in either case.
        if (element) {
            Store(*direction, "Element", element);
            Store(*direction, "ByComponents", 0LL);
        } else {
            for (const double component : {1.0, 0.0, 0.0})
                Store(*direction, "Components", component);
            Store(*direction, "ByComponents", 1LL);
        }
        return Answering<KVRIWFXDirection>(direction);
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        // Null means that the interface is not this object's own. Both accepted identifiers give
        // the same pointer, which keeps comparisons of object identity through KVRBaseUnknown
        // valid.
        return iid == IID_KVRIWFXFactory || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    // A feature of its own that the owner it is filed under captures.
    SpecFeature_var MakeCompanion(const char* creator, const char* lateType)
    {
        // The container is tested here for all callers, which is why CreatePointCenter may use it
        // unchecked once Make has returned a feature.
        if (!container || MakesNone(creator)) return {};
        SpecFeature_var feature = container->CreateFeature(lateType);
        if (feature) feature->factoryCompanion = true;
        return feature;
    }
    // The made feature as the interface its callers drive it through, asked of the dictionary; a
    // feature nothing answers it for is removed again rather than left behind unseen.
    template <class I> KVR_var<I> Answering(const SpecFeature_var& feature)
    {
        // Made runs the hook before the interface is asked for, so a hook can be handed a feature
        // that is removed again on the next line. A hook that keeps the handle has to allow for
        // that.
        KVR_var<I> answered(Made(feature));
        if (!answered) container->Remove(feature.get());
        return answered;
    }
    KVRISpecObject_var Made(const SpecFeature_var& feature) const
    {
        // Creators call this after their attribute writes, so the hook sees the finished feature.
        // An empty hook is skipped. If the container made nothing, the hook still runs, with an
        // empty handle, for creators that do not test the feature first.
        KVRISpecObject_var made(feature.get());
        if (onCreate) onCreate(made);
        return made;
    }

    void Journal(const char* creator, std::vector<std::string> args) const
    {
        JournalCreation(static_cast<const KVRIWFXFactory*>(this), std::string("KVRIWFXFactory::") + creator,
                        std::move(args));
    }

    // The feature a circle's companion creator makes: owned by whichever aggregating attribute of
    // the circle it is written to, as the circle's sub-features are.
    SpecFeature_var Make(const char* creator, const KVRISpecObject_var& circle, const char* lateType)
    {
        return circle ? MakeCompanion(creator, lateType) : SpecFeature_var();
    }
};

// Declared early because the range view needs its owner's name as a template argument, while the
// owner holds the view as a member and so needs that class complete.
class PrivateFactory;

// The private factory's parameter view: the ranges it hands out are recorded for tests.
class RangeFactory final : public KVRFacet<KVRIKpvParmFactory, PrivateFactory> {
public:
    using KVRFacet::KVRFacet;
    // Defined after PrivateFactory, since it calls into the owner and that class must be complete
    // by then.
    KVRIParmRange_var CreateRange() override;
};

// Makes the parts that features are built from: literals, type objects chosen by code, and bare
// sub-features. It also answers for the parameter factory interface through a member object, so
// one service covers both. None of its creators runs the creation hook.
class PrivateFactory final : public KVRIWFXPrivateFactory, public FactoryService {
public:
    // The view is bound to this object while it is still being constructed, so the view's
    // constructor must not call back into the factory.
    explicit PrivateFactory(Container* c) : rangeFactory_(*this)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

    // Fault switch: the factory stops answering KVRIKpvParmFactory.
    bool withoutRangeFactory = false;

    KVRIKpvParm_var CreateLengthLiteral(double value, const KVRUnicodeString& name) override
    {
        return Create("CreateLengthLiteral", Magnitude::Length, value, value, name);
    }
    KVRIKpvParm_var CreateCoordinateLiteral(double value, const KVRUnicodeString& name) override
    {
        return Create("CreateCoordinateLiteral", Magnitude::Coordinate, value, value, name);
    }
    KVRIKpvParm_var CreateAngleLiteral(double degrees, const KVRUnicodeString& name) override
    {
        return Create("CreateAngleLiteral", Magnitude::Angle, degrees, degrees, name);
    }
    KVRIKpvParm_var CreateAngleLiteralRadians(double radians, const KVRUnicodeString& name) override
    {
        // Angles are stored in degrees whichever creator made them, so the value is converted here
        // while the journal keeps the radians: half of pi is journaled as about 1.5708 and stored
        // as about 90.
        return Create("CreateAngleLiteralRadians", Magnitude::Angle, radians, radians * KVRRadianToDegree,
                      name);
    }
    KVRIKpvParm_var CreateRealLiteral(double value, const KVRUnicodeString& name) override
    {
        return Create("CreateRealLiteral", Magnitude::Real, value, value, name);
    }
    KVRISpecObject_var CreateCircleTypeObject(int kind) override
    {
        if (JournalEdits())
            JournalCreation(static_cast<const KVRIWFXPrivateFactory*>(this),
                            "KVRIWFXPrivateFactory::CreateCircleTypeObject", {std::to_string(kind)});
        const char* lateType = CircleTypeObjectLateType(kind);
        if (!container || !lateType || MakesNone("CreateCircleTypeObject")) return {};
        return KVRISpecObject_var(container->CreateFeature(lateType).get());
    }
    KVRISpecObject_var CreateSweepTypeObject(int code) override
    {
        static constexpr std::array<const char*, 4> kSweepTypeObjects = {"WFXSweepUnspec", "WFXSweepSegment",
                                                                         "WFXSweepCircle", "WFXSweepConic"};
        if (JournalEdits())
            JournalCreation(static_cast<const KVRIWFXPrivateFactory*>(this),
                            "KVRIWFXPrivateFactory::CreateSweepTypeObject", {std::to_string(code)});
        // The bound 3 is the last index of the table above and has to change with it. Codes 0 to 3
        // pick an entry directly; -1 or 4 makes nothing and never reaches the array.
        if (!container || code < 0 || code > 3 || MakesNone("CreateSweepTypeObject")) return {};
        return KVRISpecObject_var(
            container->CreateFeature(kSweepTypeObjects[static_cast<std::size_t>(code)]).get());
    }
    KVRISpecObject_var CreateSweepConicExtendedGuide() override
    {
        // The first string is both the journaled name and the name SetCreatorMakesNone switches,
        // so in this and the similar one-line creators it must stay equal to the method's name.
        return CreateSubFeature("CreateSweepConicExtendedGuide", "WFXSweepConicExtendedGuide");
    }
    KVRISpecObject_var CreateSweepPositioningInputs() override
    {
        return CreateSubFeature("CreateSweepPositioningInputs", "WFXSweepUnspecPosInputs");
    }
    KVRISpecObject_var CreateBodyMotionParameters1() override
    {
        return CreateSubFeature("CreateBodyMotionParameters1", "WFXBodyMotionParameters1");
    }
    KVRISpecObject_var CreateBodyMotionAxes() override
    {
        return CreateSubFeature("CreateBodyMotionAxes", "WFXBodyMotionAxes");
    }
    KVRISpecObject_var CreateBodyMotionCurve() override
    {
        return CreateSubFeature("CreateBodyMotionCurve", "WFXBodyMotionCurve");
    }
    KVRISpecObject_var CreateLineCornerPoint() override
    {
        return CreateSubFeature("CreateLineCornerPoint", "WFXLineCornerPoint");
    }
    KVRISpecObject_var CreateLoftSection() override
    {
        return CreateSubFeature("CreateLoftSection", "WFXLoftSection");
    }
    KVRISpecObject_var CreateLoftGuide() override
    {
        return CreateSubFeature("CreateLoftGuide", "WFXLoftGuide");
    }
    KVRISpecObject_var CreateCoupling() override { return CreateSubFeature("CreateCoupling", "WFXCoupling"); }
    KVRISpecObject_var CreateFillBoundary() override
    {
        return CreateSubFeature("CreateFillBoundary", "WFXFillBoundary");
    }
    KVRISpecObject_var CreateFillInnerBoundary() override
    {
        return CreateSubFeature("CreateFillInnerBoundary", "WFXFillInnerBoundary");
    }
    KVRISpecObject_var CreateFilletTypeObject(int code) override
    {
        if (JournalEdits())
            JournalCreation(static_cast<const KVRIWFXPrivateFactory*>(this),
                            "KVRIWFXPrivateFactory::CreateFilletTypeObject", {std::to_string(code)});
        // A map rather than a fixed array, because SetFilletTypeObjectLateType can add, replace
        // and remove codes at run time. It is searched with find, since indexing would insert an
        // empty entry for an unknown code.
        const auto lateType = filletTypeObjects.find(code);
        if (!container || lateType == filletTypeObjects.end() || MakesNone("CreateFilletTypeObject"))
            return {};
        return KVRISpecObject_var(container->CreateFeature(lateType->second.c_str()).get());
    }
    // The late types CreateFilletTypeObject makes, by code.
    std::map<int, std::string> filletTypeObjects{{1, "WFXFilletBiTangent"}, {2, "WFXFilletTriTangent"}};
    KVRISpecObject_var CreateTrimElement() override
    {
        return CreateSubFeature("CreateTrimElement", "WFXTrimElement");
    }
    KVRISpecObject_var CreateExtrapolationElement() override
    {
        return CreateSubFeature("CreateExtrapolationElement", "WFXExtrapolExtrapolationElements");
    }
    KVRISpecObject_var CreateGridFace() override { return CreateSubFeature("CreateGridFace", "WFXGridFace"); }
    KVRISpecObject_var CreateGridSubset() override
    {
        return CreateSubFeature("CreateGridSubset", "WFXGridSubset");
    }
    KVRISpecObject_var CreateCouplingPoint() override
    {
        return CreateSubFeature("CreateCouplingPoint", "WFXCouplingPoint");
    }
    KVRISpecObject_var CreateMultiExtractConstraint() override
    {
        return CreateSubFeature("CreateMultiExtractConstraint", "WFXMultiExtractConstraint");
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        // The view is a separate object inside the factory, so its address is returned instead of
        // this. The switch acts only on such requests; a view handed out earlier keeps working.
        if (iid == IID_KVRIKpvParmFactory) return withoutRangeFactory ? nullptr : &rangeFactory_;
        return iid == IID_KVRIWFXPrivateFactory || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    friend class RangeFactory;
    // Held by value, so the view lives exactly as long as the factory it reports to.
    RangeFactory rangeFactory_;

    // A sub-feature without arguments: owned by the aggregating attribute it is first written to.
    KVRISpecObject_var CreateSubFeature(const char* creator, const char* lateType)
    {
        // There are no arguments to turn into text, so the call goes out without the
        // JournalEdits() test that other creators make first.
        JournalCreation(static_cast<const KVRIWFXPrivateFactory*>(this),
                        std::string("KVRIWFXPrivateFactory::") + creator, {});
        if (!container || MakesNone(creator)) return {};
        return KVRISpecObject_var(container->CreateFeature(lateType).get());
    }

    // The journal keeps the argument as the caller gave it; the literal holds stored units.
    KVRIKpvParm_var Create(const char* creator, Magnitude magnitude, double given, double stored,
                           const KVRUnicodeString& name)
    {
        if (JournalEdits())
            JournalCreation(static_cast<const KVRIWFXPrivateFactory*>(this),
                            std::string("KVRIWFXPrivateFactory::") + creator,
                            {JournalNumber(given), name.str()});
        // Tested after journaling, so a refused literal still appears in the journal with its
        // value and name.
        if (!container || MakesNone(creator)) return {};
        return KVRIKpvParm_var(MakeLiteral(container, magnitude, stored, name.str()));
    }
};

KVRIParmRange_var RangeFactory::CreateRange()
{
    // The range is journaled under the parameter factory's name but with the owner's address, so
    // it is filed with the other calls of the private factory. No container is needed, hence no
    // test for one.
    owner_.JournalCreation(static_cast<const KVRIWFXPrivateFactory*>(&owner_),
                           "KVRIKpvParmFactory::CreateRange", {});
    if (owner_.MakesNone("CreateRange")) return {};
    return MakeParmRange();
}

KVRBaseUnknown* MakePublicFactory(Container* container) { return new PublicFactory(container); }
KVRBaseUnknown* MakePrivateFactory(Container* container) { return new PrivateFactory(container); }

// The comma expression runs both registrations while static objects are initialised and then
// yields true; the constant exists only for that effect. The order against other source files is
// not fixed, so the registry has to be usable that early.
const bool g_registered = (RegisterContainerService(IID_KVRIWFXFactory, &MakePublicFactory),
                           RegisterContainerService(IID_KVRIWFXPrivateFactory, &MakePrivateFactory), true);

// The container must not be null; callers test it first. A failed query and a success that returns
// no object both give null.
FactoryService* ServiceOf(Container* container, const IID& iid)
{
    void* out = nullptr;
    if (FAILED(container->QueryInterface(iid, &out)) || !out) return nullptr;
    const KVRBaseUnknown_var service = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
    // The container keeps its services alive, so the pointer outlives the handle.
    return dynamic_cast<FactoryService*>(service.get());
}

} // namespace

// Sets the hook on the public factory only. The new hook replaces the previous one, and an empty
// function turns the call off. False means there was no container or no such factory.
bool SetFactoryCreationHook(Container* container, std::function<void(const KVRISpecObject_var&)> hook)
{
    FactoryService* service = container ? ServiceOf(container, IID_KVRIWFXFactory) : nullptr;
    if (!service) return false;
    service->onCreate = std::move(hook);
    return true;
}

bool SetFilletTypeObjectLateType(Container* container, int code, const char* lateType)
{
    auto* factory =
        container ? dynamic_cast<PrivateFactory*>(ServiceOf(container, IID_KVRIWFXPrivateFactory)) : nullptr;
    if (!factory) return false;
    // A null late type removes the code, so CreateFilletTypeObject then makes nothing for it;
    // otherwise the entry is added or replaced. Passing 3 with a name adds a third code, and
    // passing 1 with null takes the first default away.
    if (lateType)
        factory->filletTypeObjects[code] = lateType;
    else
        factory->filletTypeObjects.erase(code);
    return true;
}

bool SetRangeFactoryOff(Container* container, bool on)
{
    auto* factory =
        container ? dynamic_cast<PrivateFactory*>(ServiceOf(container, IID_KVRIWFXPrivateFactory)) : nullptr;
    if (!factory) return false;
    // Affects this container's private factory only, and can be switched back with false.
    factory->withoutRangeFactory = on;
    return true;
}

bool SetCreatorMakesNone(Container* container, const std::string& creator, bool on)
{
    if (!container) return false;
    // The name goes to both factories, since the caller need not know which of them owns the
    // creator; the one without it just stores a name it never asks about. The result tells that at
    // least one factory was found, not that the creator exists.
    bool found = false;
    for (const IID& iid : {IID_KVRIWFXPrivateFactory, IID_KVRIWFXFactory}) {
        if (FactoryService* service = ServiceOf(container, iid)) {
            service->SetMakesNone(creator, on);
            found = true;
        }
    }
    return found;
}

bool CreatorMakesNone(Container* container, const std::string& creator)
{
    if (!container) return false;
    // One factory with the name switched off is enough for true. False covers a null container and
    // missing factories as well, so it does not prove that the creator can make anything.
    for (const IID& iid : {IID_KVRIWFXPrivateFactory, IID_KVRIWFXFactory})
        if (const FactoryService* service = ServiceOf(container, iid); service && service->MakesNone(creator))
            return true;
    return false;
}

} // namespace kvr
