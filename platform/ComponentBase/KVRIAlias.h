#pragma once
// A feature's user-visible name. The module's alias extensions serve it on their late types; a
// platform row on the root late type (KVRYwAlias) serves every other feature.

#include "KVRTie.h"
#include "KVRUnicodeString.h"
#include "KVR_var.h"

// clang-format off
#define KVRIAlias_METHODS(M)                                                                                 \
    M(HRESULT, SetAlias, (const KVRUnicodeString& iName), (iName))                                           \
    M(KVRUnicodeString, GetAlias, (), ())
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIAlias, KVRBaseUnknown, KVRIAlias_METHODS)
