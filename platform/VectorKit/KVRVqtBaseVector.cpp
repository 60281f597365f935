/*
 * Reads by 1-based position: 1 gives items_[0], while 0 throws.
 */
#include "KVRVqtBaseVector.h"

const KVRBaseUnknown_var& KVRVqtBaseVector::operator[](int position) const
{
    if (position < 1 || position > Size())
        KVRThrowIndexError("vector position out of range", __FILE__, __LINE__);
    return items_[static_cast<std::size_t>(position - 1)];
}
