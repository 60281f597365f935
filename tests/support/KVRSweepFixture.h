#pragma once
// Sweeps for the sweep interfaces' tests: a "WFXSweep" switched to a kind through its own interface
// (so the type object is the one the private factory makes for it), parameters enabled or not, with
// or without their stored view, and laws.

#include "KVRIKpvParm.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXSweep.h"
#include "KVRIWFXSweepCircle.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCurves.h"
#include "KVRPylFactoryUtilities.h"

#include <string>

// A sweep and the type object its kind switch stored.
struct KVRKindSweep {
    KVRISpecObject_var sweep;
    KVRISpecObject_var typeObject;
};

// How a test parameter is made: enabled or not, with or without its stored view.
struct KVRSweepParm {
    bool enabled = true;
    bool storedView = true;
};

class KVRSweepFixture : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        factory_ = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(Make("WFXSweep", "FactoryHolder.1"));
        ASSERT_TRUE(factory_);
    }
    void TearDown() override
    {
        factory_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    KVRKindSweep Sweep(int kind, const std::string& name = "Sweep.1")
    {
        KVRKindSweep made{Make("WFXSweep", name), nullptr};
        KVRIWFXSweep_var(made.sweep)->SetSweepType(kind);
        made.typeObject = KVRPlatformTest::Object(made.sweep, "TypeObject");
        return made;
    }
    // A sweep that has no type object.
    KVRISpecObject_var Bare() { return Make("WFXSweep", "Bare.1"); }

    KVRIKpvParm_var Length(double value, const char* name, KVRSweepParm how = {})
    {
        return Shape(factory_->CreateLengthLiteral(value, name), how);
    }
    KVRIKpvParm_var Angle(double degrees, const char* name, KVRSweepParm how = {})
    {
        return Shape(factory_->CreateAngleLiteral(degrees, name), how);
    }
    KVRIKpvParm_var Real(double value, const char* name, KVRSweepParm how = {})
    {
        return Shape(factory_->CreateRealLiteral(value, name), how);
    }
    KVRISpecObject_var Law(const char* name) { return KVRPlatformTest::MakeLaw(container_, name); }

    // How often `attribute` of `subject` was written since the journal was last cleared (store
    // tracing on).
    static int WritesOf(const KVRISpecObject_var& subject, const std::string& attribute)
    {
        int writes = 0;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write" && e.subject == subject.get() && e.args.at(0) == attribute)
                ++writes;
        return writes;
    }
    // Every store write on `subject` since the journal was last cleared.
    static int WritesOn(const KVRISpecObject_var& subject)
    {
        int writes = 0;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write" && e.subject == subject.get()) ++writes;
        return writes;
    }

    KVRIWFXPrivateFactory_var factory_;

private:
    static KVRIKpvParm_var Shape(const KVRIKpvParm_var& parameter, KVRSweepParm how)
    {
        if (!how.enabled) parameter->SetEnabled(KVRKpv::False);
        if (!how.storedView) kvr::SetLiteralWithoutParmAsStored(parameter.get(), true);
        return parameter;
    }
};

// A sweep of one kind reached through its kind interface `Handle`, with its type object.
template <class Handle, int Kind> class KVRKindSweepFixture : public KVRSweepFixture {
protected:
    void SetUp() override
    {
        static constexpr const char* kTypeObjects[] = {"WFXSweepUnspec", "WFXSweepSegment", "WFXSweepCircle",
                                                       "WFXSweepConic"};
        KVRSweepFixture::SetUp();
        made_ = Sweep(Kind);
        kind_ = Handle(made_.sweep);
        ASSERT_TRUE(kind_);
        to_ = made_.typeObject;
        ASSERT_TRUE(to_);
        ASSERT_EQ(to_->GetLateTypeName().str(), kTypeObjects[Kind]);
    }
    void TearDown() override
    {
        kind_ = nullptr;
        to_ = nullptr;
        made_ = {};
        KVRSweepFixture::TearDown();
    }

    KVRKindSweep made_;
    KVRISpecObject_var to_;
    Handle kind_;
};

// A circle sweep (kind 2).
class KVRCircleSweepFixture : public KVRKindSweepFixture<KVRIWFXSweepCircle_var, 2> {
protected:
    KVRIWFXSweepCircle_var& circle_ = kind_;
};
