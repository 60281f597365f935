// The spine: insertion by mode, replacement and removal by reference, the end tangents kept
// consistent when a section goes, edits around the null entry a removed section leaves, and the
// refusals.

#include "KVRIWFXSpine.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Each test works on one spine, written and read at store level through feature_ and called
// through interface_. F maps a name to one feature, so the letter in a table row is the same
// object when it is planted, passed to a call and spelled back by Listed.
class SpineTest : public KVRFeatureFixture<KVRIWFXSpine> {
protected:
    SpineTest() : KVRFeatureFixture("WFXSpine") {}
    void TearDown() override
    {
        // The handles go before the base class tears down, so this map holds no feature while that
        // runs.
        named_.clear();
        KVRFeatureFixture::TearDown();
    }
    // The feature named `name` ("A", "Ts" ...), made on first use.
    KVRISpecObject_var F(const std::string& name)
    {
        // Indexing inserts a null handle for a new name, and the reference lets the made feature
        // land in the map. Later calls then return the same object, which checks such as point ==
        // F("P") depend on.
        auto& f = named_[name];
        if (!f) f = Make("WFXPoint", name);
        return f;
    }
    // Plants the list from its names, one letter each, "-" for a null entry left by a removal.
    void Plant(const char* attr, const std::string& names)
    {
        // Rows share one spine, so the entries of the row before must go first.
        KVRPlatformTest::PlantEmptyList(feature_, attr);
        for (const char c : names)
            KVRPlatformTest::PlantObject(feature_, attr, KVRBaseUnknown_var(F(std::string(1, c))));
        // "-" is planted as a real feature and then removed, since the removal is what leaves the
        // null entry: "A-C" is stored as three features and ends as A, null, C. Erasing the name
        // makes the next Plant start from a fresh feature.
        if (named_.contains("-")) {
            KVRPlatformTest::Remove(F("-"));
            named_.erase("-");
        }
    }
    void PlantTangents()
    {
        KVRPlatformTest::PlantObject(feature_, "StartSectionTangent", KVRBaseUnknown_var(F("Ts")));
        KVRPlatformTest::PlantObject(feature_, "EndSectionTangent", KVRBaseUnknown_var(F("Te")));
    }
    std::string Listed(const char* attr) const
    {
        std::string names;
        // Positions start at 1 and the count includes null entries, so the text shows each entry
        // at its stored place.
        for (int i = 1; i <= KVRPlatformTest::Count(feature_, attr); ++i) {
            const auto entry = KVRPlatformTest::Object(feature_, attr, i);
            names += entry ? entry->GetFeatureName().str() : "-";
        }
        return names;
    }
    std::string Tangent(const char* attr) const
    {
        const auto t = KVRPlatformTest::Object(feature_, attr);
        return t ? t->GetFeatureName().str() : "";
    }

    std::map<std::string, KVRISpecObject_var> named_;
};

TEST_F(SpineTest, AddByModeAndReference)
{
    // D is the feature added in each row. Mode 1 appends even with a reference; mode 2 goes after
    // the reference, or to the end without one; mode 3 goes before it, or before the last entry
    // without one, so "ABC" gives "ABDC". On "A-C" the place counts the null entry: after C is
    // "A-CD", while counting only live entries would give "A-DC".
    const struct {
        int mode;
        const char* reference; // "" for none
        const char* list;
        HRESULT hr;
        const char* listed;
    } rows[] = {
        {1, "", "ABC", S_OK, "ABCD"},   {1, "A", "ABC", S_OK, "ABCD"}, {2, "", "ABC", S_OK, "ABCD"},
        {2, "A", "ABC", S_OK, "ADBC"},  {3, "", "ABC", S_OK, "ABDC"},  {3, "A", "ABC", S_OK, "DABC"},
        {3, "C", "ABC", S_OK, "ABDC"},  {5, "", "ABC", E_FAIL, "ABC"}, {5, "A", "ABC", E_FAIL, "ABC"},
        {2, "X", "ABC", E_FAIL, "ABC"}, {3, "", "", S_OK, "D"},        {2, "C", "A-C", S_OK, "A-CD"},
        {3, "C", "A-C", S_OK, "A-DC"},
    };
    for (const char* attr : {"Sections", "Guides"}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(attr) + " mode " + std::to_string(row.mode) + " ref " + row.reference +
                         " on " + row.list);
            Plant(attr, row.list);
            // The first character of "" is its terminator, so such a row passes a null reference.
            const KVRISpecObject_var reference = *row.reference ? F(row.reference) : nullptr;
            const HRESULT hr = std::string(attr) == "Sections"
                                   ? interface_->AddSection(F("D"), row.mode, reference)
                                   : interface_->AddGuide(F("D"), row.mode, reference);
            EXPECT_EQ(hr, row.hr);
            // Rows that fail check the list too, which has to come out unchanged.
            EXPECT_EQ(Listed(attr), row.listed);
        }
    }
}

