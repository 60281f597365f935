// The six transformations' multi-selection access, reached through the dictionary: the element to
// transform as the one input, the other inputs by mode, the part reported to a container, and the
// consistency of a container's operations by version and kind.

#include "KVRIWFXAffinity.h"
#include "KVRIWFXAxisToAxis.h"
#include "KVRIWFXDirection.h"
#include "KVRIWFXMultiSel.h"
#include "KVRIWFXMultiSelAccess.h"
#include "KVRIWFXRotate.h"
#include "KVRIWFXScaling.h"
#include "KVRIWFXSymmetry.h"
#include "KVRIWFXTranslate.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestMultiSel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Features = std::vector<KVRISpecObject_var>;

// Exercises the multi-selection access of the transformation kinds listed here: writing and
// reading the element to transform by index, listing the other inputs, reporting parts, and
// comparing the operations of a container. The fixture owns one WFXMultiSel container, and
// features made through its operation helper become components of it, while features made directly
// stay outside. Most expectations sit in tables whose rows build their features in lambdas, so
// each feature is made in the running case. The container is shared by the rows of the consistency
// table, which is why it is emptied and given its version before a row builds anything.
constexpr const char* kKinds[] = {"WFXTranslate", "WFXRotate",   "WFXSymmetry",
                                  "WFXScaling",   "WFXAffinity", "WFXAxisToAxis"};

// Turns the list into a vector so that one EXPECT_EQ compares the count, the order and the handles
// together.
Features ToVector(const KVRListValKVRISpecObject_var& list) { return Features(list.begin(), list.end()); }

// The container handle is a member, so it is made after the base SetUp and dropped before the base
// TearDown; operations become its children only through Operation.
class TransfoMultiSelTest : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        container_ms_ = Make("WFXMultiSel");
    }
    void TearDown() override
    {
        // Released while the base fixture is still up; the member's own destructor would run only
        // after TearDown.
        container_ms_ = nullptr;
        KVRModuleFixture::TearDown();
    }
    // Adds the new feature under the container, so each call changes what a later Check on that
    // container compares. A test that wants a fresh set must remove the children first.
    KVRISpecObject_var Operation(const char* lateType)
    {
        KVRISpecObject_var op = Make(lateType);
        op->AddComponent("", container_ms_.get(), "");
        return op;
    }
    // Makes a new feature on each call. Two calls with 0, 0, 1 therefore give directions with
    // equal components but different handles, which is the difference the version 0 and version 1
    // rows rest on.
    KVRISpecObject_var Direction(double x, double y, double z)
    {
        KVRISpecObject_var direction = Make("WFXDirection");
        KVRIWFXDirection_var(direction)->SetComponents(x, y, z);
        return direction;
    }
    // Reads the stored attribute by name instead of through the feature's getter, so the expected
    // lists do not depend on the interface that defined the inputs.
    KVRIKpvParm_var Parameter(const KVRISpecObject_var& feature, const char* attr)
    {
        return KVRIKpvParm_var(KVRPlatformTest::Object(feature, attr));
    }
    // The check as called on `reference` with the container handle.
    std::pair<HRESULT, unsigned char> Check(const KVRISpecObject_var& reference, KVRISpecObject_var container)
    {
        // 7 is neither TRUE nor FALSE, so a check that leaves its output unwritten shows up in the
        // returned pair.
        unsigned char consistent = 7;
        const HRESULT hr =
            KVRIWFXMultiSelAccess_var(reference)->CheckMultiSelConsistency(container, consistent);
        return {hr, consistent};
    }
    KVRISpecObject_var container_ms_;
};

