#pragma once
// The lay-down tolerance of any feature of the framework ("WFXGeom"). It lives in the catalog
// attribute "NewTMLayDownTolerance"; older features kept it in the dynamic attribute
// "TMLayDownTolerance", which is read until the next write and removed by every write that stood.

#include "KVRIWFXTolerantModeling.h"
#include "KVRPylExtension.h"
#include "KVRStoreInterfaces.h"

class KVRWFXTolerantModelingExt : public KVRIWFXTolerantModeling {
    KVRPYL_DECLARE_EXTENSION(KVRWFXTolerantModelingExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXTolerantModeling_METHODS)

private:
    void RemoveLegacyTolerance(KVRISpecAttrAccess* access);
    HRESULT DropLegacyAfter(KVRISpecAttrAccess* access, HRESULT written);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXTolerantModeling, KVRWFXTolerantModelingExt)
