// The rules of the extrusion, revolution, cylinder and sphere: limit types switching their
// parameters, the mirrored extents, the orientation inversions, the sphere's limitation mode and the
// surface-or-volume context.

#include "KVRIKpvRelationFactory.h"
#include "KVRIWFXCylinder.h"
#include "KVRIWFXExtrude.h"
#include "KVRIWFXRevol.h"
#include "KVRIWFXSphere.h"
#include "KVRLimitSurfaceFixture.h"

#include <functional>
#include <string>

namespace {

using Feature = KVRISpecObject_var;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;
using Extrude = KVRIWFXExtrude;
using Revol = KVRIWFXRevol;
using Cylinder = KVRIWFXCylinder;
using Sphere = KVRIWFXSphere;

// A parameter's two marks as text: enabled, then inapplicable ("TF": on and applicable).
std::string Marks(const KVRIKpvParm_var& p)
{
    // A null handle gives "-", which equals no pair of marks, so a parameter that is missing where
    // one is expected fails the comparison instead of being dereferenced.
    if (!p) return "-";
    return std::string(p->IsEnabled() ? "T" : "F") + (p->IsInapplicable() ? "T" : "F");
}
// Neither state the rule leaves, so an untouched parameter shows.
constexpr const char* kUntouched = "TT";

// --- limit types ---------------------------------------------------------------------------------

struct LimitClass {
    // Used both to make the feature and to name the class whose key is made unresolvable.
    const char* lateType;
    // In this and the arrays below, index 0 belongs to the first limit and index 1 to the second.
    const char* type[2];
    const char* upto[2];
    const char* dimension[2];
    const char* offset[2]; // null: the class has none
    // True where type 2 leaves the dimension alone when Context is nonzero; false where Context
    // has no say in the switching.
    bool readsContext;
    // The limit counts from 1 here, while the arrays above count from 0, so callers convert with
    // limit - 1.
    std::function<HRESULT(const Feature&, int limit, int type)> set;
};

// Both limit-type tests loop over this table, so a class added here gets all their cases. The two
// entries differ on purpose: one has no offsets and depends on Context, the other has offsets and
// ignores it.
const LimitClass kLimitClasses[] = {
    {"WFXExtrude",
     {"FirstLimitType", "SecondLimitType"},
     {"FirstUpto", "SecondUpto"},
     {"Length1", "Length2"},
     {nullptr, nullptr},
     true,
     [](const Feature& f, int limit, int type) {
         // Anything but 1 goes to the second limit; the tests pass 1 or 2.
         const KVRIWFXExtrude_var e(f);
         return limit == 1 ? e->SetFirstLimitType(type) : e->SetSecondLimitType(type);
     }},
    {"WFXRevol",
     {"FirstLimitType", "SecondLimitType"},
     {"FirstUpto", "SecondUpto"},
     {"Angle1", "Angle2"},
     {"AngleOffset1", "AngleOffset2"},
     false,
     [](const Feature& f, int limit, int type) {
         const KVRIWFXRevol_var r(f);
         return limit == 1 ? r->SetFirstLimitType(type) : r->SetSecondLimitType(type);
     }},
};

// The helpers put state straight into the feature instead of going through the interface setters,
// so a mark or up-to element that changes afterwards was changed by the one setter under test.
class LimitSurfaceRulesTest : public KVRLimitSurfaceFixture {
protected:
    // A parameter planted in `attr`, marked untouched.
    KVRIKpvParm_var PlantParameter(const Feature& f, const char* attr)
    {
        // The value 1.0 plays no part, since the tests look at the marks alone. Both marks start
        // TRUE because a switch ends in "TF" or "FT": each of these differs from "TT" in one mark,
        // so either direction of switching is visible.
        const KVRIKpvParm_var p = Length(1.0);
        p->SetEnabled(TRUE);
        p->SetInapplicable(TRUE);
        KVRPlatformTest::PlantObject(f, attr, KVRBaseUnknown_var(p));
        return p;
    }
    // A null handle means nothing was planted there, and the checks skip it: a class without
    // offsets, or the dimension left out on request.
    struct Planted {
        KVRIKpvParm_var dimension[2], offset[2];
        Feature upto[2];
    };
    // withoutDimension names a limit counted from 1, so the default 0 matches neither and both
    // dimensions are planted. With 2, the turn i = 1 compares 2 with 2 and skips that dimension,
    // while its offset and up-to element are still planted.
    Planted PlantLimits(const LimitClass& c, const Feature& f, int withoutDimension = 0)
    {
        Planted p;
        for (int i = 0; i < 2; ++i) {
            if (withoutDimension != i + 1) p.dimension[i] = PlantParameter(f, c.dimension[i]);
            if (c.offset[i]) p.offset[i] = PlantParameter(f, c.offset[i]);
            p.upto[i] = Make("WFXPoint");
            KVRPlatformTest::PlantObject(f, c.upto[i], KVRBaseUnknown_var(p.upto[i]));
        }
        return p;
    }
    // Here i is the array index, not the limit number. The up-to element must still be the very
    // feature that was planted, not merely some feature.
    static void ExpectUntouched(const LimitClass& c, const Feature& f, const Planted& p, int i)
    {
        if (p.dimension[i]) {
            EXPECT_EQ(Marks(p.dimension[i]), kUntouched);
        }
        if (p.offset[i]) {
            EXPECT_EQ(Marks(p.offset[i]), kUntouched);
        }
        EXPECT_TRUE(KVRPlatformTest::Object(f, c.upto[i]) == p.upto[i]);
    }
};

// Runs 2 classes, 2 limits, 3 types, 2 contexts and a held or missing dimension, 48 cases in all.
// Each case makes its own feature, so no marks or types carry over from the case before.
TEST_F(LimitSurfaceRulesTest, LimitTypesSwitchTheirLimitsParameters)
{
    for (const LimitClass& c : kLimitClasses) {
        for (const int limit : {1, 2}) {
            for (const int type : {1, 2, 3}) {
                for (const int context : {0, 1}) {
                    for (const bool dimensionHeld : {true, false}) {
                        SCOPED_TRACE(::testing::Message()
                                     << c.lateType << " limit " << limit << " type " << type << " context "
                                     << context << (dimensionHeld ? "" : ", no dimension"));
                        const int i = limit - 1;
                        const Feature f = Make(c.lateType);
                        // Planted for the revolution too, which shows that its switching does not
                        // change with Context.
                        KVRPlatformTest::PlantInteger(f, "Context", context);
                        // Leaving out the dimension of the limit being set checks that the setter
                        // still succeeds, stores the type and treats the offset and up-to element
                        // as usual.
                        const Planted p = PlantLimits(c, f, dimensionHeld ? 0 : limit);
                        EXPECT_EQ(c.set(f, limit, type), S_OK);

                        // An extrusion with Context 1 and type 2 keeps its dimension at "TT"; a
                        // revolution with the same values gets "FT".
                        const bool volumeKeeps = c.readsContext && context != 0;
                        // Type 1 turns the dimension on, type 2 turns it off unless the context
                        // keeps it, and type 3 leaves both marks alone.
                        const char* dimension = type == 1                   ? "TF"
                                                : type == 2 && !volumeKeeps ? "FT"
                                                                            : kUntouched;
                        // The offset goes the opposite way to the dimension: off for type 1, on
                        // for type 2, untouched for type 3. Context does not enter into it.
                        const char* offset = type == 1 ? "FT" : type == 2 ? "TF" : kUntouched;
                        if (dimensionHeld) {
                            EXPECT_EQ(Marks(p.dimension[i]), dimension);
                        }
                        if (p.offset[i]) {
                            EXPECT_EQ(Marks(p.offset[i]), offset);
                        }
                        const Feature upto = KVRPlatformTest::Object(f, c.upto[i]);
                        if (type == 1) {
                            EXPECT_FALSE(upto) << "a dimension clears the up-to element";
                        } else {
                            EXPECT_TRUE(upto == p.upto[i]);
                        }
                        EXPECT_EQ(KVRPlatformTest::Integer(f, c.type[i]), type);
                        // 1 - i picks the other limit: setting limit 1 gives i = 0 and checks
                        // index 1.
                        ExpectUntouched(c, f, p, 1 - i);
                        // An attribute that was not written reads as 0 here, which is none of the
                        // types 1 to 3 being set.
                        EXPECT_EQ(KVRPlatformTest::Integer(f, c.type[1 - i]), 0) << "the other limit's type";
                    }
                }
            }
        }
    }
}

// A limit type that cannot be written switches nothing; one already stored switches again.
TEST_F(LimitSurfaceRulesTest, LimitTypesOutOfReachSwitchNothingAndStoredOnesSwitchAgain)
{
    for (const LimitClass& c : kLimitClasses) {
        const struct {
            const char* what;
            std::function<void(const Feature&)> arm;
        } faults[] = {
            {"no access", [](const Feature& f) { KVRPlatformTest::SetNoAttrAccess(f, true); }},
            {"no attribute set", [](const Feature& f) { KVRPlatformTest::SetNoAttrSet(f, true); }},
            {"unresolvable key",
             [&c](const Feature&) { KVRPlatformTest::SetKeyUnresolvable(c.lateType, c.type[0], true); }},
        };
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::string(c.lateType) + ", " + fault.what);
            KVRPlatformTest::ResetFaults();
            const Feature f = Make(c.lateType);
            // Planted before the fault is armed, so the fault meets only the setter call.
            const Planted p = PlantLimits(c, f);
            fault.arm(f);
            // Type 1 is the telling choice: had it gone through, it would have changed the
            // dimension, the offset where there is one, and the up-to element.
            EXPECT_EQ(c.set(f, 1, 1), E_FAIL);
            // Faults are lifted before the checks so that they read what the feature really holds.
            KVRPlatformTest::ResetFaults();
            ExpectUntouched(c, f, p, 0);
            EXPECT_EQ(StateOf(f, c.type[0]), State::Unvalued);
        }

