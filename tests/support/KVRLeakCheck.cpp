#include "KVRLeakCheck.h"

#include "KVRLive.h"

void KVRLeakCheckedTest::SetUp()
{
    startLive_ = kvr::LiveTotal();
    kvr::SetJournalEdits(true); // the suite reads what the edit paths did
}

void KVRLeakCheckedTest::TearDown()
{
    EXPECT_EQ(kvr::LiveTotal(), startLive_) << "live platform objects leaked or released twice";
}
