// Sections given as faces: the extract and boundary made for them, the face kept as start or end
// face, the closing point of a closed curve, and a boundary that cannot be built.

#include "KVRIWFXFactory.h"
#include "KVRLoftFixture.h"
#include "KVRPlatformTestMultiSel.h"

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;

class LoftFacesTest : public KVRLoftFixture {
protected:
    KVRISpecObject_var Face(const std::string& name)
    {
        const KVRISpecObject_var face = Make("WFXPoint", name);
        KVRPlatformTest::ScriptHigherDimension(face, 2);
        return face;
    }
};

TEST_F(LoftFacesTest, AddSectionFromACurveOrAFace)
{
    const KVRISpecObject_var curve = Curve("C");
    KVRPlatformTest::ScriptClosedWire(curve, 7);
    KVRISpecObject_var boundary, point;
    int closure = 0;
    EXPECT_EQ(interface_->AddSection(curve, boundary, point, closure, 1, nullptr), S_OK);
    EXPECT_FALSE(boundary);
    ASSERT_TRUE(point);
    EXPECT_EQ(closure, 7);
    EXPECT_EQ(Sections(), "[C]") << "a closed curve gets its closing point";
    EXPECT_EQ(LiveOf("WFXExtract") + LiveOf("WFXBoundary"), 0);

    kvr::SetFactoryCreationHook(container_.get(), [](const KVRISpecObject_var& made) {
        KVRPlatformTest::AttachContextualManager(made);
    });
    const KVRISpecObject_var face = Face("F");
    EXPECT_EQ(interface_->AddSection(face, boundary, point, closure, 3, curve), S_OK);
    ASSERT_TRUE(boundary);
    EXPECT_EQ(boundary->GetLateTypeName(), "WFXBoundary");
    EXPECT_EQ(Object(feature_, "StartFace"), face);
    EXPECT_EQ(Integer(feature_, "StartComputeTang"), 1);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRITqaContextualManager::SetContextualMode"), 1)
        << "the extract is in context, the boundary only inside a hybrid set";
}

TEST_F(LoftFacesTest, ABoundaryThatCannotBeBuiltIsRemovedWithItsExtract)
{
    kvr::SetFactoryCreationHook(container_.get(), [](const KVRISpecObject_var& made) {
        if (made->GetLateTypeName() == "WFXBoundary") KVRPlatformTest::SetUpdateThrows(made, true);
    });
    KVRISpecObject_var boundary, point;
    int closure = 0;
    EXPECT_EQ(interface_->AddSection(Face("F"), boundary, point, closure, 1, nullptr), E_FAIL);
    EXPECT_FALSE(boundary);
    EXPECT_EQ(Sections(), "");
    EXPECT_EQ(LiveOf("WFXExtract") + LiveOf("WFXBoundary"), 0);
}

TEST_F(LoftFacesTest, ReplaceSectionKeepsOrSwitchesTheComputeCode)
{
    KVRISpecObject_var boundary, point;
    int closure = 0;
    const auto curves = WithSections({"A", "B"});
    // curve -> face: the face is stored and the code becomes 1
    EXPECT_EQ(interface_->ReplaceSection(curves[1], Face("F"), boundary, point, closure), S_OK);
    ASSERT_TRUE(boundary);
    EXPECT_EQ(Integer(feature_, "EndComputeTang"), 1);
    // face -> face: the code stays
    KVRPlatformTest::PlantInteger(feature_, "EndComputeTang", 9);
    const KVRISpecObject_var first = boundary;
    EXPECT_EQ(interface_->ReplaceSection(first, Face("G"), boundary, point, closure), S_OK);
    EXPECT_EQ(Integer(feature_, "EndComputeTang"), 9);
    // face -> curve: the face goes and the code becomes 2
    EXPECT_EQ(interface_->ReplaceSection(boundary, Curve("C"), boundary, point, closure), S_OK);
    EXPECT_FALSE(Valued("EndFace"));
    EXPECT_EQ(Integer(feature_, "EndComputeTang"), 2);
    EXPECT_EQ(Sections(), "A C");
}

} // namespace
