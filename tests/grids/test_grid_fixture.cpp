// The grid builder lays out sound grid sets, and the checker tells each way one can be broken.

#include "KVRGridFixture.h"

namespace {

using namespace KVRPlatformTest;

// Each test builds grids through the fixture and reads the checker's answer as text, where an
// empty string means a sound grid. The first test runs layouts that must pass and pins down how
// the builder chains faces and shares steps; the second damages a sound grid once per row and
// looks for a fragment of the complaint.
class GridFixture : public KVRGridFixture {};

TEST_F(GridFixture, BuiltGridsAreSound)
{
    // The cases include no face at all, a lone zero face, subsets given out of offset order, and
    // sides without a zero face.
    const std::vector<std::vector<FaceSpec>> layouts = {
        {},
        {{0.0, "A"}},
        {{-2, "A"}, {-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}},
        {{3, "C"}, {1, "A"}, {2, "B"}},
        {{-1.5, "N"}, {2.5, "P"}},
    };
    for (const auto& layout : layouts) {
        const Grid& g = BuildGrid(layout);
        EXPECT_EQ(CheckGrid(g.set), "") << Layout(g.set);
    }
    // grid_ holds the grid built last, here the layout without a zero face.
    EXPECT_EQ(Layout(grid_.set), "N:-1.5 P:2.5");
    const Grid& g = BuildGrid({{-2, "A"}, {-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}});
    EXPECT_EQ(Layout(g.set), "A:-2 A:-1 A:0 B:1 B:2");
    // The faces at -2, -1, 1 and 2 each stand 1.0 from their reference.
    EXPECT_EQ(Count(g.set, "Offsets"), 1) << "four steps of 1.0 share one parameter";
    EXPECT_EQ(Object(g.Face(-1), "Reference"), g.Face(0));
    EXPECT_EQ(Object(g.Face(1), "Reference"), g.Face(0));
    EXPECT_EQ(Object(g.Face(0), "Reference"), g.origin);
}

TEST_F(GridFixture, CheckerNamesWhatIsBroken)
{
    struct Break {
        const char* what;
        void (*apply)(const Grid&);
        const char* expected; // part of the checker's answer
    };
    // Planting into a list attribute appends, so the out-of-order row puts F-2 behind F0 as a
    // second entry and is reported as a duplicate.
    const Break breaks[] = {
        {"face listed twice", [](const Grid& g) { PlantObject(g.subsets.at("B"), "Faces", g.Face(2)); },
         "F2 listed twice"},
        {"out of order", [](const Grid& g) { PlantObject(g.subsets.at("A"), "Faces", g.Face(-2)); },
         "listed twice"},
        {"chain skips a face", [](const Grid& g) { PlantObject(g.Face(2), "Reference", g.Face(0)); },
         "F2 references F0 instead of F1"},
        {"chain never ends", [](const Grid& g) { PlantObject(g.Face(1), "Reference", g.Face(2)); },
         "never reaches the origin"},
        {"step switched on",
         [](const Grid& g) { KVRIKpvParm_var(Object(g.set, "Offsets", 1))->SetEnabled(1); }, "switched-off"},
        {"step not listed", [](const Grid& g) { PlantEmptyList(g.set, "Offsets"); }, "not in Offsets"},
        {"face aggregated elsewhere",
         [](const Grid& g) { ASSERT_EQ(g.Face(-1)->AddComponent("", g.set.get(), ""), S_OK); },
         "F-1 not aggregated by SSA"},
    };
    for (const Break& b : breaks) {
        // A fresh grid per row keeps one row's damage out of the next.
        const Grid& g = BuildGrid({{-2, "A"}, {-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}});
        b.apply(g);
        EXPECT_NE(CheckGrid(g.set).find(b.expected), std::string::npos) << b.what << ": " << CheckGrid(g.set);
    }
}

} // namespace
