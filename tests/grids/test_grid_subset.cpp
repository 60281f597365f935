// Grid subsets: the name read as empty until written, the listing and count without attribute
// access, and the grid set found through the aggregation.

#include "KVRGridFixture.h"

namespace {

using namespace KVRPlatformTest;

class GridSubset : public KVRGridFixture {
protected:
    static KVRIWFXGridSubset_var Subset(const KVRISpecObject_var& s) { return KVRIWFXGridSubset_var(s); }
};

TEST_F(GridSubset, NameReadsEmptyUntilWritten)
{
    const KVRISpecObject_var s = Make("WFXGridSubset");
    KVRUnicodeString name("x");
    EXPECT_EQ(Subset(s)->GetFaceName(name), S_OK);
    EXPECT_EQ(name.str(), "");
    PlantString(s, "FaceName", "A");
    EXPECT_EQ(Subset(s)->GetFaceName(name), S_OK);
    EXPECT_EQ(name.str(), "A");
    const KVRIWFXGridSubset_var subset = Subset(s);
    SetNoAttrAccess(s, true);
    EXPECT_EQ(subset->GetFaceName(name), E_FAIL);
    EXPECT_EQ(name.str(), "");
}

TEST_F(GridSubset, WithoutAccessOrGridSet)
{
    const Grid& g = BuildGrid({{1, "A"}});
    const KVRIWFXGridSubset_var a = Subset(g.subsets.at("A"));
    KVRIWFXGridSet_var set;
    EXPECT_EQ(a->GetGridSet(set), S_OK);
    EXPECT_EQ(KVRIdentity(set.get()), KVRIdentity(g.set.get()));
    EXPECT_EQ(Subset(Make("WFXGridSubset"))->GetGridSet(set), E_FAIL);
    EXPECT_FALSE(set);

    SetNoAttrAccess(g.subsets.at("A"), true);
    KVRListValKVRISpecObject_var faces;
    faces.Append(g.origin);
    int count = 7;
    EXPECT_EQ(a->GetFaces(faces), S_OK);
    EXPECT_EQ(faces.Size(), 0);
    EXPECT_EQ(a->GetFaceCount(count), E_FAIL);
    EXPECT_EQ(count, 0);
    SetNoAttrAccess(g.subsets.at("A"), false);
    SetNoAttrSet(g.subsets.at("A"), true);
    EXPECT_EQ(a->GetFaceCount(count), E_FAIL);
}

} // namespace
