#include "KVRPylMirroredExtent.h"

#include "KVRIKpvRelationFactory.h"
#include "KVRPylAttrUndo.h"

namespace KVRPylMirroredExtent {

void Create(const char* name, KVRIKpvRelation_var& out, const KVRISpecObject_var& feature,
            const KVRIDescendants_var& owner, const KVRIKpvParm_var& first, const KVRIKpvParm_var& second)
{
    KVRIKpvRelationFactory_var factory;
    if (feature)
        factory = KVRIKpvRelationFactory_var(KVRBaseUnknown_var::Adopt(feature->GetFeatureContainer()));
    if (!first || !second || !factory) return;

    // The former driver is only switched off, never deleted: should nothing replace it, it drives
    // the second limit again.
    const KVRIKpvRelation_var former = second->GetDrivingRelation();
    if (former) former->SwitchOff();
    out = factory->CreateLinearRelation(name, "comment", "family", first, second, 1.0, 0.0);
    if (!out) {
        if (former) former->SwitchOn();
        return;
    }
    out->SwitchOn();
    if (owner) owner->AddChild(KVRISpecObject_var(out).get());
}

void Switch(KVRBoolean mirrored, const KVRIKpvRelation_var& relation, const KVRIKpvParm_var& second)
{
    if (mirrored == FALSE) {
        relation->SwitchOff();
        if (second) second->SetValue(0.0);
        return;
    }
    // The stored relation itself is left on: switching it off and on would only reorder it.
    if (second)
        if (const KVRIKpvRelation_var driver = second->GetDrivingRelation(); driver && !(driver == relation))
            driver->SwitchOff();
    relation->SwitchOn();
}

void Withdraw(const KVRIKpvRelation_var& relation, const KVRIDescendants_var& owner)
{
    if (!relation) return;
    relation->SwitchOff();
    if (owner) owner->RemoveChild(KVRISpecObject_var(relation).get());
}

Formula::Formula(const KVRBaseUnknown* extension, const KVRPylAttr::Key& key)
    // Both casts run inside the exception frame: a feature whose query raises has no children to
    // aggregate under, not an error for the caller.
    : feature_(KVRPylAttr::Query<KVRISpecObject>(KVRPylAttr::Feature(extension))),
      owner_(KVRPylAttr::Query<KVRIDescendants>(feature_.get())), access_(KVRPylAttr::Access(extension))
{
    if (!access_) return;
    key_ = key.Resolve(access_.get());
    set_ = KVRPylAttr::AttrSet(extension);
}

KVRISpecObject_var Formula::Stored() const
{
    if (!access_ || !access_->IsValuated(key_)) return {};
    return KVRISpecObject_var::Adopt(access_->GetSpecObject(key_, 0));
}

HRESULT Formula::CreateAndStore(const char* name, const KVRIKpvParm_var& first,
                                const KVRIKpvParm_var& second) const
{
    if (!*this) return E_FAIL;
    const KVRIKpvRelation_var former = second ? second->GetDrivingRelation() : KVRIKpvRelation_var();
    // Switched on, the new relation drives the second parameter at once: when it cannot be stored,
    // the parameter gets its value back, which matters where no former driver drives it again.
    KVRPylAttr::Undo undo;
    undo.SaveParameter(second);
    KVRIKpvRelation_var made;
    Create(name, made, feature_, owner_, first, second);
    if (!made) return E_FAIL;
    const HRESULT stored = set_->SetSpecObject(key_, KVRISpecObject_var(made), 0);
    if (SUCCEEDED(stored)) return undo.Kept(stored);
    Withdraw(made, owner_);
    if (former) former->SwitchOn();
    return stored;
}

} // namespace KVRPylMirroredExtent

void CreateMirroredExtentRelation(KVRIKpvRelation_var& out, const KVRISpecObject_var& feature,
                                  const KVRIDescendants_var& owner, const KVRIKpvParm_var& first,
                                  const KVRIKpvParm_var& second)
{
    KVRPylMirroredExtent::Create(KVRPylMirroredExtent::kMirroredExtentName, out, feature, owner, first,
                                 second);
}

void IsRelationActivated(const KVRBaseUnknown_var& relation, bool& active)
{
    active = false;
    if (const KVRIKpvRelation_var asRelation{relation}) active = asRelation->IsSwitchedOn() == KVRKpv::True;
}

void UpdateMirroredExtentRelation(const KVRBoolean& mirrored, const KVRBaseUnknown_var& relation,
                                  const KVRIKpvParm_var& second, const KVRIDescendants_var& owner,
                                  bool& needNew)
{
    needNew = false;
    if (!relation) {
        needNew = mirrored == TRUE;
        return;
    }
    const KVRIKpvRelation_var stored{relation};
    if (!stored) return;
    KVRPylMirroredExtent::Switch(mirrored, stored, second);
    if (mirrored == FALSE || !second || second->GetDrivingRelation()) return;
    // The second limit was replaced since the relation was made: it drives another parameter.
    KVRPylMirroredExtent::Withdraw(stored, owner);
    needNew = true;
}
