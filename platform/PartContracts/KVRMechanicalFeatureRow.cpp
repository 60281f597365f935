// The part view of every store feature: a platform row on the root late type, answering the part
// the host kit linked to the feature.

#include "KVRIMechanicalFeature.h"

#include "KVRDictionary.h"
#include "KVRLive.h"
#include "KVRMetaClass.h"
#include "KVRStoreFeature.h"

KVR_DEFINE_INTERFACE(KVRIMechanicalFeature, KVRBaseUnknown)

KVRBaseUnknown* kvr::PartLink::FindOwnInterface(const IID& iid)
{
    return iid == IID_KVRPlatformPartLink || iid == IID_KVRBaseUnknown ? this : nullptr;
}

namespace {

// Keeps no state of its own: each method reaches the feature behind the row through GetImpl(0) and
// works on that.
class PartRow final : public KVRIMechanicalFeature {
public:
    static KVRMetaClass* Meta()
    {
        static KVRMetaClass* const meta = fct_RetrieveMetaObject(
            "KVRPlatformPartRow", TypeOfClass_CodeExtension, KVRIMechanicalFeature::MetaObject(),
            KVRImplicitRootLateType, "PartContracts", sizeof(PartRow));
        return meta;
    }
    static KVRBaseUnknown* Construct() { return new PartRow(); }
    static KVRBaseUnknown* Create(KVRBaseUnknown* object, KVRBaseUnknown* context)
    {
        return ToCreateBOA(object, context, Meta(), IID_KVRIMechanicalFeature, &Construct);
    }

    KVRMetaClass* GetMetaObject() const override { return Meta(); }
    const char* IsA() const override { return Meta()->ClassName(); }
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(Meta(), name); }

    KVRBaseUnknown_var GetPart() override
    {
        KVRBaseUnknown* feature = GetImpl(0);
        void* out = nullptr;
        // A feature that was never linked to a part has no such facet, and the result is a null
        // part.
        if (!feature || FAILED(feature->QueryInterface(kvr::IID_KVRPlatformPartLink, &out)) || !out)
            return {};
        // Takes over the reference the query added, so it is released on return; the part is
        // copied into the result before that.
        const auto link = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
        return static_cast<kvr::PartLink*>(link.get())->part;
    }

    KVRISpecObject_var GetParentFeature() override
    {
        const kvr::SpecFeature* feature = kvr::AsSpecFeature(GetImpl(0));
        return feature ? KVRISpecObject_var::Adopt(feature->GetAggregatingFeature()) : nullptr;
    }

    HRESULT SetParentFeature(const KVRISpecObject_var& parent) override
    {
        kvr::SpecFeature* feature = kvr::AsSpecFeature(GetImpl(0));
        // Journaled ahead of the checks, so a refused move leaves a record as well.
        if (kvr::JournalEdits())
            kvr::JournalRecord({"KVRIMechanicalFeature::SetParentFeature",
                                feature,
                                false,
                                {parent ? parent->GetFeatureName().str() : "null"}});
        kvr::SpecFeature* owner = kvr::AsSpecFeature(parent.get());
        if (!feature || !owner || owner->GetContainer() != feature->GetContainer()) return E_FAIL;
        // The walk starts at the new parent itself, which also refuses a feature as its own
        // parent. With A over B over C, moving A under C visits C, B, then A and fails; without
        // this the ownership chain would become a loop.
        for (const kvr::SpecFeature* a = owner; a; a = a->Owner())
            if (a == feature) return E_FAIL;
        feature->AttachTo(owner, "_FtrList");
        return S_OK;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIMechanicalFeature || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

// Built during static initialization, which registers the row. The last argument is null because
// the row sets no condition, unlike the result rows, which pass HasGeometryScript there.
const KVRFillDictionary partRow(PartRow::Meta(), KVRIMechanicalFeature::MetaObject(), &PartRow::Create,
                                nullptr);

} // namespace
