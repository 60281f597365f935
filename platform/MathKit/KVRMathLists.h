#pragma once
// Lists of mathematics values, 1-based like every platform list.

#include "KVRLists.h"
#include "KVRMathAxis.h"
#include "KVRMathPoint.h"

using KVRListValKVRMathAxis = KVRListVal<KVRMathAxis>;
using KVRListValKVRMathPoint = KVRListVal<KVRMathPoint>;
