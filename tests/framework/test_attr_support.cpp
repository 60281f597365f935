/*
 * Implements a test extension whose accessors hand their work to the KVRPylAttr helpers, and the
 * fixture that binds it to a feature and arms faults. A value write receives GetDistance and
 * SetDistance as member pointers, so it runs through the same object's parameter accessors, with
 * the variant taken from its public fields. SetUp declares the late type that the two key
 * functions name. NextRow clears faults and journal, so within a row it has to run before Arm.
 */
#include "test_attr_support.h"

KVR_DEFINE_INTERFACE(TestAttrIThing, KVRBaseUnknown)
KVRPYL_DEFINE_EXTENSION(TestAttrExt, TestAttrIThing, TypeOfClass_CodeExtension, TestAttrIThing::MetaObject(),
                        "TestAttrLT")

using namespace KVRPylAttr;

HRESULT TestAttrExt::GetDistance(KVRIKpvParm_var& oDistance)
{
    return GetParameter(this, WFX_KEY(Translate, Distance), oDistance, distanceGetterMarks);
}

HRESULT TestAttrExt::SetDistance(KVRIKpvParm_var iDistance)
{
    return SetParameter(this, WFX_KEY(Translate, Distance), iDistance);
}

HRESULT TestAttrExt::SetDistanceValue(double iValue)
{
    return SetValue(this, &TestAttrExt::GetDistance, &TestAttrExt::SetDistance, iValue, valueWrite,
                    literalKind, "Length");
}

HRESULT TestAttrExt::GetOrientation(int& oOrientation)
{
    // Seeded before the read, which leaves it alone when nothing is stored.
    oOrientation = 1;
    return GetIntegerByName(this, "Orientation", oOrientation);
}

HRESULT TestAttrExt::SetOrientation(int iOrientation)
{
    return SetIntegerByNameOnChange(this, &TestAttrExt::GetOrientation, "Orientation", iOrientation);
}

namespace {
// Every Key built below carries the address of its slot, so the slots live at namespace scope to
// outlast the keys and all copies of a key share one pointer.
KVRISpecAttrKey* g_scaleKey = nullptr;
KVRISpecAttrKey* g_coordsKey = nullptr;
} // namespace

Key TestAttrScaleKey() { return Key{&g_scaleKey, kTestAttrLateType, "Scale"}; }
Key TestAttrCoordsKey() { return Key{&g_coordsKey, kTestAttrLateType, "Coords"}; }

const char* FaultName(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return "no fault";
    case Fault::NoAccess:
        return "no access";
    case Fault::AccessThrows:
        return "access query throws";
    case Fault::NoAttrSet:
        return "no attribute set";
    case Fault::AttrSetThrows:
        return "attribute set query throws";
    case Fault::NullKey:
        return "null key";
    case Fault::RefusedWrites:
        return "refused writes";
    }
    return "?";
}

void FrameworkAttrFixture::SetUp()
{
    KVRPlatformFixture::SetUp();
    using kvr::schema::AttrClass;
    using kvr::schema::AttrDecl;
    KVRPlatformTest::DeclareLateType(kTestAttrLateType, "WFXGeom",
                                     {AttrDecl{"Scale", AttrClass::Real, false, true, 1, ""},
                                      AttrDecl{"Coords", AttrClass::Real, true, true, 1, ""}});
    // Last, so a test does not start with journal entries from the set-up above.
    NextRow();
}

TestAttrExt_var FrameworkAttrFixture::Bind(const KVRISpecObject_var& feature)
{
    auto ext = TestAttrExt_var::Adopt(static_cast<TestAttrExt*>(TestAttrExt::ConstructorFunction()));
    ext->SetImpl(feature.get());
    return ext;
}

void FrameworkAttrFixture::Arm(const KVRISpecObject_var& feature, Fault fault, const std::string& lateType,
                               const std::string& attr)
{
    switch (fault) {
    case Fault::None:
        return;
    case Fault::NoAccess:
        return KVRPlatformTest::SetNoAttrAccess(feature, true);
    case Fault::AccessThrows:
        return KVRPlatformTest::SetAttrAccessThrows(feature, true);
    case Fault::NoAttrSet:
        return KVRPlatformTest::SetNoAttrSet(feature, true);
    case Fault::AttrSetThrows:
        return KVRPlatformTest::SetAttrSetThrows(feature, true);
    case Fault::NullKey:
        // The only fault armed on the late type and attribute pair: the feature is ignored here,
        // and lateType is used by no other case.
        return KVRPlatformTest::SetKeyUnresolvable(lateType, attr, true);
    case Fault::RefusedWrites:
        return KVRPlatformTest::SetRefuseWrites(feature, attr, true);
    }
}

void FrameworkAttrFixture::NextRow()
{
    KVRPlatformTest::ResetFaults();
    KVRPlatformTest::ClearJournal();
    // Tracing has to be on for StoreWrites to find store.write entries to count.
    KVRPlatformTest::TraceStore(true);
}