        SCOPED_TRACE(std::string(c.lateType) + ", stored already");
        const Feature f = Make(c.lateType);
        // The stored type already equals the one about to be set, while the parameters are planted
        // as "TT". The switching therefore has to run even though the type itself needs no write.
        KVRPlatformTest::PlantInteger(f, c.type[0], 1);
        const Planted p = PlantLimits(c, f);
        KVRPlatformTest::TraceStore(true);
        // Cleared after the planting, so the count below covers only the setter call.
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(c.set(f, 1, 1), S_OK);
        EXPECT_EQ(Marks(p.dimension[0]), "TF");
        EXPECT_FALSE(KVRPlatformTest::Object(f, c.upto[0]));
        EXPECT_EQ(StoreWrites(c.type[0]), 0) << "the type is not written again";

        SCOPED_TRACE("refused write");
        const Feature refused = Make(c.lateType);
        const Planted q = PlantLimits(c, refused);
        // Only the type attribute refuses writes, so the switching of the dimension still goes
        // through. A failed call can therefore leave the parameters switched with the type not
        // stored. Context is not planted here, and the extrusion then switches as it does for 0.
        KVRPlatformTest::SetRefuseWrites(refused, c.type[0], true);
        EXPECT_EQ(c.set(refused, 1, 2), E_FAIL) << "the store's refusal";
        EXPECT_EQ(Marks(q.dimension[0]), "FT") << "switched before the write";
    }
}

