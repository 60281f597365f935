#pragma once
// A fresh container per test with the module loaded as the host loads it.

#include "KVRModuleLoader.h"
#include "KVRPlatformFixture.h"

class KVRModuleFixture : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(KVRLoadModule(), nullptr);
        KVRPlatformFixture::SetUp();
    }
};

// A feature of one late type and the module interface it is asked for, fresh for each test.
template <class I> class KVRFeatureFixture : public KVRModuleFixture {
protected:
    explicit KVRFeatureFixture(const char* lateType) : lateType_(lateType) {}
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        feature_ = Make(lateType_);
        interface_ = KVR_var<I>(feature_);
        ASSERT_TRUE(interface_) << lateType_ << " does not answer " << I::InterfaceName();
    }
    void TearDown() override
    {
        interface_ = nullptr;
        feature_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    const char* lateType_;
    KVRISpecObject_var feature_;
    KVR_var<I> interface_;
};
