// The exported circle-kind predicates, found by their unmangled names as a host finds them.

#include "KVRIWFXCircle.h"
#include "KVRModuleFixture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Predicate = KVRBoolean (*)(KVRBaseUnknown*);

// One row of the table: an exported name, the Type value it has to answer for, and a pointer that
// stays null until SetUp resolves it.
struct Named {
    const char* name;
    int kind;
    Predicate predicate = nullptr;
};

class CirclePredicatesTest : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        for (Named& p : predicates_) {
            // dlsym looks up the literal string, so an export with a C++-mangled name would give
            // null here.
            p.predicate = reinterpret_cast<Predicate>(dlsym(KVRLoadModule(), p.name));
            // A fatal failure in SetUp keeps the test body from running, so Answering does not
            // call through a null pointer.
            ASSERT_NE(p.predicate, nullptr) << p.name << " is not exported";
        }
    }

    // The predicates that answer TRUE for `object`.
    std::vector<std::string> Answering(KVRBaseUnknown* object) const
    {
        // Names are gathered from the whole table, so a result equal to one name also proves that
        // the other predicates stayed silent.
        std::vector<std::string> names;
        for (const Named& p : predicates_)
            if (p.predicate(object)) names.push_back(p.name);
        return names;
    }

    std::vector<Named> predicates_ = {
        {"KVRWFXIsACtrRadCircle", 0},          {"KVRWFXIsACtrPtCircle", 1},
        {"KVRWFXIsA2PointsRadCircle", 2},      {"KVRWFXIsA3PointsCircle", 3},
        {"KVRWFXIsABitangentRadiusCircle", 4}, {"KVRWFXIsABitangentPointCircle", 5},
        {"KVRWFXIsATritangentCircle", 6},      {"KVRWFXIsACenterTangentCircle", 7},
        {"KVRWFXIsACenterAxisCircle", 8},      {"KVRWFXIsAnExplicitCircle", 30},
    };
};

TEST_F(CirclePredicatesTest, ExactlyTheKindsOwnPredicateAnswers)
{
    const auto circle = Make("WFXCircle");
    for (const Named& p : predicates_) {
        KVRPlatformTest::PlantInteger(circle, "Type", p.kind);
        EXPECT_EQ(Answering(circle.get()), std::vector<std::string>{p.name});
        // An extension of the circle is told from its feature.
        EXPECT_EQ(Answering(KVRIWFXCircle_var(circle).get()), std::vector<std::string>{p.name});
    }
}

TEST_F(CirclePredicatesTest, NoPredicateAnswersWithoutAKindOfTheTable)
{
    const auto circle = Make("WFXCircle");
    EXPECT_TRUE(Answering(circle.get()).empty()) << "an unvalued kind is not kind 0";
    // The values sit just outside the table's kinds: -1 below 0, 9 above 8, and 29 and 31 on
    // either side of 30.
    for (const int kind : {-1, 9, 29, 31}) {
        KVRPlatformTest::PlantInteger(circle, "Type", kind);
        EXPECT_TRUE(Answering(circle.get()).empty()) << kind;
    }
    // Type goes back to a kind that has a predicate, so an empty answer below can only come from
    // the failing access.
    KVRPlatformTest::PlantInteger(circle, "Type", 0);
    KVRPlatformTest::SetNoAttrAccess(circle, true);
    EXPECT_TRUE(Answering(circle.get()).empty()) << "no attribute access";
    KVRPlatformTest::SetNoAttrAccess(circle, false);
    KVRPlatformTest::SetAttrAccessThrows(circle, true);
    EXPECT_TRUE(Answering(circle.get()).empty()) << "a platform error while asking is no access";
    EXPECT_TRUE(Answering(nullptr).empty());
}

} // namespace
