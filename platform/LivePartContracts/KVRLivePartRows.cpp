// The mechanical-feature view of every store feature: a platform row on the root late type, so a
// module row on a feature's own late type would come first. The row object is bound to the
// feature, so its identity is the feature's.

#include "KVRITqaContextualManager.h"
#include "KVRITqaMechanicalFeature.h"
#include "KVRITqaPartInfrastructurePreferencesAtt.h"

#include "KVRDictionary.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRITqaMechanicalFeature, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRITqaContextualManager, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRITqaPartInfrastructurePreferencesAtt, KVRBaseUnknown)

namespace {

class MechanicalFeatureRow final : public KVRITqaMechanicalFeature {
public:
    static KVRMetaClass* Meta()
    {
        static KVRMetaClass* const meta =
            fct_RetrieveMetaObject("KVRPlatformMechanicalFeatureRow", TypeOfClass_CodeExtension,
                                   KVRITqaMechanicalFeature::MetaObject(), KVRImplicitRootLateType,
                                   "LivePartContracts", sizeof(MechanicalFeatureRow));
        return meta;
    }
    static KVRBaseUnknown* Construct() { return new MechanicalFeatureRow(); }
    static KVRBaseUnknown* Create(KVRBaseUnknown* object, KVRBaseUnknown* context)
    {
        return ToCreateBOA(object, context, Meta(), IID_KVRITqaMechanicalFeature, &Construct);
    }

    KVRMetaClass* GetMetaObject() const override { return Meta(); }
    const char* IsA() const override { return Meta()->ClassName(); }
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(Meta(), name); }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRITqaMechanicalFeature || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

const KVRFillDictionary mechanicalFeatureRow(MechanicalFeatureRow::Meta(),
                                             KVRITqaMechanicalFeature::MetaObject(),
                                             &MechanicalFeatureRow::Create, nullptr);

} // namespace