TEST_F(TransfoMultiSelTest, ElementToTransformIsTheOneInput)
{
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const KVRISpecObject_var op = Make(kind);
        const KVRIWFXMultiSelAccess_var access(op);
        ASSERT_TRUE(access);
        // Indexes 1, 0 and 3 reach the same "ToTransfor" attribute. Each pass offers a new point,
        // so a write that did nothing would be caught by the point left from the pass before.
        for (int index : {1, 0, 3}) {
            const auto e = Make("WFXPoint");
            EXPECT_EQ(access->SetMultiSelInput(e, index), S_OK) << index;
            EXPECT_TRUE(KVRPlatformTest::Object(op, "ToTransfor") == e) << index;
            KVRISpecObject_var read;
            EXPECT_EQ(access->GetMultiSelInput(read, index), S_OK);
            EXPECT_TRUE(read == e);
        }
        const auto kept = KVRPlatformTest::Object(op, "ToTransfor");
        // A fresh point is offered, so a stray write would make the attribute differ from the
        // handle kept just above.
        EXPECT_EQ(access->SetMultiSelInput(Make("WFXPoint"), 2), E_FAIL);
        EXPECT_TRUE(KVRPlatformTest::Object(op, "ToTransfor") == kept) << "index 2 writes nothing";
        // Loaded with a known handle first, because a getter that clears its output on failure
        // would go unnoticed with a null one.
        KVRISpecObject_var untouched = kept;
        EXPECT_EQ(access->GetMultiSelInput(untouched, 2), E_FAIL);
        EXPECT_TRUE(untouched == kept) << "the handle is not touched";
    }
}

// The same two lists go through three calls without being emptied, which shows both that parts are
// appended and that a refused call adds nothing. The operation is not a component of the
// container; the container is only the argument.
TEST_F(TransfoMultiSelTest, PartsReportedToAContainerOnly)
{
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const KVRISpecObject_var op = Make(kind);
        const KVRIWFXMultiSelAccess_var access(op);
        KVRListValKVRISpecObject_var p1, p2;
        EXPECT_EQ(access->GetMultiSelParts(container_ms_, p1, p2), S_OK);
        EXPECT_EQ(ToVector(p1), (Features{nullptr})) << "no element: a null part";
        const auto e = Make("WFXPoint");
        access->SetMultiSelInput(e, 1);
        EXPECT_EQ(access->GetMultiSelParts(container_ms_, p1, p2), S_OK);
        // The null comes from the first call, made before an element was set, and e from the
        // second. The method adds one entry a call to the first list and none to the second.
        EXPECT_EQ(ToVector(p1), (Features{nullptr, e}));
        EXPECT_EQ(p2.Size(), 0);
        KVRISpecObject_var notContainer = Make("WFXPoint");
        EXPECT_EQ(access->GetMultiSelParts(notContainer, p1, p2), E_FAIL);
        EXPECT_EQ(p1.Size(), 2) << "nothing appended";
    }
    // Without the feature interface every method refuses.
    const auto op = Make("WFXTranslate");
    const KVRIWFXMultiSelAccess_var access(op);
    // The access handle is taken before the fault is set, so what fails is the lookup of the
    // translation interface made inside the methods, not the query for the access itself.
    KVRPlatformTest::SetQueryFault(op, IID_KVRIWFXTranslate, kvr::QueryFault::Null);
    KVRListValKVRISpecObject_var inputs, p1, p2;
    // Starts as TRUE so that the FALSE expected below proves the failing check still writes its
    // output.
    unsigned char consistent = TRUE;
    EXPECT_EQ(access->SetMultiSelInput(op, 1), E_FAIL);
    EXPECT_EQ(access->GetInputs(inputs), E_FAIL);
    EXPECT_EQ(access->GetMultiSelParts(container_ms_, p1, p2), E_FAIL);
    EXPECT_EQ(access->CheckMultiSelConsistency(container_ms_, consistent), E_FAIL);
    EXPECT_EQ(consistent, FALSE);
}

