#pragma once
// Attribute names of the part library that other libraries reach features by.

#include "KVRUnicodeString.h"

// The list attribute of a working-support set that holds its working supports.
extern KVR_PLATFORM_API const KVRUnicodeString MaFtrList;
