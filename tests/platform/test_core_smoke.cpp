/*
 * Checks that copying a handle adds one reference to the object that both handles share.
 */
#include "KVRError.h"
#include "KVRLists.h"
#include "KVR_var.h"

#include <gtest/gtest.h>

TEST(CoreSmoke, HandleCountsReferences)
{
    KVRBaseUnknown* raw = new KVRBaseUnknown();
    {
        KVRBaseUnknown_var h = KVRBaseUnknown_var::Adopt(raw);
        KVRBaseUnknown_var copy = h;
        EXPECT_EQ(raw->RefCount(), 2u);
    }
}