// Each row sets up one mode, then compares the inputs listed with the inputs that mode uses, in
// order. A planted mode outside the known ones is still answered with S_OK and adds nothing.
TEST_F(TransfoMultiSelTest, OtherInputsByMode)
{
    const auto p1 = Make("WFXPoint"), p2 = Make("WFXPoint"), p3 = Make("WFXPoint"), axis = Make("WFXLine");
    const auto direction = Make("WFXDirection"), plane = Make("WFXPlane"), frame = Make("WFXPoint");
    struct Case {
        const char* what;
        const char* kind;
        std::function<void(const KVRISpecObject_var&)> define;
        // A function and not a ready list, because parameters such as "Distance" or "Angle" exist
        // only after define has set their values; it must be called after define.
        std::function<Features(const KVRISpecObject_var&)> expected;
    };
    const Case cases[] = {
        {"translate mode 0", "WFXTranslate",
         [&](const auto& f) {
             KVRIWFXTranslate_var t(f);
             t->SetType(0);
             t->SetDirection(KVRIWFXDirection_var(direction));
             t->SetDistanceValue(10);
         },
         [&](const auto& f) {
             return Features{direction, KVRISpecObject_var(Parameter(f, "Distance"))};
         }},
        {"translate mode 1", "WFXTranslate",
         [&](const auto& f) {
             KVRIWFXTranslate_var t(f);
             t->SetType(1);
             t->SetFirstPoint(p1);
             t->SetSecondPoint(p2);
         },
         [&](const auto&) {
             return Features{p1, p2};
         }},
        {"translate mode 2 without axis", "WFXTranslate",
         [&](const auto& f) {
             KVRIWFXTranslate_var t(f);
             t->SetType(2);
             t->SetCoordXValue(1);
             t->SetCoordYValue(2);
             t->SetCoordZValue(3);
         },
         [&](const auto& f) {
             // The reference axis is never set in this row, and the list holds the three
             // coordinates alone: the unset axis is left out, not reported as a null entry.
             return Features{KVRISpecObject_var(Parameter(f, "CoordX")),
                             KVRISpecObject_var(Parameter(f, "CoordY")),
                             KVRISpecObject_var(Parameter(f, "CoordZ"))};
         }},
        {"translate mode 7", "WFXTranslate",
         [&](const auto& f) { KVRPlatformTest::PlantInteger(f, "Type", 7); },
         [&](const auto&) { return Features{}; }},
        {"rotation set 0", "WFXRotate",
         [&](const auto& f) {
             KVRIWFXRotate_var r(f);
             r->SetRotationType(0);
             r->SetAxis(axis);
             r->SetAngleValue(30);
         },
         [&](const auto& f) {
             return Features{axis, KVRISpecObject_var(Parameter(f, "Angle"))};
         }},
        {"rotation set 1 lists no angle", "WFXRotate",
         [&](const auto& f) {
             KVRIWFXRotate_var r(f);
             // The angle is valued before the type changes to 1, so the feature does hold an
             // "Angle" parameter and its absence from the list is due to the type.
             r->SetAngleValue(30);
             r->SetRotationType(1);
             r->SetAxis(axis);
             r->SetElement1(p1);
             r->SetElement2(p2);
         },
         [&](const auto&) {
             return Features{axis, p1, p2};
         }},
        {"rotation set 2", "WFXRotate",
         [&](const auto& f) {
             KVRIWFXRotate_var r(f);
             r->SetRotationType(2);
             r->SetPoint1(p1);
             r->SetPoint2(p2);
             r->SetPoint3(p3);
         },
         [&](const auto&) {
             return Features{p1, p2, p3};
         }},
        {"symmetry", "WFXSymmetry", [&](const auto& f) { KVRIWFXSymmetry_var(f)->SetReference(plane); },
         [&](const auto&) { return Features{plane}; }},
        {"scaling", "WFXScaling",
         [&](const auto& f) {
             KVRIWFXScaling_var s(f);
             s->SetReference(p1);
             s->SetRatioValue(2);
         },
         [&](const auto& f) {
             return Features{p1, KVRISpecObject_var(Parameter(f, "Ratio"))};
         }},
        {"affinity", "WFXAffinity",
         [&](const auto& f) {
             KVRIWFXAffinity_var a(f);
             a->SetAxisOrigin(p1);
             a->SetAxisPlane(plane);
             a->SetAxisFirstDirection(axis);
             a->SetRatioValues(1, 2, 3);
         },
         [&](const auto& f) {
             // The three ratios are fetched from the feature after define and must follow the
             // origin, plane and first direction in x, y, z order, six inputs in all.
             KVRIKpvParm_var x, y, z;
             KVRIWFXAffinity_var(f)->GetRatios(x, y, z);
             return Features{
                 p1, plane, axis, KVRISpecObject_var(x), KVRISpecObject_var(y), KVRISpecObject_var(z)};
         }},
        {"axis to axis", "WFXAxisToAxis",
         [&](const auto& f) {
             KVRIWFXAxisToAxis_var a(f);
             a->SetAxisOrigin(frame);
             a->SetAxis(p3);
         },
         [&](const auto&) {
             return Features{frame, p3};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto op = Make(c.kind);
        c.define(op);
        KVRListValKVRISpecObject_var inputs;
        inputs.Append(p3); // appended to, not emptied
        EXPECT_EQ(KVRIWFXMultiSelAccess_var(op)->GetInputs(inputs), S_OK);
        // The expected list opens with the p3 already in the list. In the axis to axis row it is
        // {p3, frame, p3}, so an input equal to an entry already present must be appended again,
        // not dropped as a duplicate.
        Features expected{p3};
        for (const auto& f : c.expected(op))
            expected.push_back(f);
        EXPECT_EQ(ToVector(inputs), expected);
    }
}

// A feature interface every method of which fails: a feature whose reads cannot be had.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define WFX_FAILING_METHOD(Ret, Name, Params, Args)                                                          \
    Ret Name Params override { return E_FAIL; }
// Defines a class that overrides each method in the interface's method list with a stub returning
// E_FAIL, so the stubs follow the interface when the list changes. FindOwnInterface answers for
// that interface and the base unknown only, and null for other identifiers.
#define WFX_FAILING_FACET(Class, Interface)                                                                  \
    class Class final : public Interface {                                                                   \
    public:                                                                                                  \
        Class() { SetLiveCategory(KVRLiveCategory::Facet); }                                                 \
        Interface##_METHODS(WFX_FAILING_METHOD) protected                                                    \
            : KVRBaseUnknown* FindOwnInterface(const IID& iid) override                                      \
        {                                                                                                    \
            return iid == IID_##Interface || iid == IID_KVRBaseUnknown ? this : nullptr;                     \
        }                                                                                                    \
    };
// The second argument is pasted into the names of the method list and the identifier, so it must
// be the bare interface name. No semicolon follows because the macro already ends the class with
// one.
WFX_FAILING_FACET(FailingAffinity, KVRIWFXAffinity)
WFX_FAILING_FACET(FailingTranslate, KVRIWFXTranslate)
#pragma GCC diagnostic pop

TEST_F(TransfoMultiSelTest, ConsistencyByVersionAndKind)
{
    // Made outside the container, so the removal of its children between rows does not touch them,
    // and two operations can share the very same handles.
    const auto axisA = Make("WFXLine"), axisB = Make("WFXLine");
    struct Case {
        const char* what;
        int version;
        // Builds the container's operations; the first is the reference.
        std::function<Features()> build;
        // Both outcomes are compared for every row, so a failing check must also give the stated
        // consistency value.
        HRESULT result;
        unsigned char consistent;
    };
    // Sets the mode first and lets define fill in only what the row needs. Inputs it leaves out
    // stay unset on both operations, so they are not what makes a row inconsistent.
    const auto translation = [&](int mode, std::function<void(KVRIWFXTranslate_var&)> define) {
        const auto op = Operation("WFXTranslate");
        KVRIWFXTranslate_var t(op);
        t->SetType(mode);
        define(t);
        return op;
    };
    // Each translation gets its own distance from a plain number, so two calls with 10.0 agree by
    // value and not by sharing one parameter.
    const auto byDirection = [&](const KVRISpecObject_var& direction, double distance) {
        return translation(0, [&](auto& t) {
            t->SetDirection(KVRIWFXDirection_var(direction));
            t->SetDistanceValue(distance);
        });
    };
    // Sets the main reference of the three kinds named here: the plane, the centre or the axis. A
    // kind not tested for would come back as an operation with nothing set.
    const auto withReference = [&](const char* kind, const KVRISpecObject_var& reference) {
        const auto op = Operation(kind);
        if (std::string(kind) == "WFXSymmetry") KVRIWFXSymmetry_var(op)->SetReference(reference);
        if (std::string(kind) == "WFXScaling") KVRIWFXScaling_var(op)->SetReference(reference);
        if (std::string(kind) == "WFXRotate") KVRIWFXRotate_var(op)->SetAxis(reference);
        return op;
    };
    const auto axes = [&](const KVRISpecObject_var& from, const KVRISpecObject_var& to) {
        const auto op = Operation("WFXAxisToAxis");
        KVRIWFXAxisToAxis_var(op)->SetAxisOrigin(from);
        KVRIWFXAxisToAxis_var(op)->SetAxis(to);
        return op;
    };
    // Each call makes a separate selection, and the token tells which element it selects: two
    // calls with 1 give different handles on the same element, 1 and 2 different elements.
    const auto brep = [&](int token) { return KVRPlatformTest::MakeBRepSelection(container_, token); };
    const Case cases[] = {
        {"same direction, equal distances", 0,
         [&] {
             // One direction feature serves both operations, so the distances alone decide the
             // outcome.
             const auto d = Direction(0, 0, 1);
             return Features{byDirection(d, 10.0), byDirection(d, 10.0)};
         },
         S_OK, TRUE},
        {"distances 10 and 10.000001", 0,
         [&] {
             // The gap is 0.000001 and must already count as a difference, so a looser tolerance
             // in the comparison would break this row.
             const auto d = Direction(0, 0, 1);
             return Features{byDirection(d, 10.0), byDirection(d, 10.000001)};
         },
         S_OK, FALSE},
        {"distinct directions by equal components, version 0", 0,
         [&] {
             return Features{byDirection(Direction(0, 0, 1), 5), byDirection(Direction(0, 0, 1), 5)};
         },
         S_OK, TRUE},
        {"distinct directions by equal components, version 1", 1,
         [&] {
             // The same build as the row before; only the container's version differs. Equal
             // components are enough in version 0, but not in version 1.
             return Features{byDirection(Direction(0, 0, 1), 5), byDirection(Direction(0, 0, 1), 5)};
         },
         S_OK, FALSE},
        {"mode 1 and mode 2", 0,
         [&] {
             // Nothing is set by the empty lambdas, so the difference of mode is all there is to
             // find.
             return Features{translation(1, [](auto&) {}), translation(2, [](auto&) {})};
         },
         S_OK, FALSE},
        {"points: a grid point accepted in version 0", 0,
         [&] {
             // The second point is left unset on both sides. The first points are different
             // features of different kinds, yet version 0 takes them as consistent.
             const auto p = Make("WFXPoint"), grid = Make("WFXGridPoint");
             return Features{translation(1, [&](auto& t) { t->SetFirstPoint(p); }),
                             translation(1, [&](auto& t) { t->SetFirstPoint(grid); })};
         },
         S_OK, TRUE},
        {"points: the grid point refused in version 1", 1,
         [&] {
             const auto p = Make("WFXPoint"), grid = Make("WFXGridPoint");
             return Features{translation(1, [&](auto& t) { t->SetFirstPoint(p); }),
                             translation(1, [&](auto& t) { t->SetFirstPoint(grid); })};
         },
         S_OK, FALSE},
        {"symmetry about a grid plane, version 0", 0,
         [&] {
             // Planes get the same leniency: an ordinary plane and a grid plane are accepted
             // together although they are two features.
             return Features{withReference("WFXSymmetry", Make("WFXPlane")),
                             withReference("WFXSymmetry", Make("WFXGridPlane"))};
         },
         S_OK, TRUE},
        {"symmetry about a B-rep selection of the same element", 0,
         [&] {
             // The handles differ but the selected element is the same, so the match must come
             // from looking through the selection.
             return Features{withReference("WFXSymmetry", brep(1)), withReference("WFXSymmetry", brep(1))};
         },
         S_OK, TRUE},
        {"symmetry about a B-rep selection of another element", 0,
         [&] {
             return Features{withReference("WFXSymmetry", brep(1)), withReference("WFXSymmetry", brep(2))};
         },
         S_OK, FALSE},
        {"rotation about B-rep selections, version 1", 1,
         [&] {
             // Version 1 still looks through selections for a rotation axis; the scaling row after
             // it, with the same pair of tokens, must be refused.
             return Features{withReference("WFXRotate", brep(1)), withReference("WFXRotate", brep(1))};
         },
         S_OK, TRUE},
        {"scaling about B-rep selections, version 1: handles only", 1,
         [&] {
             return Features{withReference("WFXScaling", brep(1)), withReference("WFXScaling", brep(1))};
         },
         S_OK, FALSE},
        {"axis to axis, same axes, version 0", 0,
         [&] {
             return Features{axes(axisA, axisB), axes(axisA, axisB)};
         },
         S_OK, TRUE},
        {"axis to axis, same axes, version 1", 1,
         [&] {
             return Features{axes(axisA, axisB), axes(axisA, axisB)};
         },
         S_OK, TRUE},
        {"axis to axis, an equal but distinct axis", 0,
         [&] {
             // The last line is a fresh feature made just like axisB. Even version 0 wants the
             // same handle here, unlike the directions compared by components above.
             return Features{axes(axisA, axisB), axes(axisA, Make("WFXLine"))};
         },
         S_OK, FALSE},
        {"a translation then a rotation", 1,
         [&] {
             // The rotation is given no inputs because the difference of kind should settle the
             // result before inputs matter.
             return Features{byDirection(Direction(1, 0, 0), 1), Operation("WFXRotate")};
         },
         S_OK, FALSE},
        {"an affinity whose reads fail", 0,
         [&] {
             // Only the reference gets the failing interface; the second affinity is an ordinary
             // one, so the error can come only from reading the reference.
             const auto op = Operation("WFXAffinity");
             KVRPlatformTest::AttachFacet(op, IID_KVRIWFXAffinity,
                                          KVRBaseUnknown_var::Adopt(new FailingAffinity()));
             return Features{op, Operation("WFXAffinity")};
         },
         E_FAIL, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Operations left by the row before would be compared too, so they are removed before the
        // next row builds its own.
        for (const auto& child : KVRPlatformTest::Children(container_ms_))
            KVRPlatformTest::Remove(child);
        KVRIWFXMultiSel_var(container_ms_)->SetMultiSelVersion(c.version);
        // Building is what fills the container, so it comes after the clearing and the version
        // change. The first operation is both the reference and one of the container's components.
        const Features ops = c.build();
        EXPECT_EQ(Check(ops[0], container_ms_), std::pair(c.result, c.consistent));
    }
}

TEST_F(TransfoMultiSelTest, ConsistencyOutsideAContainerAndUnreadableDirections)
{
    const auto reference = Operation("WFXTranslate");
    // The handle is not kept, since the rotation matters only as a second component of the
    // container.
    Operation("WFXRotate");
    KVRISpecObject_var notContainer = Make("WFXPoint");
    EXPECT_EQ(Check(reference, notContainer), std::pair(S_OK, static_cast<unsigned char>(TRUE)))
        << "no container: no operation to compare";
    EXPECT_EQ(Check(reference, container_ms_), std::pair(S_OK, static_cast<unsigned char>(TRUE)))
        << "version 0 counts the translations only";
    // The operations are the same as in the check just above; the version alone turns the result
    // from TRUE to FALSE.
    KVRIWFXMultiSel_var(container_ms_)->SetMultiSelVersion(1);
    EXPECT_EQ(Check(reference, container_ms_), std::pair(S_OK, static_cast<unsigned char>(FALSE)))
        << "version 1 counts the rotation, another kind";

    // A direction that cannot be read ends the check, on the reference or on an operation compared.
    for (const auto& child : KVRPlatformTest::Children(container_ms_))
        KVRPlatformTest::Remove(child);
    // Both are left with nothing set, and the container is still in version 1 from the step above.
    const auto first = Operation("WFXTranslate"), unreadable = Operation("WFXTranslate");
    // Attached after the feature is made and added to the container, so only the reads done by the
    // checks below meet the failing interface.
    KVRPlatformTest::AttachFacet(unreadable, IID_KVRIWFXTranslate,
                                 KVRBaseUnknown_var::Adopt(new FailingTranslate()));
    EXPECT_EQ(Check(first, container_ms_), std::pair(E_FAIL, static_cast<unsigned char>(FALSE)));
    EXPECT_EQ(Check(unreadable, container_ms_), std::pair(E_FAIL, static_cast<unsigned char>(FALSE)));
}

} // namespace
