/*
 * Lets a test make length parameters and then look at what an edit left behind: children, live
 * relations and journalled store writes. The write count rests on store tracing, which is global
 * to the test platform; it is switched off again after each test.
 */
#pragma once
// What the tests of the extrusion, revolution, cylinder and sphere share: fresh features of the
// four late types, length literals, and what the store and the relations show.

#include "KVRIKpvParm.h"
#include "KVRIWFXFactory.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

class KVRLimitSurfaceFixture : public KVRModuleFixture {
protected:
    using Feature = KVRISpecObject_var;

    template <class I> static KVR_var<I> As(const Feature& feature) { return KVR_var<I>(feature); }

    // Each call also makes a WFXPoint, just to reach the factory, so take any count of the
    // container's features after the literals are made.
    KVRIKpvParm_var Length(double value, const char* name = "L")
    {
        const Feature owner = Make("WFXPoint");
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(owner)->CreateLengthLiteral(value, name);
    }
    static double ValueOf(const KVRIKpvParm_var& p) { return p->GetValueObject()->ToReal(); }
    // A null relation counts as off, so the result of StoredRelation can be passed straight in.
    static bool On(const KVRIKpvRelation_var& r) { return r && r->IsSwitchedOn() == KVRKpv::True; }
    static bool IsChild(const Feature& owner, const KVRBaseUnknown_var& child)
    {
        const auto children = KVRPlatformTest::Children(owner);
        return std::ranges::any_of(children, [&](const Feature& c) { return c == child; });
    }
    // Live relations in the container.
    int Relations() const
    {
        // Deleted features can still be listed by the container, hence the IsDeleted test.
        return static_cast<int>(std::ranges::count_if(container_->Features(), [](const auto& f) {
            return f && !f->IsDeleted() && f->LateType() == "KvpRelation";
        }));
    }
    static KVRIKpvRelation_var StoredRelation(const Feature& feature)
    {
        return KVRIKpvRelation_var(KVRPlatformTest::Object(feature, "Formula"));
    }
    // Counts writes to the attribute on any feature, as the subject is not compared. Clear the
    // journal just before the call under test.
    static int StoreWrites(const std::string& attr)
    {
        int writes = 0;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write" && e.args.at(0) == attr) ++writes;
        return writes;
    }
    void TearDown() override
    {
        // Done before the base teardown, so tracing turned on by one test does not carry over into
        // the next.
        KVRPlatformTest::TraceStore(false);
        KVRModuleFixture::TearDown();
    }
};
