#pragma once
// Walks the values of a feature-list attribute in order. The list is read once, when the iterator
// is built: later edits of the attribute do not show, and each step costs nothing but the step.

#include "KVRStoreInterfaces.h"

#include <memory>

class KVR_PLATFORM_API KVRSpecObjectListIterator {
public:
    // A null access or key, or an unvalued attribute, gives an empty walk.
    KVRSpecObjectListIterator(KVRISpecAttrAccess* access, KVRISpecAttrKey* key);
    ~KVRSpecObjectListIterator();
    KVRSpecObjectListIterator(const KVRSpecObjectListIterator&) = delete;
    KVRSpecObjectListIterator& operator=(const KVRSpecObjectListIterator&) = delete;

    // The next value as a feature; null at the end (a value that is no feature reads as null too).
    KVRISpecObject_var Next();

private:
    std::unique_ptr<KVRListValKVRBaseUnknown_var> values_;
    int position_ = 0;
};
