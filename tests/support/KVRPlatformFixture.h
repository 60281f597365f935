#pragma once
// A fresh container per test, faults cleared, and the leak check of KVRLeakCheckedTest.

#include "KVRLeakCheck.h"
#include "KVRPlatformTest.h"

class KVRPlatformFixture : public KVRLeakCheckedTest {
protected:
    void SetUp() override
    {
        KVRLeakCheckedTest::SetUp();
        KVRPlatformTest::ResetFaults();
        KVRPlatformTest::ClearJournal();
        container_ = KVRPlatformTest::CreateContainer();
    }
    void TearDown() override
    {
        // Whatever the scenario did, the store's reference index still agrees with a full scan.
        if (container_) {
            EXPECT_EQ(container_->CheckIndex(), "");
        }
        container_ = nullptr;
        KVRPlatformTest::ResetFaults();
        KVRLeakCheckedTest::TearDown();
    }

    KVRISpecObject_var Make(const std::string& lateType, const std::string& name = "")
    {
        return KVRPlatformTest::CreateFeature(container_, lateType, name);
    }

    KVRPlatformTest::Container_var container_;
};
