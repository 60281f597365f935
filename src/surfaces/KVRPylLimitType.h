#pragma once
// The limit type of a two-limit surface (extrusion, revolution): a limit is a dimension (type 1) or
// goes up to an element (type 2), and its parameters are switched on and off, and marked applicable
// or not, to match before the type is written.

#include "KVRPylAttr.h"

namespace KVRPylLimitType {

constexpr int kDimension = 1;
constexpr int kUpTo = 2;

// What tells one limit from another.
struct Limit {
    KVRPylAttr::Key type;
    KVRPylAttr::Key upto;
    // In force while the limit is a dimension.
    KVRPylAttr::Key dimension;
    // In force while the limit goes up to an element; none on the extrusion.
    const KVRPylAttr::Key* offset;
    // A volume keeps its dimension on for an up-to limit; none on the revolution, which switches
    // for both results.
    const KVRPylAttr::Key* context;
};

// The bookkeeping, then the type written on change. A type the feature cannot take (no access, key
// or attribute set) is refused with E_FAIL before anything is switched; types other than 1 and 2
// are written with no bookkeeping. A dimension also clears the up-to element; an up-to element is
// neither cleared nor checked. The write's result, S_OK when the type is stored already.
HRESULT Set(const KVRBaseUnknown* ext, const Limit& limit, int type);

} // namespace KVRPylLimitType
