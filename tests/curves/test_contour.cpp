// The contour: its wires listed with the null entry a removed wire leaves, over whatever the vector
// held; positional edits that answer the store's verdict for their position; the plain accessors.

#include "KVRIKpvParm.h"
#include "KVRIWFXContour.h"
#include "KVRIWFXFactory.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts from a contour whose list was filled through AddWire with A, B and C. The
// handles stay in wires_ in the same order, so wires_[0] is at position 1 of "Wires" and wires_[2]
// at position 3.
class ContourTest : public KVRFeatureFixture<KVRIWFXContour> {
protected:
    ContourTest() : KVRFeatureFixture("WFXContour") {}
    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        for (const char* name : {"A", "B", "C"}) {
            wires_.push_back(Make("WFXPoint", name));
            // A failed ASSERT in SetUp keeps the test body from running, so no test works on a
            // half-filled contour.
            ASSERT_EQ(interface_->AddWire(wires_.back()), S_OK);
        }
    }
    void TearDown() override
    {
        // The fixture's own handles are let go before the base tears down, so none of them
        // outlives that step.
        wires_.clear();
        KVRFeatureFixture::TearDown();
    }
    // The list as stored, "-" for a null entry.
    std::string Listed() const
    {
        std::string names;
        // Positions count from 1 and the last one is included. With B removed, a list of three
        // gives "A-C".
        for (int i = 1; i <= KVRPlatformTest::Count(feature_, "Wires"); ++i) {
            const auto wire = KVRPlatformTest::Object(feature_, "Wires", i);
            names += wire ? wire->GetFeatureName().str() : "-";
        }
        return names;
    }
    std::vector<KVRISpecObject_var> wires_;
};

TEST_F(ContourTest, WiresComeOutInOrderWithNullEntriesOverAStaleVector)
{
    KVRVqtBaseVector vector;
    // This stale entry is what proves the clearing: a GetWires that only appended would end with 4
    // entries, not 3.
    vector.Append(KVRBaseUnknown_var(Make("WFXPoint")));
    // The feature B itself is removed here, not its list entry through RemoveWire, so position 2
    // stays in the list as a null.
    KVRPlatformTest::Remove(wires_[1]);
    EXPECT_EQ(interface_->GetWires(vector), S_OK);
    ASSERT_EQ(vector.Size(), 3);
    EXPECT_EQ(vector[1], KVRBaseUnknown_var(wires_[0]));
    EXPECT_FALSE(vector[2]) << "the removed wire's place is kept";
    EXPECT_EQ(vector[3], KVRBaseUnknown_var(wires_[2]));

    // The vector still holds the three entries read above, so a size of 0 shows that the failing
    // call emptied it. Each fault is switched off again before the next, so the failures have one
    // cause each.
    for (const auto fault : {&KVRPlatformTest::SetNoAttrAccess, &KVRPlatformTest::SetNoAttrSet}) {
        fault(feature_, true);
        EXPECT_EQ(interface_->GetWires(vector), E_FAIL);
        EXPECT_EQ(vector.Size(), 0) << "emptied all the same";
        fault(feature_, false);
    }
}

TEST_F(ContourTest, PositionalEditsAnswerTheStoresVerdict)
{
    const auto d = Make("WFXPoint", "D");
    const struct {
        const char* what;
        // Lambdas without captures convert to this plain function pointer. The two removal rows
        // take the wire argument only to fit the signature.
        HRESULT (*edit)(KVRIWFXContour*, const KVRISpecObject_var&);
        HRESULT hr;
        const char* listed;
    } rows[] = {
        {"before 1", [](KVRIWFXContour* c, const KVRISpecObject_var& w) { return c->InsertWireBefore(w, 1); },
         S_OK, "DABC"},
        {"after the last",
         [](KVRIWFXContour* c, const KVRISpecObject_var& w) { return c->InsertWireAfter(w, 3); }, S_OK,
         "ABCD"},
        {"replace 2", [](KVRIWFXContour* c, const KVRISpecObject_var& w) { return c->ReplaceWire(w, 2); },
         S_OK, "ADC"},
        {"remove 3", [](KVRIWFXContour* c, const KVRISpecObject_var&) { return c->RemoveWire(3); }, S_OK,
         "AB"},
        {"remove 4", [](KVRIWFXContour* c, const KVRISpecObject_var&) { return c->RemoveWire(4); }, E_FAIL,
         "ABC"},
        {"replace 0", [](KVRIWFXContour* c, const KVRISpecObject_var& w) { return c->ReplaceWire(w, 0); },
         E_FAIL, "ABC"},
        {"before 6", [](KVRIWFXContour* c, const KVRISpecObject_var& w) { return c->InsertWireBefore(w, 6); },
         E_FAIL, "ABC"},
        {"after 5", [](KVRIWFXContour* c, const KVRISpecObject_var& w) { return c->InsertWireAfter(w, 5); },
         E_FAIL, "ABC"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The list is planted anew for every row because the row before may have edited it.
        // Without this, "after the last" would start from DABC and end as DABDC.
        KVRPlatformTest::PlantEmptyList(feature_, "Wires");
        for (const auto& wire : wires_)
            KVRPlatformTest::PlantObject(feature_, "Wires", KVRBaseUnknown_var(wire));
        EXPECT_EQ(row.edit(interface_.get(), d), row.hr);
        // The rows that fail are checked too: a position out of range must leave ABC as it was.
        EXPECT_EQ(Listed(), row.listed);
    }

    KVRPlatformTest::SetKeyUnresolvable("WFXContour", "Wires", true);
    EXPECT_EQ(interface_->RemoveWire(1), E_FAIL);
    EXPECT_EQ(interface_->AddWire(d), E_FAIL);
    // The key is made resolvable again first, so the next failure comes from the refused attribute
    // set alone.
    KVRPlatformTest::SetKeyUnresolvable("WFXContour", "Wires", false);
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->InsertWireAfter(d, 1), E_FAIL);
    // The last table row left ABC behind, so this shows that none of the three refused edits
    // changed the list.
    EXPECT_EQ(Listed(), "ABC");
}

TEST_F(ContourTest, BaseSurfaceAndExtrapolationLength)
{
    EXPECT_FALSE(interface_->GetBaseSurface());
    const auto surface = Make("WFXPlane");
    EXPECT_EQ(interface_->SetBaseSurface(surface), S_OK);
    EXPECT_TRUE(interface_->GetBaseSurface() == surface);

    const auto factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature_);
    const KVRIKpvParm_var length = factory->CreateLengthLiteral(2.0, "");
    // The handle starts filled, so the null expected after the first read shows that the getter
    // cleared it.
    KVRIKpvParm_var out = length;
    EXPECT_EQ(interface_->GetExtrapolLength(out), S_OK);
    EXPECT_FALSE(out);
    EXPECT_EQ(interface_->SetExtrapolLength(length), S_OK);
    EXPECT_EQ(interface_->GetExtrapolLength(out), S_OK);
    EXPECT_TRUE(out == length);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_FALSE(interface_->GetBaseSurface());
    // Without access the getter still succeeds but clears the handle, which held the length from
    // the read above. The two setters below report the failure.
    EXPECT_EQ(interface_->GetExtrapolLength(out), S_OK);
    EXPECT_FALSE(out);
    EXPECT_EQ(interface_->SetBaseSurface(surface), E_FAIL);
    EXPECT_EQ(interface_->SetExtrapolLength(length), E_FAIL);
}

} // namespace
