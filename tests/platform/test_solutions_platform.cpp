// What the multiple-solution managers rely on in the platform: the line interfaces answering from
// the line's table, their setters journaled and refusable, and the preview handing over a fresh
// array on every call, or breaking down after it.

#include "KVRIWFXLine.h"
#include "KVRIWFXPreviewMultiple.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestSolutions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

// Two tests plant known data behind a feature and then read it back through the public interfaces,
// as a solution manager would. For a line, a table is planted, several interfaces on the same line
// read or change it, and the journal shows the calls made. For a preview, the attached data gives
// the bodies, descriptors and result, and the caller has to free the descriptor array after each
// call, even one that throws.
class SolutionsPlatformTest : public KVRPlatformFixture {};

TEST_F(SolutionsPlatformTest, LineInterfacesAnswerAndStoreTheLinesTable)
{
    const KVRISpecObject_var line = Make("WFXLine");
    kvr::LineTable table;
    table.kind = 5;
    table.bisectingChoice = 4;
    PlantLine(line, table);
    int kind = 0;
    EXPECT_EQ(KVRIWFXLine_var(line)->GetType(kind), S_OK);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(KVRIWFXLineBisecting_var(line)->GetSolutionChoice(), 4);

    const KVRIWFXLineBiTangent_var bitangent(line);
    ASSERT_TRUE(bitangent);
    // The four values after the index alternate in sign, so a shift by one place would show in the
    // values read back.
    EXPECT_EQ(bitangent->SetSolutionChoice(3, -1, 1, -1, 1), S_OK);
    int index = 0;
    int o[4] = {};
    bitangent->GetSolutionChoice(index, o[0], o[1], o[2], o[3]);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(std::vector<int>(o, o + 4), (std::vector<int>{-1, 1, -1, 1}));
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().back().service, "KVRIWFXLineBiTangent::SetSolutionChoice");
    EXPECT_EQ(Journal().back().args, (std::vector<std::string>{"3", "-1", "1", "-1", "1"}));

    // A refusing line journals the call and stores nothing.
    table = LineOf(line);
    // The table was just reread from the line, so planting it again changes the result code and
    // keeps the values stored above.
    table.setResult = E_FAIL;
    PlantLine(line, table);
    EXPECT_EQ(KVRIWFXLineAngle_var(line)->SetSolutionChoice(9), E_FAIL);
    EXPECT_EQ(LineOf(line).angleChoice, 0);
    EXPECT_EQ(JournalCount("KVRIWFXLineAngle::SetSolutionChoice"), 1);
}

TEST_F(SolutionsPlatformTest, PreviewHandsOverAFreshArrayOnEveryCallOrBreaksDownAfterIt)
{
    const KVRISpecObject_var circle = Make("WFXCircle");
    const KVRBody_var body = MakeBody(container_);
    // The second body is null and still takes a place: the list size below is 2.
    AttachPreview(circle, {{body, nullptr}, {1, -1}, 2, false});
    const KVRIWFXPreviewMultiple_var preview(circle);
    ASSERT_TRUE(preview);
    for (int call = 0; call < 2; ++call) {
        KVRListPtrKVRBody bodies;
        int* descriptors = nullptr;
        EXPECT_EQ(preview->ComputeAllSolutions(bodies, descriptors), 2);
        ASSERT_NE(descriptors, nullptr);
        EXPECT_EQ(descriptors[1], -1);
        // Each pass frees its array, so an array shared between calls would be freed twice.
        delete[] descriptors;
        EXPECT_EQ(bodies.Size(), 2);
        EXPECT_EQ(bodies.Locate(body.get()), 1);
    }
    EXPECT_EQ(JournalCount("KVRIWFXPreviewMultiple::ComputeAllSolutions"), 2);

    AttachPreview(circle, {{body}, {1}, 1, true});
    const KVRIWFXPreviewMultiple_var breaking(circle);
    KVRListPtrKVRBody bodies;
    int* descriptors = nullptr;
    // The outputs are filled before the exception leaves, so the caller owns the array on this
    // path too.
    EXPECT_THROW(breaking->ComputeAllSolutions(bodies, descriptors), KVRError::ThrowSmartPtr);
    EXPECT_EQ(bodies.Size(), 1);
    ASSERT_NE(descriptors, nullptr);
    delete[] descriptors;
}

} // namespace
