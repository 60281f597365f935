/*
 * Copies out a feature list at construction, then hands it out entry by entry; position_ counts
 * the entries given so far.
 */
#include "KVRSpecObjectListIterator.h"

KVRSpecObjectListIterator::KVRSpecObjectListIterator(KVRISpecAttrAccess* access, KVRISpecAttrKey* key)
{
    if (access && key) values_.reset(access->GetSpecObjectList(key, 0));
}

KVRSpecObjectListIterator::~KVRSpecObjectListIterator() = default;

KVRISpecObject_var KVRSpecObjectListIterator::Next()
{
    if (!values_ || position_ >= values_->Size()) return nullptr;
    return KVRISpecObject_var((*values_)[++position_]);
}
