#pragma once
// A blend holding both its limits, or only its start limit, and what tests plant on and read back
// from them: limit values, tension literals by name, couplings through the blend's tie.

#include "KVRIWFXBlend.h"
#include "KVRIWFXCoupling.h"
#include "KVRIWFXFactory.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <string>

class KVRBlendFixture : public KVRFeatureFixture<KVRIWFXBlend> {
protected:
    KVRBlendFixture() : KVRFeatureFixture("WFXBlend") {}
    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        FreshLimits();
    }
    void TearDown() override
    {
        limits_[0] = limits_[1] = nullptr;
        KVRFeatureFixture::TearDown();
    }

    // Two new limits in place of those the blend holds.
    void FreshLimits()
    {
        limits_[0] = AddLimit("StartLimit");
        limits_[1] = AddLimit("EndLimit");
    }
    // Leaves the blend with its start limit only.
    void WithoutEndLimit()
    {
        KVRPlatformTest::PlantUnvalued(feature_, "EndLimit");
        limits_[1] = nullptr;
    }
    // Limit 1 or 2.
    const KVRISpecObject_var& LimitOf(int number) const { return limits_[number - 1]; }

    KVRISpecObject_var Curve(const std::string& name) { return Make("WFXPoint", name); }
    KVRIKpvParm_var Real(double value, const std::string& name)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature_))
            ->CreateRealLiteral(value, KVRUnicodeString(name.c_str()));
    }
    // Tension literals of a limit as "name=value" joined by spaces.
    std::string Tensions(int number) const
    {
        std::string text;
        const KVRISpecObject_var& limit = LimitOf(number);
        for (int i = 1; i <= KVRPlatformTest::Count(limit, "TensionValues"); ++i) {
            const KVRIKpvParm_var p(KVRPlatformTest::Object(limit, "TensionValues", i));
            if (!text.empty()) text += ' ';
            text +=
                p ? std::string(p->GetName().ConvertToChar()) + "=" + Number(p->GetValueObject()->ToReal())
                  : std::string("-");
        }
        return text;
    }
    static std::string Number(double v)
    {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    bool Valued(const KVRISpecObject_var& feature, const std::string& attr) const
    {
        return KVRPlatformTest::StateOf(feature, attr) != KVRPlatformTest::State::Unvalued;
    }
    KVRIWFXCoupling_var Couplings() const { return KVRIWFXCoupling_var(feature_); }
    int CouplingCount() const { return KVRPlatformTest::Count(feature_, "LimitCouplingPoints"); }

    KVRISpecObject_var limits_[2];

private:
    KVRISpecObject_var AddLimit(const char* attr)
    {
        const KVRISpecObject_var limit = Make("WFXBlendLimit");
        KVRPlatformTest::PlantObject(feature_, attr, limit);
        return limit;
    }
};
