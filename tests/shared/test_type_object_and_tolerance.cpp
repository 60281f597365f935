// The type-object owner of the seven families, and the lay-down tolerance every framework feature
// carries, with its migration from the older by-name attribute.

#include "KVRIWFXInternalTypeObjectOwner.h"
#include "KVRIWFXTolerantModeling.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestSharedExt.h"

#include <gtest/gtest.h>

namespace {

using namespace KVRPlatformTest;

// Drives two module interfaces against planted state. The first suite plants a TypeObject, a null
// or nothing on features and watches both the result and the handle the caller passed in. The
// second plants tolerances under the two names its fixture holds and checks which of them the
// interface reads, writes or removes. Planting and reading back mostly go straight to the platform
// helpers, so what a test observes comes from the one interface call between them.
class TypeObjectOwnerTest : public KVRModuleFixture {};

// The declared families; the row names the others too (sweeps, fillets, spheres).
TEST_F(TypeObjectOwnerTest, EveryFamilyOnItsRowAnswersFromLoad)
{
    for (const char* lateType : {"WFXPoint", "WFXLine", "WFXPlane", "WFXCircle"}) {
        SCOPED_TRACE(lateType);
        EXPECT_TRUE(KVRIWFXInternalTypeObjectOwner_var(Make(lateType)));
    }
}

TEST_F(TypeObjectOwnerTest, ACircleGivesItsTypeObject)
{
    const auto circle = Make("WFXCircle");
    const auto typeObject = Make("WFXCircleCtrRad");
    PlantObject(circle, "TypeObject", typeObject);
    const KVRIWFXInternalTypeObjectOwner_var owner(circle);
    // Counted once the circle and the local handle already hold the object, so the difference
    // shows only what the call itself adds.
    const unsigned long refs = typeObject->RefCount();
    KVRISpecObject_var out;
    ASSERT_EQ(owner->GetInternalTypeObject(out), S_OK);
    EXPECT_EQ(out, typeObject);
    EXPECT_EQ(typeObject->RefCount(), refs + 1) << "the caller's handle holds the one reference added";
}

// Nothing to give: E_FAIL, and the caller's handle stays as it was unless the attribute holds a null.
TEST_F(TypeObjectOwnerTest, WithoutATypeObjectTheCallersHandleIsKept)
{
    const auto valuedNull = Make("WFXCircle");
    PlantObject(valuedNull, "TypeObject", nullptr);
    const auto noAccess = Make("WFXCircle");
    PlantObject(noAccess, "TypeObject", Make("WFXCircleCtrRad"));
    // Access is shut off only after the type object is planted, so the failure comes from the
    // missing access and not from an empty attribute.
    SetNoAttrAccess(noAccess, true);
    const struct {
        const char* what;
        KVRISpecObject_var feature;
        bool kept;
    } cases[] = {
        {"plane, attribute not valued", Make("WFXPlane"), true},
        {"line, no such attribute", Make("WFXLine"), true},
        {"no attribute access", noAccess, true},
        {"valued with no feature", valuedNull, false},
    };
    // The preset has to be a real feature: starting from null, a handle left alone and a handle
    // reset to null would look the same.
    const auto preset = Make("WFXPoint");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const KVRIWFXInternalTypeObjectOwner_var owner(c.feature);
        // The owner must be obtainable even from the feature without attribute access, so the
        // E_FAIL below belongs to the getter.
        ASSERT_TRUE(owner);
        KVRISpecObject_var out = preset;
        EXPECT_EQ(owner->GetInternalTypeObject(out), E_FAIL);
        EXPECT_EQ(out, c.kept ? preset : KVRISpecObject_var());
    }
}

// The owner runs no exception frame: a platform error raised by the attribute-access query reaches
// the caller, whose handle is left as it was.
TEST_F(TypeObjectOwnerTest, ARaisingAccessQueryPassesToTheCaller)
{
    const auto circle = Make("WFXCircle");
    PlantObject(circle, "TypeObject", Make("WFXCircleCtrRad"));
    const KVRIWFXInternalTypeObjectOwner_var owner(circle);
    // Switched on after the owner was obtained, so that only the getter can meet the error.
    SetAttrAccessThrows(circle, true);
    const auto preset = Make("WFXPoint");
    KVRISpecObject_var out = preset;
    EXPECT_THROW(owner->GetInternalTypeObject(out), KVRError::ThrowSmartPtr);
    EXPECT_EQ(out, preset);
}

class TolerantModelingTest : public KVRFeatureFixture<KVRIWFXTolerantModeling> {
protected:
    TolerantModelingTest() : KVRFeatureFixture("WFXTranslate") {}

    // The legacy tolerance is planted as a dynamic attribute on this one feature and found by its
    // name, whereas the current one is a key declared on WFXGeom.
    void PlantLegacy(double value)
    {
        PlantDynamic(feature_, kLegacy, kvr::schema::ValueClass::Real, tk_double, kvr::Value(value));
    }
    // Tests for the key, not for a value, so an attribute that is present but unvalued still
    // counts as there.
    bool HasLegacy()
    {
        const KVRISpecAttrAccess_var access(feature_);
        return KVRISpecAttrKey_var::Adopt(access->FindKeyByName(kLegacy)) != nullptr;
    }
    double Read(HRESULT expected)
    {
        // No test stores -1.0, so getting it back proves that a failing getter wrote nothing, not
        // even 0.0.
        double value = -1.0;
        EXPECT_EQ(interface_->GetLayDownTolerance(value), expected);
        return value;
    }

