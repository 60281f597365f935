#include "KVRIZRMHybIntersect.h"

#include "KVRError.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIZRMHybIntersect, KVRBaseUnknown)

namespace {
using Script = kvr::IntersectionScript;

class HybIntersect final : public KVRIZRMHybIntersect {
public:
    HybIntersect(KVRGeoFactory* factory, const Script& script) : factory_(factory), script_(script)
    {
        SetLiveCategory(KVRLiveCategory::Geometry);
    }
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    HRESULT Compute() override
    {
        computed_ = true;
        return S_OK;
    }
    KVRBody_var GetOutputBody() override
    {
        if (!computed_ || script_.outcome == Script::Outcome::NoBody) return nullptr;
        auto body = KVRBody_var::Adopt(new KVRBody(factory_));
        for (int d = 0; d < script_.domains; ++d)
            body->AddDomain(KVRDomain_var::Adopt(new KVRDomain(0, {})));
        return body;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIZRMHybIntersect || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    KVRGeoFactory_var factory_;
    Script script_;
    bool computed_ = false;
};

Script ScriptOf(const KVRBody* first, const KVRBody* second)
{
    for (const auto& [body, other] : {std::pair{first, second}, std::pair{second, first}}) {
        const auto& scripts = body->Script().intersections;
        if (const auto it = scripts.find(other); it != scripts.end()) return it->second;
    }
    return {};
}
} // namespace

KVRIZRMHybIntersect_var KVRZRMCreateTopIntersect(KVRGeoFactory* factory, KVRTopData*, KVRBody* first,
                                                 KVRBody* second)
{
    if (!factory || !first || !second) return nullptr;
    const Script script = ScriptOf(first, second);
    if (script.outcome == Script::Outcome::Throws)
        KVRError::Throw(new KVRError("KVRZRMCreateTopIntersect", "Failed"), __FILE__, __LINE__);
    if (script.outcome == Script::Outcome::NoOperator) return nullptr;
    return KVRIZRMHybIntersect_var::Adopt(new HybIntersect(factory, script));
}
