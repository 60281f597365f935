// Sections given as faces: the extract and boundary made for them (journal, datum copies,
// procedural view, context), the face kept as start or end face, the closing point of a closed
// curve, and a boundary that cannot be built.

#include "KVRIWFXFactory.h"
#include "KVRLoftFixture.h"
#include "KVRPlatformTestMultiSel.h"
#include "KVRPlatformTestSurfaces.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;

class LoftFacesTest : public KVRLoftFixture {
protected:
    // The journal's steps of a face section, each as "<method> <subject's name>" (the name of the
    // factory's surface for CreateBoundary and of its input for CreateExtractSolide). Subjects are
    // named from `names`, which also knows the features removed since.
    static std::vector<std::string> Steps(const std::map<const void*, std::string>& names)
    {
        std::vector<std::string> steps;
        const auto nameOf = [&](const void* subject) -> std::string {
            const auto found = names.find(subject);
            return found == names.end() ? "" : " " + found->second;
        };
        for (const auto& e : KVRPlatformTest::Journal()) {
            const std::string method = e.service.substr(e.service.find("::") + 2);
            if (e.service == "KVRIWFXFactory::CreateExtractSolide" ||
                e.service == "KVRIWFXFactory::CreateBoundary")
                steps.push_back(method + " " + e.args.at(0));
            else if (e.service.starts_with("KVRWfx") || e.service.starts_with("KVRIWFXDatum::") ||
                     e.service == "KVRITqaContextualManager::SetContextualMode" ||
                     e.service == "KVRITqaPartInfrastructurePreferencesAtt::GetDatumMode" ||
                     e.service == "KVRIWFXProceduralView::AddToProceduralView" ||
                     e.service == "KVRISpecObject::Update")
                steps.push_back(method + (e.service.ends_with("GetDatumMode") ? "" : nameOf(e.subject)));
        }
        return steps;
    }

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
        KVRPlatformTest::AttachDatum(made);
        if (made->GetLateTypeName() == "WFXBoundary") KVRPlatformTest::SetUpdateThrows(made, true);
    });
    for (const bool datum : {false, true}) {
        SCOPED_TRACE(datum ? "the extract kept as its datum copy" : "no datum");
        if (datum) KVRPlatformTest::SetDatumPreference(1);
        KVRISpecObject_var boundary, point;
        int closure = 0;
        EXPECT_EQ(interface_->AddSection(Face("F"), boundary, point, closure, 1, nullptr), E_FAIL);
        EXPECT_FALSE(boundary);
        EXPECT_EQ(Sections(), "");
        EXPECT_EQ(LiveOf("WFXExtract") + LiveOf("WFXBoundary"), 0);
    }
    kvr::SetFactoryCreationHook(container_.get(), {});
}

