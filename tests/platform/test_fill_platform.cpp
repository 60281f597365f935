// What the fill relies on in the platform: its two sub-features from the private factory, and the
// pieces of its closure check (the factory's tolerances, topological data, a body made for one wire,
// the ends of a wire, and the scripted intersection and relimitation operators).

#include "KVRError.h"
#include "KVRIWFXFactory.h"
#include "KVRIZRMHybIntersect.h"
#include "KVRPlatformFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRStRelimitWiresOperator.h"
#include "KVRTopData.h"
#include "KVRZRMTopTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Outcome = kvr::IntersectionScript::Outcome;

// Shares one helper for bodies with a single straight wire. The tests follow the steps a fill
// needs, from sub-features and tolerances to wire ends, intersections and relimitation, and script
// the failures a caller has to expect at each.
class FillPlatformTest : public KVRPlatformFixture {
protected:
    KVRBody_var WireBody(const KVRMathPoint& a, const KVRMathPoint& b)
    {
        // The direction is b - a, so the edge from parameter 0 to 1 runs exactly from a to b: with
        // (0,0,0) and (1,2,0), parameter 1 gives (1,2,0).
        const KVRLine_var line = KVRPlatformTest::MakeLine(container_, a, b - a);
        return KVRPlatformTest::MakeBody(
            container_, {KVRPlatformTest::MakeWire({KVRPlatformTest::MakeEdge(line, 0.0, 1.0)})});
    }
};

TEST_F(FillPlatformTest, FillSubFeaturesAreNewOwnerlessAndJournaled)
{
    const KVRISpecObject_var fill = Make("WFXFill");
    const KVRIWFXPrivateFactory_var factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(fill);
    ASSERT_TRUE(factory);
    const struct {
        const char* creator;
        // A pointer to the creator method lets one loop body check both creators, with the name in
        // the same row used for the journal and for the switch.
        KVRISpecObject_var (KVRIWFXPrivateFactory::*create)();
        const char* lateType;
    } cases[] = {
        {"CreateFillBoundary", &KVRIWFXPrivateFactory::CreateFillBoundary, "WFXFillBoundary"},
        {"CreateFillInnerBoundary", &KVRIWFXPrivateFactory::CreateFillInnerBoundary, "WFXFillInnerBoundary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.creator);
        // The inner parentheses are required, because a call binds more tightly than the
        // member-pointer operator.
        const KVRISpecObject_var made = ((*factory).*c.create)();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetLateTypeName().str(), c.lateType);
        EXPECT_FALSE(KVRPlatformTest::Owner(made));
        EXPECT_EQ(KVRPlatformTest::JournalCount(std::string("KVRIWFXPrivateFactory::") + c.creator), 1);
        // Switched off after the journal check, so the count of 1 belongs to the successful
        // creation. The creator then returns an empty handle.
        ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), c.creator, true));
        EXPECT_FALSE(((*factory).*c.create)());
    }
}

TEST_F(FillPlatformTest, TheLengthToleranceStandsApartAndAnInvalidOneRaises)
{
    const KVRGeoFactory_var factory = KVRPlatformTest::GeoFactory(container_);
    // Two different values, 0.01 and 0.5, so that reading one tolerance in place of the other
    // would show.
    factory->SetModelResolution(0, 0.01);
    KVRPlatformTest::SetLengthTolerance(container_, 0.5);
    KVRTolerance tolerance = factory->GetToleranceSet();
    EXPECT_NO_THROW(tolerance.CheckValidity());
    EXPECT_EQ(tolerance.GetResolution(), 0.01);
    EXPECT_EQ(tolerance.GetLengthTolerance(), 0.5);
    KVRPlatformTest::SetToleranceInvalid(container_);
    // Fetched again after the factory's tolerances were made invalid. Getting the set does not
    // raise; CheckValidity does, so a caller has to ask for the check.
    tolerance = factory->GetToleranceSet();
    bool raised = false;
    try {
        tolerance.CheckValidity();
    } catch (const KVRError::ThrowSmartPtr& caught) {
        // Caught by hand because the kind of the error matters here, beyond the fact that
        // something was raised.
        raised = caught->IsAKindOf("KVRToleranceError");
    }
    EXPECT_TRUE(raised);
}

TEST_F(FillPlatformTest, ABodyForOneWireGivesItsEnds)
{
    const KVRBody_var source = WireBody({0, 0, 0}, {1, 2, 0});
    const KVRGeoFactory_var factory = KVRPlatformTest::GeoFactory(container_);
    // The source wire only tells which type of body to make. The new body starts with no domains,
    // so the wire has to be added before its ends can be asked for.
    const KVRBody_var body =
        KVRZRMTopTools::CreateBodyWithTheSameTypeOf(KVRTopology_var(source->GetDomainAt(1)), factory, 1);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->CountDomains(), 0);
    EXPECT_EQ(body->AddDomain(source->GetDomainAt(1), 3), S_OK);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRBody::AddDomain"), 1);
    KVRMathPoint start, end;
    EXPECT_EQ(KVRPylUtilitiesBody::GetWireExtremities(factory, body, start, end), S_OK);
    EXPECT_TRUE(start.IsEqual({0, 0, 0}, 1e-12));
    EXPECT_TRUE(end.IsEqual({1, 2, 0}, 1e-12));

    // Both failures, the body without a wire and the scripted one, must leave the two points as
    // they were; comparing with tolerance 0.0 accepts no drift from (7,7,7).
    const KVRMathPoint kept(7, 7, 7);
    KVRMathPoint a = kept, b = kept;
    EXPECT_EQ(KVRPylUtilitiesBody::GetWireExtremities(factory, KVRPlatformTest::MakeBody(container_), a, b),
              E_FAIL);
    KVRPlatformTest::SetWireExtremitiesFail(true);
    EXPECT_EQ(KVRPylUtilitiesBody::GetWireExtremities(factory, body, a, b), E_FAIL);
    EXPECT_TRUE(a.IsEqual(kept, 0.0) && b.IsEqual(kept, 0.0));
}

