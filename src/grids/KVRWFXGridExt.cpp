// The visibility bits of a grid. Each setter first asks its bit's getter: the getters answer the
// bit's value (1, 2 or 4), so a setter given 1 for bit 1 or 2 that is already on goes on to the bit
// write, which then finds the word unchanged and writes nothing.
#include "KVRWFXGridExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXGridExt, KVRIWFXGrid, TypeOfClass_CodeExtension, KVRIWFXGrid::MetaObject(),
                        "WFXGrid")
KVRPYL_BOA_CREATOR(KVRIWFXGrid, KVRWFXGridExt)

using Ext = KVRWFXGridExt;

namespace {
const KVRPylAttr::Key kVisible = WFX_KEY(Grid, Visible);

// The word as stored, 0 when unvalued or without attribute access.
int Word(const KVRBaseUnknown* ext)
{
    int word = 0;
    KVRPylAttr::GetInteger(ext, kVisible, word);
    return word;
}
} // namespace

int Ext::ReadBit(int bit) { return Word(this) & (1 << bit); }

// A word already stored as computed is not written again; a write the store refuses fails.
HRESULT Ext::WriteBit(int on, int bit)
{
    const int word = Word(this);
    const int next = on ? word | (1 << bit) : word & ~(1 << bit);
    return KVRPylAttr::SetInteger(this, kVisible, next);
}

int Ext::GetVisibleFlag0() { return ReadBit(0); }
int Ext::GetVisibleFlag1() { return ReadBit(1); }
int Ext::GetVisibleFlag2() { return ReadBit(2); }
HRESULT Ext::SetVisibleFlag0(int iOn) { return ReadBit(0) == iOn ? S_OK : WriteBit(iOn, 0); }
HRESULT Ext::SetVisibleFlag1(int iOn) { return ReadBit(1) == iOn ? S_OK : WriteBit(iOn, 1); }
HRESULT Ext::SetVisibleFlag2(int iOn) { return ReadBit(2) == iOn ? S_OK : WriteBit(iOn, 2); }
