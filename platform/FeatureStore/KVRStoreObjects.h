#pragma once
// The feature store's own objects: containers, features and their attribute slots. Platform
// libraries and the host kit build on these; the module sees only the interfaces.

#include "KVRStoreContainer.h"
#include "KVRStoreFeature.h"
