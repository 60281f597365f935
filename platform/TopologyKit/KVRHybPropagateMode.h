#pragma once
// How a boundary propagation follows its support. The values and their meaning are the modeller's;
// callers map their own modes onto them.

enum class KVRHybPropagateMode : int {};
