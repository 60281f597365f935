#pragma once
// The framework's error objects: internal errors (a message catalog and identifier) and the errors
// of an input check (one identifier per fault).

#include "KVRError.h"

KVR_DECLARE_ERROR_CLASS(KVRPylInternalError, KVRError)
KVR_DECLARE_ERROR_CLASS(KVRPylInputError, KVRError)
