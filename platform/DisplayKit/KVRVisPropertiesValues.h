#pragma once
// The display values applied to an object: a line type (platform line-type index) and a show
// attribute (-1 while not set).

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
    HRESULT SetShow(int show)
    {
        show_ = show;
        return S_OK;
    }
    int GetShow() const { return show_; }

private:
    int lineType_ = 0;
    int lineTypeMode_ = 0;
    int show_ = -1;
};
