#pragma once
// The visibility flags of a grid: bits 0, 1 and 2 of its "Visible" word, read and written one at a
// time; the other bits are carried along.

#include "KVRIWFXGrid.h"
#include "KVRPylExtension.h"

class KVRWFXGridExt : public KVRIWFXGrid {
    KVRPYL_DECLARE_EXTENSION(KVRWFXGridExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXGrid_METHODS)

private:
    // The word masked with the bit's value (1, 2 or 4), 0 when off, unvalued or unreachable.
    int ReadBit(int bit);
    // Sets (on non-zero) or clears the bit, every other bit as read.
    HRESULT WriteBit(int on, int bit);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXGrid, KVRWFXGridExt)