TEST_F(SpineTest, RemovalKeepsTheEndTangentsConsistent)
{
    // When the first of two sections goes, the one left was the last, so Te becomes the start
    // tangent and the end is cleared. With three, removing A clears the start and keeps Te.
    // Removing the last section clears the end, and a middle one changes neither.
    const struct {
        const char* list;
        const char* removed;
        const char* listed;
        const char* start;
        const char* end;
    } rows[] = {
        {"AB", "A", "B", "Te", ""},
        {"AB", "B", "A", "Ts", ""},
        {"ABC", "A", "BC", "", "Te"},
        {"ABC", "B", "AC", "Ts", "Te"},
        {"ABC", "C", "AB", "Ts", ""},
        {"A", "A", "", "", "Te"},
        // Around the null entry of a removed section: edits act at the entry's own place, ranks
        // count the sections still there.
        {"A-B", "A", "-B", "Te", ""},
        {"A-B", "B", "A-", "Ts", ""},
        {"A-BC", "B", "A-C", "Ts", "Te"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.list) + " without " + row.removed);
        Plant("Sections", row.list);
        // Both tangents are planted again, because the row before may have moved or cleared them.
        PlantTangents();
        EXPECT_EQ(interface_->RemoveSection(F(row.removed)), S_OK);
        EXPECT_EQ(Listed("Sections"), row.listed);
        EXPECT_EQ(Tangent("StartSectionTangent"), row.start);
        EXPECT_EQ(Tangent("EndSectionTangent"), row.end);
    }

    Plant("Sections", "AB");
    PlantTangents();
    EXPECT_EQ(interface_->RemoveSection(F("X")), E_FAIL);
    EXPECT_EQ(interface_->RemoveSection(nullptr), E_FAIL);
    EXPECT_EQ(Listed("Sections"), "AB");
    EXPECT_EQ(Tangent("StartSectionTangent"), "Ts");
}

TEST_F(SpineTest, ReplaceAndRemoveGuideByReference)
{
    Plant("Sections", "A-C");
    // C is stored at 3 but is the second live section; a replacement by rank would fill the null
    // entry and give "ADC".
    EXPECT_EQ(interface_->ReplaceSection(F("C"), F("D")), S_OK);
    EXPECT_EQ(Listed("Sections"), "A-D") << "replaced in its own place, past the null entry";

    // Clearing the journal before tracing starts limits the count to the three calls below.
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(interface_->ReplaceSection(F("A"), F("A")), S_OK);
    EXPECT_EQ(interface_->ReplaceGuide(nullptr, F("A")), S_OK);
    EXPECT_EQ(interface_->ReplaceSection(F("A"), nullptr), S_OK);
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 0) << "nothing to do writes nothing";
    KVRPlatformTest::TraceStore(false);
    // An unknown section is a failure, unlike the null arguments above.
    EXPECT_EQ(interface_->ReplaceSection(F("X"), F("Y")), E_FAIL);
    EXPECT_EQ(Listed("Sections"), "A-D");

    Plant("Guides", "A-C");
    EXPECT_EQ(interface_->ReplaceGuide(F("C"), F("B")), S_OK);
    // A null guide is accepted here, whereas RemoveSection refuses a null section.
    EXPECT_EQ(interface_->RemoveGuide(nullptr), S_OK);
    EXPECT_EQ(interface_->RemoveGuide(F("X")), E_FAIL);
    EXPECT_EQ(interface_->RemoveGuide(F("B")), S_OK);
    EXPECT_EQ(Listed("Guides"), "A-");
}

