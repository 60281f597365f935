#pragma once
// The blend's couplings ("LimitCouplingPoints"), behind the tie of KVRIWFXCoupling. Its two
// sections are its limits' curves, as the blend's limit getter gives them; its mode is the blend's
// coupling mode.

#include "KVRIWFXCoupling.h"
#include "KVRPylBaseCoupling.h"
#include "KVRPylExtension.h"

class KVRWFXCouplingExtBlend : public KVRPylBaseCoupling {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCouplingExtBlend)
public:
    KVRWFXCouplingExtBlend();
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

KVRPYL_DECLARE_TIE_CREATOR(KVRIWFXCoupling, KVRWFXCouplingExtBlend)