// A face put between two sections has no end data to take its face: it is inserted, then refused.
TEST_F(LoftFacesTest, AFaceInTheMiddleIsInsertedThenRefused)
{
    const auto curves = WithSections({"A", "B"});
    KVRISpecObject_var boundary, point;
    int closure = 0;
    EXPECT_EQ(interface_->AddSection(Face("F"), boundary, point, closure, 2, curves[0]), E_FAIL);
    ASSERT_TRUE(boundary);
    EXPECT_EQ(Sections(), "A " + NameOf(boundary) + " B");
    EXPECT_FALSE(Valued("StartFace"));
    EXPECT_FALSE(Valued("EndFace"));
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

// A face that gives no boundary becomes the section itself; its place keeps the face and the code
// stored for it, as no curve replaced the face.
TEST_F(LoftFacesTest, AFaceWithoutBoundaryReplacesAsItself)
{
    const auto curves = WithSections({"A", "B"});
    KVRISpecObject_var boundary, point;
    int closure = 0;
    const KVRISpecObject_var face = Face("F");
    ASSERT_EQ(interface_->ReplaceSection(curves[1], face, boundary, point, closure), S_OK);
    ASSERT_TRUE(boundary);
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateExtractSolide", true));
    KVRPlatformTest::PlantInteger(feature_, "EndComputeTang", 9);
    EXPECT_EQ(interface_->ReplaceSection(boundary, Face("G"), boundary, point, closure), S_OK);
    EXPECT_FALSE(boundary);
    EXPECT_EQ(Sections(), "A G");
    EXPECT_EQ(Object(feature_, "EndFace"), face);
    EXPECT_EQ(Integer(feature_, "EndComputeTang"), 9);
}

// What a face section leaves in the model, step by step, under each host setting: the extract is
// in context, journaled, replaced by its datum copy and put into the procedural view, then the
// boundary of the extract kept; the boundary is in context only inside a geometrical set.
TEST_F(LoftFacesTest, BoundaryFromFaceUnderJournalDatumAndGeometricalSet)
{
    enum class Set { None, Hybrid, Ordered };
    const struct {
        const char* what;
        bool journal;
        std::optional<int> datumMode; // none: no preferences component
        bool datumCopies;
        Set set;
        std::vector<std::string> steps;
        const char* boundary;
    } cases[] = {
        {"nothing asked",
         false,
         std::nullopt,
         true,
         Set::None,
         {"CreateExtractSolide F", "SetContextualMode WFXExtract.1", "AddToProceduralView WFXExtract.1",
          "CreateBoundary WFXExtract.1", "Update WFXBoundary.1", "AddToProceduralView WFXBoundary.1"},
         "WFXBoundary.1"},
        {"journal active, hybrid set",
         true,
         0,
         true,
         Set::Hybrid,
         {"CreateExtractSolide F", "SetContextualMode WFXExtract.1", "ForceOpenLog",
          "CreationExtract WFXExtract.1", "RemiseAJourEtatLog", "GetDatumMode",
          "AddToProceduralView WFXExtract.1", "CreateBoundary WFXExtract.1", "Update WFXBoundary.1",
          "SetContextualMode WFXBoundary.1", "ForceOpenLog", "CreationBoundary WFXBoundary.1",
          "RemiseAJourEtatLog", "AddToProceduralView WFXBoundary.1"},
         "WFXBoundary.1"},
        {"datum preference, ordered set",
         false,
         1,
         true,
         Set::Ordered,
         {"CreateExtractSolide F", "SetContextualMode WFXExtract.1", "GetDatumMode", "MakeDatum WFXExtract.1",
          "PlaceDatum WFXExtract.1", "AddToProceduralView WFXExtract.1.Datum",
          "CreateBoundary WFXExtract.1.Datum", "Update WFXBoundary.1", "SetContextualMode WFXBoundary.1",
          "MakeDatum WFXBoundary.1", "PlaceDatum WFXBoundary.1", "AddToProceduralView WFXBoundary.1.Datum"},
         "WFXBoundary.1.Datum"},
        {"datum preference, no copy made",
         false,
         1,
         false,
         Set::None,
         {"CreateExtractSolide F", "SetContextualMode WFXExtract.1", "GetDatumMode", "MakeDatum WFXExtract.1",
          "PlaceDatum WFXExtract.1", "AddToProceduralView WFXExtract.1", "CreateBoundary WFXExtract.1",
          "Update WFXBoundary.1", "MakeDatum WFXBoundary.1", "PlaceDatum WFXBoundary.1",
          "AddToProceduralView WFXBoundary.1"},
         "WFXBoundary.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KVRPlatformTest::ResetFaults();
        KVRPlatformTest::SetUpdateJournalActive(c.journal);
        if (c.datumMode) KVRPlatformTest::SetDatumPreference(*c.datumMode);
        // Names count per container, so each case starts its own.
        const KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
        const KVRISpecObject_var loft = KVRPlatformTest::CreateFeature(container, "WFXLoft");
        const KVRISpecObject_var set = KVRPlatformTest::CreateFeature(container, "WFXTranslate");
        KVRPlatformTest::SetGeometricalSetKind(set, c.set == Set::Hybrid, c.set == Set::Ordered);
        ASSERT_EQ(KVRIDescendants_var(set)->AddChild(loft.get()), S_OK);
        const bool copies = c.datumCopies;
        // Held, so that no removed feature's address is taken again while the journal names it.
        std::vector<KVRISpecObject_var> made;
        kvr::SetFactoryCreationHook(container.get(), [copies, &made](const KVRISpecObject_var& feature) {
            made.push_back(feature);
            KVRPlatformTest::AttachContextualManager(feature);
            KVRPlatformTest::AttachDatum(feature, copies);
            KVRPlatformTest::AttachProceduralView(feature);
        });
        const KVRISpecObject_var face = KVRPlatformTest::CreateFeature(container, "WFXPoint", "F");
        KVRPlatformTest::ScriptHigherDimension(face, 2);
        KVRPlatformTest::ClearJournal();

        KVRISpecObject_var boundary, point;
        int closure = 0;
        ASSERT_EQ(KVRIWFXLoft_var(loft)->AddSection(face, boundary, point, closure, 1, nullptr), S_OK);
        std::map<const void*, std::string> names;
        for (const auto& f : container->Features())
            names[KVRIdentity(f.get())] = f->GetFeatureName().str();
        for (const auto& f : made)
            names[KVRIdentity(f.get())] = f->GetFeatureName().str();
        EXPECT_EQ(Steps(names), c.steps);
        ASSERT_TRUE(boundary);
        EXPECT_EQ(boundary->GetFeatureName().str(), c.boundary);
        EXPECT_EQ(Object(loft, "Sections", 1), boundary);
        EXPECT_EQ(Object(loft, "StartFace"), face);
        // The features first made go when their datum copies take their place.
        ASSERT_EQ(made.size(), 2u);
        const bool replaced = c.datumMode.value_or(0) != 0 && copies;
        for (const auto& f : made)
            EXPECT_EQ(KVRPlatformTest::IsDeleted(f), replaced) << f->GetFeatureName().str();
        kvr::SetFactoryCreationHook(container.get(), {});
    }
}

} // namespace