TEST_F(FillPlatformTest, IntersectionsFollowTheirPairsScript)
{
    const KVRGeoFactory_var factory = KVRPlatformTest::GeoFactory(container_);
    const KVRBody_var a = WireBody({0, 0, 0}, {1, 0, 0}), b = WireBody({0, 1, 0}, {1, 1, 0});
    KVRTopData data;
    const struct {
        const char* label;
        bool scripted;
        kvr::IntersectionScript script;
        int domains; // -1: no output body, -2: no operator, -3: raises
    } cases[] = {
        {"unscripted", false, {}, 0},
        {"two domains", true, {Outcome::Domains, 2}, 2},
        {"no body", true, {Outcome::NoBody, 0}, -1},
        {"no operator", true, {Outcome::NoOperator, 0}, -2},
        {"raises", true, {Outcome::Throws, 0}, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The script is given for (b, a) while the operator is created for (a, b), so a pair is
        // matched whatever its order.
        if (c.scripted) KVRPlatformTest::ScriptIntersection(b, a, c.script);
        KVRIZRMHybIntersect_var op;
        bool raised = false;
        try {
            op = KVRZRMCreateTopIntersect(factory.get(), &data, a.get(), b.get());
        } catch (const KVRError::ThrowSmartPtr&) {
            raised = true;
        }
        // A missing operator and a raised error both leave op empty; the flag is what tells them
        // apart.
        if (c.domains == -3 || c.domains == -2) {
            EXPECT_EQ(raised, c.domains == -3);
            EXPECT_FALSE(op);
            continue;
        }
        ASSERT_TRUE(op);
        // Compute succeeds even in the row where no body comes out, so its result does not replace
        // the check on GetOutputBody.
        EXPECT_EQ(op->Compute(), S_OK);
        const KVRBody_var out = op->GetOutputBody();
        if (c.domains == -1) {
            EXPECT_FALSE(out);
            continue;
        }
        ASSERT_TRUE(out);
        EXPECT_EQ(out->CountDomains(), c.domains);
    }
}

TEST_F(FillPlatformTest, RelimitationsAreRecordedAndTheirWiresGoWithThem)
{
    const KVRGeoFactory_var factory = KVRPlatformTest::GeoFactory(container_);
    const KVRBody_var a = WireBody({0, 0, 0}, {1, 0, 0}), b = WireBody({1, 0, 0}, {0, 1, 0});
    // The lists hold plain pointers, so a and b must outlive the operators that use them. The null
    // support keeps its place and is recorded first, with the body second.
    KVRListPtrKVRBody wires, supports;
    wires.Append(a.get());
    wires.Append(b.get());
    supports.Append(nullptr);
    supports.Append(a.get());
    // Taken after the inputs are built and before the operator runs, so whatever is left over at
    // the second count could come only from the relimitation.
    const long before = KVRPlatformTest::LiveObjects(KVRLiveCategory::Geometry);
    {
        KVRSoftwareConfiguration* configuration = new KVRSoftwareConfiguration();
        auto* data = new KVRTopData(configuration);
        EXPECT_EQ(KVRPlatformTest::TopDataMade(), 1);
        KVRStRelimitWiresOperator op(factory.get(), data, wires, supports, KVRSkillValue::Advanced);
        EXPECT_EQ(op.Run(), 0);
        KVRListPtrKVRBody relimited;
        // The relimited wires belong to the operator, so these pointers are good only while it
        // lives.
        op.GetRelimitedWires(relimited);
        EXPECT_EQ(relimited.Size(), 2);
        // The caller deletes the data; the operator does not take it over. The deletion is counted
        // while the operator still exists, and the configuration's own reference is released after
        // it.
        delete data;
        configuration->Release();
        EXPECT_EQ(KVRPlatformTest::TopDataDeleted(), 1);
    }
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Geometry), before) << "the wires went with it";
    ASSERT_EQ(KVRPlatformTest::RelimitationCalls().size(), 1u);
    // The record outlives the operator. It keeps bare addresses, which is enough to compare with
    // the inputs.
    const kvr::RelimitationCall& call = KVRPlatformTest::RelimitationCalls()[0];
    EXPECT_EQ(call.factory, factory.get());
    EXPECT_EQ(call.wires, (std::vector<const void*>{a.get(), b.get()}));
    EXPECT_EQ(call.supports, (std::vector<const void*>{nullptr, a.get()}));
    EXPECT_EQ(call.skill, 1);
    EXPECT_TRUE(call.ran && call.destroyed);

    // Each script is set before its operator is built. Failure comes in two forms, a negative
    // result from Run and a raised error, and a caller has to handle both.
    KVRPlatformTest::ScriptRelimitation({-1, 0, false});
    KVRStRelimitWiresOperator failing(factory.get(), nullptr, wires, supports, KVRSkillValue::Advanced);
    EXPECT_LT(failing.Run(), 0);
    KVRPlatformTest::ScriptRelimitation({0, -1, true});
    KVRStRelimitWiresOperator raising(factory.get(), nullptr, wires, supports, KVRSkillValue::Advanced);
    EXPECT_THROW(raising.Run(), KVRError::ThrowSmartPtr);
}

} // namespace
