// A grid's visibility bits in its stored word, and the properties flag that lives in the extension
// object alone.

#include "KVRIWFXGrid.h"
#include "KVRModuleFixture.h"
#include "KVRWorkingSupportFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace KVRPlatformTest;

// Checks the three visibility flags against the integer stored in "Visible". A test plants a word
// in the feature, calls a getter or setter through interface_, and reads the word back from the
// store. The flags are the bits of value 1, 2 and 4; a getter answers that value and not 1, while
// a setter takes any non-zero number as on. The higher bits of the word belong to no flag here and
// have to survive each edit.
class GridBitsTest : public KVRFeatureFixture<KVRIWFXGrid> {
protected:
    GridBitsTest() : KVRFeatureFixture("WFXGrid") {}

    std::optional<int> Stored() const
    {
        if (StateOf(feature_, "Visible") == State::Unvalued) return std::nullopt;
        return Integer(feature_, "Visible");
    }
};

TEST_F(GridBitsTest, EachGetterAnswersItsBitsValueOfTheStoredWord)
{
    struct Row {
        std::optional<int> stored;
        int flag0, flag1, flag2;
    };
    // 5 is 4 + 1, so flags 0 and 2 answer 1 and 4. 0x78 has just higher bits set and answers 0
    // three times; 0x7A adds the 2.
    const Row rows[] = {
        {std::nullopt, 0, 0, 0}, {5, 1, 0, 4}, {7, 1, 2, 4}, {2, 0, 2, 0}, {0x78, 0, 0, 0}, {0x7A, 0, 2, 0},
    };
    for (const Row& row : rows) {
        if (row.stored)
            PlantInteger(feature_, "Visible", *row.stored);
        else
            PlantUnvalued(feature_, "Visible");
        SCOPED_TRACE(row.stored ? std::to_string(*row.stored) : "unvalued");
        EXPECT_EQ(interface_->GetVisibleFlag0(), row.flag0);
        EXPECT_EQ(interface_->GetVisibleFlag1(), row.flag1);
        EXPECT_EQ(interface_->GetVisibleFlag2(), row.flag2);
    }
    // The word has all three bits set and would add up to 7, so a sum of 0 is owed to the missing
    // access.
    PlantInteger(feature_, "Visible", 7);
    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetVisibleFlag0() + interface_->GetVisibleFlag1() + interface_->GetVisibleFlag2(),
              0);
}

// A row whose writes are refused and that still answers S_OK wrote nothing.
TEST_F(GridBitsTest, EachSetterChangesItsBitAloneAndOnlyWhenTheWordChanges)
{
    enum Bit { B0, B1, B2 };
    struct Row {
        const char* name;
        std::optional<int> stored;
        Bit bit;
        int value;
        bool refused;
        HRESULT hr;
        std::optional<int> after;
    };
    // Off clears the bit and on sets it: 0x7F without 4 is 0x7B, 0x78 with 2 is 0x7A. Flag 2 given
    // 1 over 5 differs from the getter's 4, yet 5 with 4 set is still 5, so nothing is written.
    // Off over an unvalued attribute leaves it unvalued and does not store a 0.
    const Row rows[] = {
        {"on over unvalued", std::nullopt, B1, 1, false, S_OK, 2},
        {"off of a set bit", 5, B0, 0, false, S_OK, 4},
        {"on, already on: getter equals", 5, B0, 1, true, S_OK, 5},
        {"on given 1, already on: same word", 5, B2, 1, true, S_OK, 5},
        {"on given its value, already on", 6, B2, 4, true, S_OK, 6},
        {"off over unvalued: nothing", std::nullopt, B2, 0, true, S_OK, std::nullopt},
        {"high bits kept, on", 0x78, B1, 1, false, S_OK, 0x7A},
        {"high bits kept, off", 0x7F, B2, 0, false, S_OK, 0x7B},
        {"any non-zero is on", 0, B0, 7, false, S_OK, 1},
        {"negative is on", 0, B2, -1, false, S_OK, 4},
        {"refused write fails", 5, B1, 1, true, E_FAIL, 5},
        {"refused write fails, off", 5, B2, 0, true, E_FAIL, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.stored)
            PlantInteger(feature_, "Visible", *row.stored);
        else
            PlantUnvalued(feature_, "Visible");
        // Armed after planting and lifted before the checks, so the refusal covers the setter
        // alone.
        SetRefuseWrites(feature_, "Visible", row.refused);
        HRESULT hr = S_OK;
        switch (row.bit) {
        case B0:
            hr = interface_->SetVisibleFlag0(row.value);
            break;
        case B1:
            hr = interface_->SetVisibleFlag1(row.value);
            break;
        case B2:
            hr = interface_->SetVisibleFlag2(row.value);
            break;
        }
        SetRefuseWrites(feature_, "Visible", false);
        EXPECT_EQ(hr, row.hr);
        // An empty expectation means the attribute must still be unvalued, which is not the same
        // as holding 0; hence the state is checked and not just the number.
        if (row.after) {
            ASSERT_NE(StateOf(feature_, "Visible"), State::Unvalued);
            EXPECT_EQ(Integer(feature_, "Visible"), *row.after);
        } else {
            EXPECT_EQ(StateOf(feature_, "Visible"), State::Unvalued);
        }
    }
}

TEST_F(GridBitsTest, ASetterWithoutAttributeAccessFails)
{
    PlantInteger(feature_, "Visible", 1);
    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetVisibleFlag1(1), E_FAIL);
    // The getter reads 0 without access, so asking for off has nothing to do.
    EXPECT_EQ(interface_->SetVisibleFlag2(0), S_OK);
    // Access comes back before the word is read; it is still 1, without the 2 that the failed call
    // asked for.
    SetNoAttrAccess(feature_, false);
    EXPECT_EQ(Integer(feature_, "Visible"), 1);
}

TEST_F(GridBitsTest, ACartesianGridIsAGrid)
{
    // A cartesian grid has to answer both the grid interface and the properties interface, and
    // given 1 for flag 2 it stores 4 in its own "Visible".
    const KVRISpecObject_var cartesian = Make("WFXCartGrid");
    const KVRIWFXGrid_var grid(cartesian);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->SetVisibleFlag2(1), S_OK);
    EXPECT_EQ(Integer(cartesian, "Visible"), 4);
    EXPECT_TRUE(KVRIWFXGridProperties_var(cartesian));
}

TEST_F(GridBitsTest, ThePropertiesFlagLivesWithTheExtensionObjectAndNeverInTheFeature)
{
    // The shared check gets a callback that looks at a second grid, to show that the flag is not
    // shared between extension objects. The flag starts at 7 there, so the 1 is the getter's
    // answer.
    KVRExpectPropertiesFlagOfTheExtension(feature_, [this] {
        // Another grid's extension starts at 1.
        unsigned char flag = 7;
        const KVRIWFXGridProperties_var other(Make("WFXGrid"));
        EXPECT_EQ(other->GetPropertiesFlag(flag), S_OK);
        EXPECT_EQ(flag, 1);
    });
    // Checked after the flag has been exercised: the feature must not have gained an attribute of
    // that name.
    EXPECT_FALSE(DynamicCodes(feature_, "PropertiesFlag"));
}

} // namespace