// --- context -------------------------------------------------------------------------------------

TEST_F(LimitSurfaceRulesTest, ContextStoresOnlySurfaceOrVolume)
{
    // Matched by index with lateTypes below, so both lists must keep the same order.
    const std::function<HRESULT(const Feature&, int)> setters[] = {
        [](const Feature& f, int v) { return KVRIWFXExtrude_var(f)->SetContext(v); },
        [](const Feature& f, int v) { return KVRIWFXRevol_var(f)->SetContext(v); },
    };
    const char* lateTypes[] = {"WFXExtrude", "WFXRevol"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(lateTypes[k]);
        const Feature f = Make(lateTypes[k]);
        // Starting from 1 makes a wrongly stored 2, -1 or 5 show in the value as well as in the
        // write count.
        KVRPlatformTest::PlantInteger(f, "Context", 1);
        KVRPlatformTest::TraceStore(true);
        KVRPlatformTest::ClearJournal();
        for (const int ignored : {2, -1, 5}) {
            EXPECT_EQ(setters[k](f, ignored), S_OK);
        }
        EXPECT_EQ(setters[k](f, 1), S_OK);
        EXPECT_EQ(StoreWrites("Context"), 0) << "nothing else, and the stored value, are not written";
        EXPECT_EQ(KVRPlatformTest::Integer(f, "Context"), 1);
        // The first real change, from 1 to 0, which shows that the setter was not simply ignoring
        // everything.
        EXPECT_EQ(setters[k](f, 0), S_OK);
        EXPECT_EQ(KVRPlatformTest::Integer(f, "Context"), 0);

        KVRPlatformTest::SetNoAttrAccess(f, true);
        EXPECT_EQ(setters[k](f, 5), S_OK) << "ignored before the access is asked for";
        // The same fault that did not matter for 5 makes a valid value fail, so the range check
        // has to stay ahead of the access check.
        EXPECT_EQ(setters[k](f, 1), E_FAIL);
        KVRPlatformTest::SetNoAttrAccess(f, false);
    }
}

