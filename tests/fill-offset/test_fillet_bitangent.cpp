// The bi-tangent fillet's own inputs: the hold-trim mode with its fallbacks, the radius, the faces to
// keep and the integrated law.

#include "KVRFilletFixture.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXFilletBiTangent.h"
#include "KVRPylFactoryUtilities.h"

#include <climits>
#include <string>

namespace {

using KVRPlatformTest::Object;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Each test gets a fillet and its type object. Calls go through the interface taken from the
// fillet, while the values are stored on the type object, so that is where the tests plant values
// and refuse writes.
class FilletBiTangentTest : public KVRFilletFixture {
protected:
    void SetUp() override
    {
        KVRFilletFixture::SetUp();
        fillet_ = Fillet(kBiTangent);
        typeObject_ = TypeObject(fillet_);
        bi_ = KVRIWFXFilletBiTangent_var(fillet_);
        // A fatal failure during set-up keeps the test body from running, so the tests may use bi_
        // without checking it.
        ASSERT_TRUE(typeObject_ && bi_);
    }
    void TearDown() override
    {
        // The handles are let go before the base tears down, in the reverse of the order in which
        // they were set up.
        bi_ = nullptr;
        fillet_ = typeObject_ = nullptr;
        KVRFilletFixture::TearDown();
    }
    // Shows the stored list with its null entries as dashes, which GetFacesToKeep leaves out.
    std::string Faces() const { return Entries(typeObject_, "FacesToKeep"); }
    // Gives a fillet that answers the interface but has no type object, for the paths where there
    // is nowhere to store a value.
    KVRIWFXFilletBiTangent_var Bare() { return KVRIWFXFilletBiTangent_var(Make("WFXFillet", "Bare")); }

