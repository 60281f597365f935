#pragma once
// The module's interfaces that have no methods yet (the list is KVRWFXInterfaceIdentities.def):
// each gets its identifier IID_<Name>, its abstract class with MetaObject() and its handle
// <Name>_var, which is all a registration row and a QueryInterface need.

#include "KVR_var.h"

#define WFX_INTERFACE(Name, Base)                                                                            \
    KVR_INTERFACE_IID(Name)                                                                                  \
    class KVR_PLATFORM_API Name : public Base {                                                              \
        KVR_DECLARE_INTERFACE(Name)                                                                          \
    };                                                                                                       \
    KVR_DECLARE_HANDLE(Name)
#include "KVRWFXInterfaceIdentities.def"
#undef WFX_INTERFACE
