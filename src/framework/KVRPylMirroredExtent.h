#pragma once
// The mirrored extent of a two-limit feature: a linear relation, second limit = first limit, kept
// in one of the feature's attributes and aggregated under the feature. These functions hold no
// state; the caller stores the relation handle.
//
// After the mirrored option is written, a feature calls UpdateMirroredExtentRelation with its stored
// relation and, when that answers needNew, CreateMirroredExtentRelation, storing what it makes.
// IsRelationActivated tells the option's getter whether the extent is mirrored.

#include "KVRIKpvParm.h"
#include "KVRPylAttr.h"
#include "KVRStoreInterfaces.h"

// Switches off the relation driving `second`, makes "Mirrored Extent" from `first` to `second` in
// the feature's container, switches it on and adds it to `owner`. `out` is left as it was when the
// feature, a parameter or the container's relation factory is missing, and null when the factory
// makes none; the relation switched off then drives `second` again.
void CreateMirroredExtentRelation(KVRIKpvRelation_var& out, const KVRISpecObject_var& feature,
                                  const KVRIDescendants_var& owner, const KVRIKpvParm_var& first,
                                  const KVRIKpvParm_var& second);

// TRUE exactly when `relation` is a knowledge relation switched on.
void IsRelationActivated(const KVRBaseUnknown_var& relation, bool& active);

// FALSE: the stored relation is switched off and `second` set to 0.0. Any other request: another
// relation driving `second` is switched off and the stored one on; when `second` is still driven by
// nothing (it was replaced since), the stored relation is switched off again and detached from
// `owner`, and needNew asks for a new one. With no stored relation, needNew is set for TRUE (1)
// alone; a stored object that is no relation is left alone.
void UpdateMirroredExtentRelation(const KVRBoolean& mirrored, const KVRBaseUnknown_var& relation,
                                  const KVRIKpvParm_var& second, const KVRIDescendants_var& owner,
                                  bool& needNew);

namespace KVRPylMirroredExtent {

// The name of the relation CreateMirroredExtentRelation makes.
inline constexpr const char* kMirroredExtentName = "Mirrored Extent";

// CreateMirroredExtentRelation under another relation name.
void Create(const char* name, KVRIKpvRelation_var& out, const KVRISpecObject_var& feature,
            const KVRIDescendants_var& owner, const KVRIKpvParm_var& first, const KVRIKpvParm_var& second);

// The switch of a stored relation alone: FALSE switches it off and sets `second` to 0.0; anything
// else switches off another relation driving `second`, then switches the stored one on.
void Switch(KVRBoolean mirrored, const KVRIKpvRelation_var& relation, const KVRIKpvParm_var& second);

// Takes a relation back from its feature: switched off and no longer a child of `owner` (when
// given). The relation is not deleted; it stays in the container, driving nothing.
void Withdraw(const KVRIKpvRelation_var& relation, const KVRIDescendants_var& owner);

// The attribute in which a feature keeps its relation, reached for writing; false without the
// feature's access, the attribute's key or the attribute set.
class Formula {
public:
    Formula(const KVRBaseUnknown* extension, const KVRPylAttr::Key& key);
    explicit operator bool() const { return access_ && key_ && set_; }
    // Null when nothing is stored.
    KVRISpecObject_var Stored() const;
    // The feature as the owner of its relation.
    const KVRIDescendants_var& Owner() const { return owner_; }
    // Makes `name` from `first` to `second` (see Create) and stores it: the store's result, E_FAIL
    // when nothing was made. A refused store takes the new relation back (off, detached) and
    // switches the former driver of `second` on again.
    HRESULT CreateAndStore(const char* name, const KVRIKpvParm_var& first,
                           const KVRIKpvParm_var& second) const;

private:
    KVRISpecObject_var feature_;
    KVRIDescendants_var owner_;
    KVRISpecAttrAccess_var access_;
    KVRISpecAttrKey* key_ = nullptr;
    KVRISpecAttrSet_var set_;
};

} // namespace KVRPylMirroredExtent
