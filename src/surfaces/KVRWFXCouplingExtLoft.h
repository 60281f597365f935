#pragma once
// The loft's couplings ("SectionCouplingPoints"), behind the tie of KVRIWFXCoupling. Its sections
// are those the loft's section getter lists; its mode is the loft's section-coupling mode.

#include "KVRIWFXCoupling.h"
#include "KVRPylBaseCoupling.h"
#include "KVRPylExtension.h"

class KVRWFXCouplingExtLoft : public KVRPylBaseCoupling {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCouplingExtLoft)
public:
    KVRWFXCouplingExtLoft();
    using KVRPylBaseCoupling::SetCouplingPoint;
    HRESULT SetCouplingAt(int position, KVRISpecObject_var& coupling) override
    {
        return SetCouplingInList(position, coupling);
    }
    HRESULT GetCouplingAt(int position, KVRISpecObject_var& coupling) override
    {
        return GetCouplingInList(position, coupling);
    }
};

KVRPYL_DECLARE_TIE_CREATOR(KVRIWFXCoupling, KVRWFXCouplingExtLoft)
