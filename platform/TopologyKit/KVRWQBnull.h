#pragma once
// The modeller's null-object failure: called where an object the modeller had to make is missing.
// It raises KVRWQBnullError; callers still write what follows it, for a modeller that returns.

#include "KVRTypes.h"

KVR_PLATFORM_API void KVRWQBnull();
