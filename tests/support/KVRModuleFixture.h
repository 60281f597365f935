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