// --- orientation ---------------------------------------------------------------------------------

TEST_F(LimitSurfaceRulesTest, InversionWritesTheNegationOfWhatIsRead)
{
    const struct {
        const char* lateType;
        std::function<HRESULT(const Feature&)> invert;
        // What the first inversion stores on a fresh feature. The extrusion and the cylinder start
        // from false and store TRUE; the revolution starts from true and stores FALSE.
        int unvaluedBecomes;
    } classes[] = {
        {"WFXExtrude", [](const Feature& f) { return KVRIWFXExtrude_var(f)->InvertOrientation(); }, TRUE},
        {"WFXRevol", [](const Feature& f) { return KVRIWFXRevol_var(f)->InvertOrientation(); }, FALSE},
        {"WFXCylinder", [](const Feature& f) { return KVRIWFXCylinder_var(f)->InvertOrientation(); }, TRUE},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.lateType);
        const Feature f = Make(c.lateType);
        // Three inversions in a row show that each starts from the stored value: an extrusion goes
        // TRUE, FALSE, TRUE and a revolution FALSE, TRUE, FALSE.
        EXPECT_EQ(c.invert(f), S_OK);
        EXPECT_EQ(KVRPlatformTest::Integer(f, "Orientation"), c.unvaluedBecomes) << "unvalued";
        EXPECT_EQ(c.invert(f), S_OK);
        EXPECT_EQ(KVRPlatformTest::Integer(f, "Orientation"), !c.unvaluedBecomes);
        EXPECT_EQ(c.invert(f), S_OK);
        EXPECT_EQ(KVRPlatformTest::Integer(f, "Orientation"), c.unvaluedBecomes);

        const struct {
            const char* what;
            std::function<void(const Feature&)> arm;
        } faults[] = {
            {"no access", [](const Feature& g) { KVRPlatformTest::SetNoAttrAccess(g, true); }},
            {"unresolvable key",
             [&c](const Feature&) { KVRPlatformTest::SetKeyUnresolvable(c.lateType, "Orientation", true); }},
            {"refused write",
             [](const Feature& g) { KVRPlatformTest::SetRefuseWrites(g, "Orientation", true); }},
        };
        for (const auto& fault : faults) {
            SCOPED_TRACE(fault.what);
            const Feature g = Make(c.lateType);
            // Stored as true before the fault is armed, so an inversion that got through would
            // leave FALSE and be noticed below.
            KVRPlatformTest::PlantBoolean(g, "Orientation", true);
            fault.arm(g);
            EXPECT_EQ(c.invert(g), E_FAIL);
            KVRPlatformTest::ResetFaults();
            EXPECT_EQ(KVRPlatformTest::Integer(g, "Orientation"), TRUE);
        }
    }
}

