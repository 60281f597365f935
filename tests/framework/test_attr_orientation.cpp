// The orientation-as-boolean kind under its encodings, and a must-read feature getter judged on the
// handle it hands out.

#include "test_attr_support.h"

#include "KVRIKpvParm.h"
#include "KVRIWFXFactory.h"
#include "KVRPylFactoryUtilities.h"

#include <optional>
#include <vector>

namespace {

using namespace KVRPylAttr;

// Translates between a stored boolean and the integers -1 and +1, with the direction given by the
// encoding passed to each call. Reads are checked against planted booleans, and stores are checked
// by reading the attribute back and counting writes. The last test leaves orientations and plants
// features of two kinds in one attribute to see which of them a parameter getter accepts.
class FrameworkAttrOrientationTest : public FrameworkAttrFixture {};
class FrameworkAttrMustReadTest : public FrameworkAttrFixture {};

// TRUE stands for -1, an unvalued attribute reads -1, and only +1 stores FALSE.
constexpr OrientationEncoding kTrueIsMinusOne{FALSE, -1, 1};
// TRUE stands for +1, an unvalued attribute reads +1, and only -1 stores FALSE.
constexpr OrientationEncoding kTrueIsPlusOne{TRUE, 1, -1};

TEST_F(FrameworkAttrOrientationTest, EncodingsReadAndStore)
{
    // An empty planted field leaves the attribute unvalued. The no-access row plants FALSE, which
    // would read as 1, so the expected -1 can only be the encoding's fallback and not the stored
    // value.
    const struct {
        const char* what;
        OrientationEncoding encoding;
        std::optional<bool> planted;
        Fault fault;
        int read;
    } reads[] = {
        {"TRUE for -1: TRUE", kTrueIsMinusOne, true, Fault::None, -1},
        {"TRUE for -1: FALSE", kTrueIsMinusOne, false, Fault::None, 1},
        {"TRUE for -1: unvalued", kTrueIsMinusOne, {}, Fault::None, -1},
        {"TRUE for -1: no access", kTrueIsMinusOne, false, Fault::NoAccess, -1},
        {"TRUE for +1: TRUE", kTrueIsPlusOne, true, Fault::None, 1},
        {"TRUE for +1: FALSE", kTrueIsPlusOne, false, Fault::None, -1},
        {"TRUE for +1: unvalued", kTrueIsPlusOne, {}, Fault::None, 1},
    };
    for (const auto& row : reads) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        if (row.planted) KVRPlatformTest::PlantBoolean(feature, "CreationMode", *row.planted);
        // The names given here are those in the key, WFXTransfo and CreationMode, although the
        // feature itself is a WFXTranslate.
        Arm(feature, row.fault, "WFXTransfo", "CreationMode");
        // 7 is not a possible orientation, so an output left unwritten fails in each row.
        int out = 7;
        EXPECT_EQ(GetOrientation(Bind(feature).get(), WFX_KEY(Transfo, CreationMode), row.encoding, out),
                  S_OK);
        EXPECT_EQ(out, row.read);
    }

    // Only one number per encoding stores FALSE and the rest store TRUE, out-of-range input
    // included. With TRUE for -1, the values 0 and 2 are accepted with S_OK and stored as TRUE.
    const struct {
        OrientationEncoding encoding;
        int given;
        int stored;
    } stores[] = {
        {kTrueIsMinusOne, 1, FALSE}, {kTrueIsMinusOne, -1, TRUE}, {kTrueIsMinusOne, 0, TRUE},
        {kTrueIsMinusOne, 2, TRUE},  {kTrueIsPlusOne, -1, FALSE}, {kTrueIsPlusOne, 1, TRUE},
        {kTrueIsPlusOne, 0, TRUE},
    };
    for (const auto& row : stores) {
        SCOPED_TRACE(row.given);
        NextRow();
        const auto feature = Make("WFXTranslate");
        const auto ext = Bind(feature);
        // The attribute is still unvalued here, so this call must write even when the unvalued
        // reading already equals the given number, as with -1 under TRUE for -1.
        EXPECT_EQ(SetOrientation(ext.get(), WFX_KEY(Transfo, CreationMode), row.encoding, row.given), S_OK);
        EXPECT_EQ(KVRPlatformTest::Integer(feature, "CreationMode"), row.stored);
        // The second call compares with what the first one stored and skips the write, so the
        // total stays at 1.
        EXPECT_EQ(SetOrientation(ext.get(), WFX_KEY(Transfo, CreationMode), row.encoding, row.given), S_OK);
        EXPECT_EQ(StoreWrites(), 1) << "the stored boolean is not written again";
    }
}

TEST_F(FrameworkAttrOrientationTest, SetterRefusesWithoutAccessOrKey)
{
    // Unlike the getter, which answers S_OK without access, the setter has to report that nothing
    // was stored.
    for (const Fault fault : {Fault::NoAccess, Fault::NullKey}) {
        SCOPED_TRACE(FaultName(fault));
        NextRow();
        const auto feature = Make("WFXTranslate");
        Arm(feature, fault, "WFXTransfo", "CreationMode");
        // On an unvalued attribute -1 would normally cause one write, so a count of 0 is due to
        // the fault and not to an equal value.
        EXPECT_EQ(SetOrientation(Bind(feature).get(), WFX_KEY(Transfo, CreationMode), kTrueIsMinusOne, -1),
                  E_FAIL);
        EXPECT_EQ(StoreWrites(), 0);
    }
}

TEST_F(FrameworkAttrMustReadTest, StoredFeatureOfAnotherKindFails)
{
    const auto feature = Make("WFXTranslate");
    const auto ext = Bind(feature);
    KVRIKpvParm_var out;
    // The attribute is valued, but with a point, which does not convert to a parameter handle. The
    // must-read mark therefore looks at the handle: a null one is a failure even though something
    // is stored.
    KVRPlatformTest::PlantObject(feature, "Distance", KVRBaseUnknown_var(Make("WFXPoint")));
    EXPECT_EQ(GetParameter(ext.get(), WFX_KEY(Translate, Distance), out, EFailUnlessRead()), E_FAIL);
    EXPECT_FALSE(out);

    // The literal comes from the factory belonging to the feature, and is a real parameter of the
    // kind that the getter hands out.
    const auto factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
    const KVRIKpvParm_var literal = factory->CreateLengthLiteral(3.0, "");
    // The same call on the same bound object now succeeds, so the earlier failure came from the
    // kind of the stored object and left nothing behind.
    KVRPlatformTest::PlantObject(feature, "Distance", KVRBaseUnknown_var(literal));
    EXPECT_EQ(GetParameter(ext.get(), WFX_KEY(Translate, Distance), out, EFailUnlessRead()), S_OK);
    EXPECT_EQ(out, literal);
}

} // namespace