    static constexpr const char* kLegacy = "TMLayDownTolerance";
    static constexpr const char* kCurrent = "NewTMLayDownTolerance";
};

TEST_F(TolerantModelingTest, TheLegacyToleranceIsReadUntilTheFirstWriteRemovesIt)
{
    PlantLegacy(0.005);
    EXPECT_EQ(Read(S_OK), 0.005);
    EXPECT_TRUE(HasLegacy()) << "reading does not migrate";
    // The write both stores 0.01 under the current name and drops the legacy 0.005, so the last
    // read can only come from the current attribute.
    ASSERT_EQ(interface_->SetLayDownTolerance(0.01), S_OK);
    EXPECT_FALSE(HasLegacy());
    EXPECT_EQ(Real(feature_, kCurrent), 0.01);
    EXPECT_EQ(Read(S_OK), 0.01);
}

TEST_F(TolerantModelingTest, StoringFalseLeavesNeitherTolerance)
{
    // Both tolerances are planted because clearing just one would let the getter fall back on the
    // other and succeed.
    PlantReal(feature_, kCurrent, 0.02);
    PlantLegacy(0.005);
    ASSERT_EQ(interface_->StoreLayDownTolerance(FALSE), S_OK);
    EXPECT_FALSE(HasLegacy());
    EXPECT_EQ(StateOf(feature_, kCurrent), State::Unvalued);
    EXPECT_EQ(Read(E_FAIL), -1.0);
}

TEST_F(TolerantModelingTest, StoringTrueTakesTheFactorysCurrentTolerance)
{
    // The factory's 0.025 differs from the legacy 0.005, so the value read back shows which source
    // was used.
    SetLayDownTolerance(container_, 0.025);
    PlantLegacy(0.005);
    ASSERT_EQ(interface_->StoreLayDownTolerance(TRUE), S_OK);
    EXPECT_FALSE(HasLegacy());
    EXPECT_EQ(Read(S_OK), 0.025);
    // With 0.025 already stored, reading 0.001 afterwards shows that a missing factory overwrites
    // the earlier tolerance and does not keep it.
    SetNoGeoFactory(true);
    ASSERT_EQ(interface_->StoreLayDownTolerance(TRUE), S_OK);
    EXPECT_EQ(Read(S_OK), 0.001) << "the tolerance for a missing factory";
}

// A legacy attribute without a value holds no tolerance: the getter fails instead of reading 0.0.
TEST_F(TolerantModelingTest, WithoutAToleranceTheCallersValueIsKept)
{
    EXPECT_EQ(Read(E_FAIL), -1.0);
    PlantLegacy(0.005);
    // The first read covers a feature with no legacy attribute at all; this one covers an
    // attribute that exists but has lost its value.
    PlantUnvalued(feature_, kLegacy);
    EXPECT_EQ(Read(E_FAIL), -1.0);
}

TEST_F(TolerantModelingTest, TheSetterWritesEveryTime)
{
    TraceStore(true);
    ASSERT_EQ(interface_->SetLayDownTolerance(0.01), S_OK);
    // The same value again on purpose: a setter that skipped unchanged values would leave one
    // write in the journal, not two.
    ASSERT_EQ(interface_->SetLayDownTolerance(0.01), S_OK);
    EXPECT_EQ(JournalCount("store.write"), 2);
}

// A refused write leaves the feature its older tolerance: the legacy attribute goes only with a
// write that stood, and so does a key that does not resolve.
TEST_F(TolerantModelingTest, ARefusedOrUnreachableWriteKeepsTheLegacyTolerance)
{
    for (const bool unresolvable : {false, true}) {
        SCOPED_TRACE(unresolvable ? "key unresolvable" : "write refused");
        PlantLegacy(0.005);
        if (unresolvable)
            SetKeyUnresolvable("WFXGeom", kCurrent, true);
        else
            SetRefuseWrites(feature_, kCurrent, true);
        EXPECT_EQ(interface_->SetLayDownTolerance(0.01), E_FAIL);
        EXPECT_TRUE(HasLegacy());
        // Clearing is a write too, and it fails here even though no current tolerance is set.
        EXPECT_EQ(interface_->StoreLayDownTolerance(FALSE), E_FAIL);
        EXPECT_TRUE(HasLegacy());
        // The faults are lifted before reading so that the getter can reach both attributes; 0.005
        // then shows that neither failed call stored 0.01 or removed the old value. It also leaves
        // the next round a clean start.
        ResetFaults();
        SetRefuseWrites(feature_, kCurrent, false);
        EXPECT_EQ(Read(S_OK), 0.005);
    }
}

TEST_F(TolerantModelingTest, WithoutAccessOrARefusedWriteNothingSucceeds)
{
    PlantReal(feature_, kCurrent, 0.02);
    SetRefuseWrites(feature_, kCurrent, true);
    EXPECT_EQ(interface_->SetLayDownTolerance(0.01), E_FAIL);
    EXPECT_EQ(interface_->StoreLayDownTolerance(FALSE), E_FAIL);
    EXPECT_EQ(Real(feature_, kCurrent), 0.02);
    // Access goes last because the stored 0.02 is still read back just above. From here even the
    // getter fails, although that value was never removed.
    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetLayDownTolerance(0.01), E_FAIL);
    EXPECT_EQ(interface_->StoreLayDownTolerance(TRUE), E_FAIL);
    EXPECT_EQ(interface_->StoreLayDownTolerance(FALSE), E_FAIL);
    EXPECT_EQ(Read(E_FAIL), -1.0);
}

} // namespace
