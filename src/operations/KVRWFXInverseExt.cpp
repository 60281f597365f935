#include "KVRWFXInverseExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrInvert.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXInverseExt, KVRIWFXInverse, TypeOfClass_CodeExtension,
                        KVRIWFXInverse::MetaObject(), "WFXInverse")
KVRPYL_BOA_CREATOR(KVRIWFXInverse, KVRWFXInverseExt)

using namespace KVRPylAttr;
using Ext = KVRWFXInverseExt;

namespace {
const Key kElem = WFX_KEY(Inverse, InverseElem);
const Key kOrientation = WFX_KEY(Inverse, InverseOrientation);
constexpr int kUnvalued = 2;

// The unvalued reading flips to +1, as -1 does.
constexpr int Flipped(int orientation) { return orientation == kUnvalued ? 1 : Inverted(orientation); }
} // namespace

// An int has no room for a failure: a flip that cannot be written leaves the reading it began from.
int Ext::Invert()
{
    const int orientation = GetInverseOrientation();
    const int flipped = Flipped(orientation);
    return FAILED(SetInverseOrientation(flipped)) ? orientation : flipped;
}

KVRISpecObject_var Ext::GetInverseElem()
{
    KVRISpecObject_var element;
    GetFeature(this, kElem, element);
    return element;
}

int Ext::GetInverseOrientation()
{
    int orientation = kUnvalued;
    GetInteger(this, kOrientation, orientation, DefaultsTo(kUnvalued));
    return orientation;
}

HRESULT Ext::SetInverseElem(const KVRISpecObject_var& iElement) { return SetFeature(this, kElem, iElement); }
HRESULT Ext::SetInverseOrientation(int iOrientation) { return SetInteger(this, kOrientation, iOrientation); }
