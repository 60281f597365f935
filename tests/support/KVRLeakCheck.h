#pragma once
// Fails a test whose live platform objects do not come back to their count at its start.

#include <gtest/gtest.h>

class KVRLeakCheckedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    long startLive_ = 0;
};
