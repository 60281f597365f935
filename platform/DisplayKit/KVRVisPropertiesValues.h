#pragma once
// The display values applied to an object: a line type (platform line-type index) so far.

#include "KVRTypes.h"

class KVR_PLATFORM_API KVRVisPropertiesValues {
public:
    HRESULT SetLineType(int type, int mode = 0)
    {
        lineType_ = type;
        lineTypeMode_ = mode;
        return S_OK;
    }
    int GetLineType() const { return lineType_; }

private:
    int lineType_ = 0;
    int lineTypeMode_ = 0;
};
