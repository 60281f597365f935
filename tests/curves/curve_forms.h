#pragma once
// What the tests of the corner, helix, spiral, reflect line and silhouette share: a fresh feature of
// a late type asked for one of its interfaces, the states a table row puts its attribute in, and
// method calls made through the interface from a member pointer.

#include "KVRIKpvParm.h"
#include "KVRIWFXFactory.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace curve_forms {

using Feature = KVRISpecObject_var;

// Where a row's attribute stands when its method is called.
enum class Given { Unvalued, Valued, NoAccess, AccessThrows, NullKey };
inline const char* GivenName(Given s)
{
    switch (s) {
    case Given::Unvalued:
        return "unvalued";
    case Given::Valued:
        return "valued";
    case Given::NoAccess:
        return "no access";
    case Given::AccessThrows:
        return "access throws";
    case Given::NullKey:
        return "unresolvable key";
    }
    return "?";
}
inline constexpr Given kGivens[] = {Given::Unvalued, Given::Valued, Given::NoAccess, Given::AccessThrows,
                                    Given::NullKey};

// Faults other than a null key are armed on the feature; a null key on the catalog pair.
inline void Arm(const Feature& feature, Given given, const std::string& lateType, const std::string& attr)
{
    if (given == Given::NoAccess) KVRPlatformTest::SetNoAttrAccess(feature, true);
    if (given == Given::AccessThrows) KVRPlatformTest::SetAttrAccessThrows(feature, true);
    if (given == Given::NullKey) KVRPlatformTest::SetKeyUnresolvable(lateType, attr, true);
}

template <class I> KVR_var<I> As(const Feature& feature) { return KVR_var<I>(feature); }

class CurveFormsFixture : public KVRModuleFixture {
protected:
    KVRIKpvParm_var Length(double value)
    {
        const Feature owner = Make("WFXPoint");
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(owner)->CreateLengthLiteral(value, "L");
    }
    static int StoreWrites() { return KVRPlatformTest::JournalCount("store.write"); }
    static int StoreWrites(const std::string& attr)
    {
        int writes = 0;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write" && e.args.at(0) == attr) ++writes;
        return writes;
    }
    // Between rows: no fault left armed, an empty journal, store writes traced.
    static void NextRow()
    {
        KVRPlatformTest::ResetFaults();
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
    }
    void TearDown() override
    {
        KVRPlatformTest::TraceStore(false);
        KVRModuleFixture::TearDown();
    }
};

} // namespace curve_forms