TEST_F(SpineTest, ListsAppendTheirSectionsAndTangents)
{
    Plant("Sections", "A-B");
    PlantTangents();
    KVRListValKVRISpecObject_var sections;
    // Both handles start on an unrelated feature, so the expected tangents can only come from the
    // call.
    KVRISpecObject_var start = F("X"), end = F("X");
    EXPECT_EQ(interface_->GetSections(sections, start, end), S_OK);
    // The second call appends to the same list: two live sections twice make 4, and entries 3 and
    // 4 repeat A and B.
    EXPECT_EQ(interface_->GetSections(sections, start, end), S_OK);
    ASSERT_EQ(sections.Size(), 4) << "null entries left out, the list not emptied";
    EXPECT_TRUE(sections[3] == F("A") && sections[4] == F("B"));
    EXPECT_TRUE(start == F("Ts") && end == F("Te"));

    KVRPlatformTest::PlantUnvalued(feature_, "EndSectionTangent");
    // The handles still hold Ts and Te from the calls above, so finding them null after the
    // failure shows the clearing.
    KVRPlatformTest::SetKeyUnresolvable("WFXSpine", "StartSectionTangent", true);
    EXPECT_EQ(interface_->GetSections(sections, start, end), E_FAIL);
    EXPECT_FALSE(start || end) << "both tangents are cleared first";
    EXPECT_EQ(sections.Size(), 4);

    Plant("Guides", "C-D");
    KVRListValKVRISpecObject_var guides;
    EXPECT_EQ(interface_->GetGuides(guides), S_OK);
    EXPECT_EQ(guides.Size(), 2);
}

TEST_F(SpineTest, StartPointAndOrientation)
{
    int orientation = 0;
    EXPECT_EQ(interface_->GetOrientation(orientation), S_OK);
    EXPECT_EQ(orientation, 2);
    EXPECT_EQ(interface_->SetOrientation(-1), S_OK);
    EXPECT_EQ(interface_->GetOrientation(orientation), S_OK);
    EXPECT_EQ(orientation, -1);

    EXPECT_EQ(interface_->SetStartPoint(F("P")), S_OK);
    KVRISpecObject_var point;
    EXPECT_EQ(interface_->GetStartPoint(point), S_OK);
    EXPECT_TRUE(point == F("P"));
    // A null start point unsets the attribute.
    EXPECT_EQ(interface_->SetStartPoint(nullptr), S_OK);
    EXPECT_EQ(StateOf(feature_, "StartPoint"), State::Unvalued);

    // Without attribute access the getter still succeeds and gives 2, although -1 was stored,
    // while the setter fails.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    orientation = 0;
    EXPECT_EQ(interface_->GetOrientation(orientation), S_OK);
    EXPECT_EQ(orientation, 2);
    EXPECT_EQ(interface_->SetOrientation(1), E_FAIL);
}

TEST_F(SpineTest, UnreachableOrRefusedEditsFail)
{
    Plant("Sections", "AB");
    PlantTangents();
    // The removal needs the end tangent as well as the list. When that key cannot be resolved it
    // fails, and the list is still "AB" in the check further down.
    KVRPlatformTest::SetKeyUnresolvable("WFXSpine", "EndSectionTangent", true);
    EXPECT_EQ(interface_->RemoveSection(F("B")), E_FAIL);
    KVRPlatformTest::ResetFaults();
    KVRPlatformTest::SetKeyUnresolvable("WFXSpine", "Sections", true);
    EXPECT_EQ(interface_->AddSection(F("D"), 1, nullptr), E_FAIL);
    EXPECT_EQ(interface_->ReplaceSection(F("A"), F("D")), E_FAIL);
    KVRPlatformTest::ResetFaults();
    EXPECT_EQ(Listed("Sections"), "AB");

    KVRPlatformTest::SetRefuseWrites(feature_, "Sections", true);
    EXPECT_EQ(interface_->AddSection(F("D"), 3, F("A")), E_FAIL);
    EXPECT_EQ(interface_->RemoveSection(F("A")), E_FAIL);
    EXPECT_EQ(Tangent("StartSectionTangent"), "Ts") << "a refused removal moves no tangent";
    KVRPlatformTest::SetRefuseWrites(feature_, "Sections", false);
    // The list accepts writes again, so the refused start tangent is now what makes the removal
    // fail.
    KVRPlatformTest::SetRefuseWrites(feature_, "StartSectionTangent", true);
    EXPECT_EQ(interface_->RemoveSection(F("A")), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "StartPoint", true);
    EXPECT_EQ(interface_->SetStartPoint(nullptr), E_FAIL);
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->AddGuide(F("D"), 1, nullptr), E_FAIL);
    EXPECT_EQ(interface_->RemoveGuide(F("A")), E_FAIL);
}

} // namespace
