#include "KVRLeakCheck.h"

#include "KVRLive.h"

void KVRLeakCheckedTest::SetUp() { startLive_ = kvr::LiveTotal(); }

void KVRLeakCheckedTest::TearDown()
{
    EXPECT_EQ(kvr::LiveTotal(), startLive_) << "live platform objects leaked or released twice";
}