    KVRISpecObject_var fillet_;
    KVRISpecObject_var typeObject_;
    KVRIWFXFilletBiTangent_var bi_;
};

// A stored mode other than 5 wins; otherwise a hold curve makes 0, else the trim mode, else 5.
TEST_F(FilletBiTangentTest, TheHoldTrimModeFallsBackToTheHoldCurveThenTheTrimMode)
{
    // Stands for an attribute that is not planted at all. 0 and 5 cannot serve, as both are values
    // a row may store.
    constexpr int kNone = INT_MIN;
    struct Case {
        const char* what;
        int holdTrim; // kNone: unvalued
        bool holdCurve;
        int trim;
        int read;
    };
    // The rows with a hold curve also have trim 3, so a wrong order of fallbacks would show: the
    // second row would read 3 instead of 0.
    const Case cases[] = {
        {"stored 2 with a curve", 2, true, 3, 2},
        {"unvalued with a curve", kNone, true, 3, 0},
        {"5 with a curve", 5, true, 3, 0},
        {"5, no curve, trim 3", 5, false, 3, 3},
        {"unvalued, no curve, trim 0", kNone, false, 0, 0},
        {"nothing stored", kNone, false, kNone, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fillet for each row keeps the values planted for one from reaching the next.
        const KVRISpecObject_var fillet = Fillet(kBiTangent, c.what);
        const KVRISpecObject_var typeObject = TypeObject(fillet);
        if (c.holdTrim != kNone) KVRPlatformTest::PlantInteger(typeObject, "SupportsHoldTrim", c.holdTrim);
        if (c.holdCurve) KVRPlatformTest::PlantObject(typeObject, "HoldCurve", Make("WFXLine"));
        if (c.trim != kNone) KVRPlatformTest::PlantInteger(typeObject, "SupportsTrim", c.trim);
        int mode = 99;
        EXPECT_EQ(KVRIWFXFilletBiTangent_var(fillet)->GetSupportsHoldTrim(mode), S_OK);
        EXPECT_EQ(mode, c.read);
    }
    int mode = 99;
    EXPECT_EQ(Bare()->GetSupportsHoldTrim(mode), S_OK);
    EXPECT_EQ(mode, 5) << "no type object";
    // Since a stored 5 reads as if nothing were stored, writing it hands the choice back to the
    // hold curve and the trim mode.
    EXPECT_EQ(bi_->SetSupportsHoldTrim(5), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(typeObject_, "SupportsHoldTrim"), 5) << "5 is written like any mode";
}

TEST_F(FilletBiTangentTest, TheRadiusValueGoesToTheParameterOrANewLiteral)
{
    double radius = -1.0;
    EXPECT_EQ(bi_->GetRadiusValue(radius), S_OK);
    EXPECT_EQ(radius, 0.0) << "the store's reading without a parameter";
    // With no parameter held, the setter has to make a literal and store it. The next call finds
    // that literal and changes its value in place, so whoever holds the parameter sees 6.5 as
    // well.
    EXPECT_EQ(bi_->SetRadiusValue(4.0), S_OK);
    KVRIKpvParm_var literal;
    EXPECT_EQ(bi_->GetRadius(literal), S_OK);
    ASSERT_TRUE(literal);
    EXPECT_EQ(literal->GetValueObject()->ToReal(), 4.0);
    EXPECT_EQ(bi_->SetRadiusValue(6.5), S_OK);
    KVRIKpvParm_var same;
    EXPECT_EQ(bi_->GetRadius(same), S_OK);
    EXPECT_EQ(same, literal) << "the held literal is updated";
    EXPECT_EQ(bi_->GetRadiusValue(radius), S_OK);
    EXPECT_EQ(radius, 6.5);

    // Needs a fillet that has no radius yet, because only then must the setter write the attribute
    // to store its new literal.
    const KVRISpecObject_var other = Fillet(kBiTangent, "Other");
    KVRPlatformTest::SetRefuseWrites(TypeObject(other), "Radius", true);
    EXPECT_EQ(KVRIWFXFilletBiTangent_var(other)->SetRadiusValue(1.0), E_FAIL) << "the store's refusal";
    EXPECT_EQ(StateOf(TypeObject(other), "Radius"), State::Unvalued);
    KVRPlatformTest::SetRefuseWrites(TypeObject(other), "Radius", false);

    // Both readings without a parameter succeed but differ: with a type object the output becomes
    // 0, without one it is not written. A caller should preset the value.
    radius = -1.0;
    EXPECT_EQ(Bare()->GetRadiusValue(radius), S_OK);
    EXPECT_EQ(radius, -1.0) << "without a type object the caller's value stays";
    EXPECT_EQ(Bare()->SetRadiusValue(1.0), E_FAIL);

    const KVRIKpvParm_var conic =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(fillet_))
            ->CreateRealLiteral(0.5, "ConicParam");
    EXPECT_EQ(bi_->SetConicParam(conic), S_OK);
    KVRIKpvParm_var read;
    EXPECT_EQ(bi_->GetConicParam(read), S_OK);
    EXPECT_EQ(read, conic);
    // The variable still holds the parameter from the read before, so the null result shows that
    // it was cleared. The call succeeds all the same, and a caller must test the handle.
    KVRPlatformTest::PlantObject(typeObject_, "ConicParam", Make("WFXPoint"));
    EXPECT_EQ(bi_->GetConicParam(read), S_OK);
    EXPECT_FALSE(read) << "a stored feature that is no parameter";
}

// Faces may be listed more than once and a removal takes one occurrence, so removing a face does
// not guarantee that it is gone from the list.
TEST_F(FilletBiTangentTest, AFaceToKeepIsRemovedAtItsFirstStoredPosition)
{
    const KVRISpecObject_var f = Make("WFXPlane", "F"), g = Make("WFXPlane", "G"), h = Make("WFXPlane", "H");
    EXPECT_EQ(bi_->AddFacesToKeep(f), S_OK);
    EXPECT_EQ(bi_->AddFacesToKeep(g), S_OK);
    EXPECT_EQ(bi_->AddFacesToKeep(f), S_OK) << "a listed face is not refused";
    EXPECT_EQ(Faces(), "F G F");
    EXPECT_EQ(bi_->RemoveFacesToKeep(f), S_OK);
    EXPECT_EQ(Faces(), "G F") << "the first occurrence";
    EXPECT_EQ(bi_->RemoveFacesToKeep(h), E_FAIL) << "not listed";
    EXPECT_EQ(Faces(), "G F");

    // A null entry (a null face, or a deleted one) before the face: the face itself goes, not the
    // entry at its rank among the non-null faces.
    EXPECT_EQ(bi_->RemoveAllFacesToKeep(), S_OK);
    // A null face is accepted and takes up a position, and so does a face that is deleted after it
    // was added. The two together put F at position 3 and G at 4.
    EXPECT_EQ(bi_->AddFacesToKeep(nullptr), S_OK);
    const KVRISpecObject_var gone = Make("WFXPlane", "Gone");
    EXPECT_EQ(bi_->AddFacesToKeep(gone), S_OK);
    EXPECT_EQ(bi_->AddFacesToKeep(f), S_OK);
    EXPECT_EQ(bi_->AddFacesToKeep(g), S_OK);
    KVRPlatformTest::Remove(gone);
    EXPECT_EQ(Faces(), "- - F G");
    KVRListValKVRISpecObject_var listed;
    listed.Append(h);
    EXPECT_EQ(bi_->GetFacesToKeep(listed), S_OK);
    EXPECT_EQ(Names(listed), "F G") << "emptied first, null entries left out";
    // G is second among the faces that can be read but fourth in the store. Removing at position 2
    // would take a null entry and leave "- F G".
    EXPECT_EQ(bi_->RemoveFacesToKeep(g), S_OK);
    EXPECT_EQ(Faces(), "- - F");

    KVRPlatformTest::SetRefuseWrites(typeObject_, "FacesToKeep", true);
    EXPECT_EQ(bi_->RemoveFacesToKeep(f), E_FAIL);
    EXPECT_EQ(bi_->AddFacesToKeep(g), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(typeObject_, "FacesToKeep", false);
    EXPECT_EQ(Faces(), "- - F");
}

// Here a missing type object is a failure, unlike for the hold-trim mode, which then still
// succeeds with its default 5.
TEST_F(FilletBiTangentTest, WithoutTypeObjectEveryFaceOperationFails)
{
    const KVRIWFXFilletBiTangent_var bare = Bare();
    KVRListValKVRISpecObject_var listed;
    listed.Append(Make("WFXPlane"));
    EXPECT_EQ(bare->GetFacesToKeep(listed), E_FAIL);
    // The list is emptied before the failure is found, so a caller cannot count on its former
    // contents after E_FAIL.
    EXPECT_EQ(listed.Size(), 0) << "the caller's list is emptied";
    const KVRISpecObject_var face = Make("WFXPlane");
    EXPECT_EQ(bare->AddFacesToKeep(face), E_FAIL);
    EXPECT_EQ(bare->RemoveFacesToKeep(face), E_FAIL);
    EXPECT_EQ(bare->RemoveAllFacesToKeep(), E_FAIL);
}

TEST_F(FilletBiTangentTest, TheLawReadIsAnIntegratedLawOrAFailure)
{
    KVRIWFXIntegratedLaw_var law;
    EXPECT_EQ(bi_->GetIntegratedLaw(law), E_FAIL) << "none";
    EXPECT_FALSE(law);
    const KVRIWFXIntegratedLaw_var stored(Make("WFXIntegratedLaw", "Law"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(bi_->SetIntegratedLaw(stored), S_OK);
    EXPECT_EQ(bi_->GetIntegratedLaw(law), S_OK);
    EXPECT_EQ(KVRISpecObject_var(law), KVRISpecObject_var(stored));
    // The variable holds the law read just before, so the failed read must also clear it and not
    // merely report the failure.
    KVRPlatformTest::PlantObject(typeObject_, "IntegratedLaw", Make("WFXPoint"));
    EXPECT_EQ(bi_->GetIntegratedLaw(law), E_FAIL) << "a feature that is no law";
    EXPECT_FALSE(law);
    EXPECT_EQ(Bare()->GetIntegratedLaw(law), E_FAIL);

    // A stored feature whose query raises reads as none, the error kept in.
    const KVRISpecObject_var raising = Make("WFXIntegratedLaw", "Raising");
    // One feature is stored under both attributes and raises for both interfaces. The law reader
    // turns that into E_FAIL, the conic reader into success with a null handle.
    KVRPlatformTest::SetQueryFault(raising, IID_KVRIWFXIntegratedLaw, kvr::QueryFault::Throw);
    KVRPlatformTest::SetQueryFault(raising, IID_KVRIKpvParm, kvr::QueryFault::Throw);
    KVRPlatformTest::PlantObject(typeObject_, "IntegratedLaw", raising);
    KVRPlatformTest::PlantObject(typeObject_, "ConicParam", raising);
    KVRIKpvParm_var parameter;
    EXPECT_NO_THROW(EXPECT_EQ(bi_->GetIntegratedLaw(law), E_FAIL));
    EXPECT_NO_THROW(EXPECT_EQ(bi_->GetConicParam(parameter), S_OK));
    EXPECT_FALSE(parameter);
    KVRPlatformTest::SetQueryFault(raising, IID_KVRIWFXIntegratedLaw, kvr::QueryFault::None);
    KVRPlatformTest::SetQueryFault(raising, IID_KVRIKpvParm, kvr::QueryFault::None);

    // Two different points show that each relimiter has a place of its own.
    const KVRISpecObject_var first = Make("WFXPoint", "R1"), second = Make("WFXPoint", "R2");
    EXPECT_EQ(bi_->SetFirstLawRelimiter(first), S_OK);
    EXPECT_EQ(bi_->SetSecondLawRelimiter(second), S_OK);
    KVRISpecObject_var read;
    EXPECT_EQ(bi_->GetFirstLawRelimiter(read), S_OK);
    EXPECT_EQ(read, first);
    EXPECT_EQ(bi_->GetSecondLawRelimiter(read), S_OK);
    EXPECT_EQ(read, second);
    // The 42 must be overwritten: a section type that was never set reads as 0.
    int type = 42;
    EXPECT_EQ(bi_->GetSectionType(type), S_OK);
    EXPECT_EQ(type, 0);
    // Both types are written before either is read back, and with different values, so a setter
    // that reached the other's attribute would show.
    EXPECT_EQ(bi_->SetSectionType(2), S_OK);
    EXPECT_EQ(bi_->SetRadiusType(1), S_OK);
    EXPECT_EQ(bi_->GetSectionType(type), S_OK);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(bi_->GetRadiusType(type), S_OK);
    EXPECT_EQ(type, 1);
}

} // namespace