TEST_F(LimitSurfaceRulesTest, RevolutionOrientationKeepsTheCallersValueUntilStored)
{
    const Feature f = Make("WFXRevol");
    // 7 is neither TRUE nor FALSE, so it survives only if the getter does not write. The getter
    // returns S_OK all the same, so callers must set their variable before the call.
    unsigned char orientation = 7;
    EXPECT_EQ(KVRIWFXRevol_var(f)->GetOrientation(orientation), S_OK);
    EXPECT_EQ(orientation, 7);
    // The inversion does not see the caller's 7. It turns the unvalued state into a stored FALSE,
    // which the next read then hands out.
    EXPECT_EQ(KVRIWFXRevol_var(f)->InvertOrientation(), S_OK);
    EXPECT_EQ(KVRIWFXRevol_var(f)->GetOrientation(orientation), S_OK);
    EXPECT_EQ(orientation, FALSE);
}

// --- sphere --------------------------------------------------------------------------------------

TEST_F(LimitSurfaceRulesTest, SphereLimitsReadAsZeroOrOne)
{
    const Feature f = Make("WFXSphere");
    const KVRIWFXSphere_var sphere(f);
    int limits = 7;
    EXPECT_EQ(sphere->GetLimits(limits), S_OK);
    EXPECT_EQ(limits, 0) << "unvalued";
    // Only a stored 1 reads as 1. Out-of-range values such as 2 and -1 read as 0 instead of being
    // passed on or reported as an error.
    for (const auto& [stored, read] : {std::pair{2, 0}, std::pair{1, 1}, std::pair{-1, 0}, std::pair{0, 0}}) {
        KVRPlatformTest::PlantInteger(f, "Limits", stored);
        // Set back to 7 for each pair, so a getter that wrote nothing could not pass on the
        // previous result.
        limits = 7;
        EXPECT_EQ(sphere->GetLimits(limits), S_OK);
        EXPECT_EQ(limits, read) << "stored " << stored;
    }
}

TEST_F(LimitSurfaceRulesTest, SphereLimitsWriteOnlyTheTwoModesAndSwitchNoAngle)
{
    const Feature f = Make("WFXSphere");
    const KVRIWFXSphere_var sphere(f);
    const KVRIKpvParm_var angle = Length(30.0);
    // The marks start as "FF", so either kind of switch would turn one of them on.
    angle->SetEnabled(FALSE);
    KVRPlatformTest::PlantObject(f, "Angle1", KVRBaseUnknown_var(angle));
    KVRPlatformTest::TraceStore(true);

    // An undefined mode fails here, whereas SetContext on the extrusion and revolution ignores one
    // and returns S_OK.
    EXPECT_EQ(sphere->SetLimits(2), E_FAIL);
    EXPECT_EQ(sphere->SetLimits(-1), E_FAIL);
    EXPECT_EQ(StateOf(f, "Limits"), State::Unvalued) << "no undefined mode is stored";
    EXPECT_EQ(sphere->SetLimits(1), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(f, "Limits"), 1);
    EXPECT_EQ(Marks(angle), "FF") << "no angle is switched";
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(f, "Angle1"), 0);
    // Drops the write made by the first SetLimits(1), so the count below belongs to the repeated
    // call alone.
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(sphere->SetLimits(1), S_OK);
    EXPECT_EQ(StoreWrites("Limits"), 0) << "the stored value is not written again";
    EXPECT_EQ(sphere->SetLimits(0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(f, "Limits"), 0);
}

} // namespace
