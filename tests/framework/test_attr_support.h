#pragma once
// What the accessor-kind tests share: a test extension bound straight to a feature, a test late type
// for the real attributes the catalog lacks, and the faults a table row can arm before its call.

#include "KVRPlatformFixture.h"
#include "KVRPylAttr.h"
#include "KVRPylExtension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

KVR_INTERFACE_IID(TestAttrIThing)
class TestAttrIThing : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(TestAttrIThing)
};

// A dimension attribute (WFXTranslate.Distance) with its four accessors and a by-name orientation,
// written as a module class would write them; the switches pick the variant a test needs.
class TestAttrExt : public TestAttrIThing {
    KVRPYL_DECLARE_EXTENSION(TestAttrExt)
public:
    HRESULT GetDistance(KVRIKpvParm_var& oDistance);
    HRESULT SetDistance(KVRIKpvParm_var iDistance);
    HRESULT SetDistanceValue(double iValue);
    // Reads +1 when nothing is stored.
    HRESULT GetOrientation(int& oOrientation);
    HRESULT SetOrientation(int iOrientation);

    KVRPylAttr::Marks distanceGetterMarks;
    KVRPylAttr::ValueWrite valueWrite = KVRPylAttr::ValueWrite::StoredUnits;
    KVRPylAttr::LiteralKind literalKind = KVRPylAttr::LiteralKind::Length;
};
using TestAttrExt_var = KVR_var<TestAttrExt>;

// The test late type and its keys: the catalog has no real-valued attributes.
inline constexpr const char* kTestAttrLateType = "TestAttrLT";
KVRPylAttr::Key TestAttrScaleKey();  // Real
KVRPylAttr::Key TestAttrCoordsKey(); // Real list

// A fault a row arms on its feature (or, for a null key, on the attribute's catalog pair).
enum class Fault { None, NoAccess, AccessThrows, NoAttrSet, AttrSetThrows, NullKey, RefusedWrites };
const char* FaultName(Fault fault);

class FrameworkAttrFixture : public KVRPlatformFixture {
protected:
    void SetUp() override;

    // A new extension bound to `feature`; it holds the feature's only extra reference.
    static TestAttrExt_var Bind(const KVRISpecObject_var& feature);
    // Arms `fault` on `attr` of `feature`; `lateType` is the key's declaring late type.
    static void Arm(const KVRISpecObject_var& feature, Fault fault, const std::string& lateType,
                    const std::string& attr);
    // Between table rows: no fault left armed, an empty journal, store writes traced.
    static void NextRow();
    static int StoreWrites() { return KVRPlatformTest::JournalCount("store.write"); }
};
