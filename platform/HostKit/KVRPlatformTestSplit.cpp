/*
 * Lets a feature answer KVRIWFXApproxManager with a fixed element and a fixed result, both chosen
 * when the fake is attached.
 */
#include "KVRPlatformTestSplit.h"

#include "KVRIWFXApproxManager.h"

namespace KVRPlatformTest {
namespace {

class ApproxManagerFake final : public KVRIWFXApproxManager {
public:
    ApproxManagerFake(const KVRISpecObject_var& element, HRESULT result) : element_(element), result_(result)
    {
        SetLiveCategory(KVRLiveCategory::Facet);
    }

    HRESULT GetApproxElement(KVRISpecObject_var& oElement) override
    {
        // The element is handed out even when result_ is a failure, so the two can be scripted
        // independently.
        oElement = element_;
        return result_;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXApproxManager || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    // A counted reference, which keeps the element alive as long as the fake.
    KVRISpecObject_var element_;
    HRESULT result_;
};

} // namespace

void AttachApproxManager(const KVRISpecObject_var& feature, const KVRISpecObject_var& element, HRESULT result)
{
    if (feature)
        AttachFacet(feature, IID_KVRIWFXApproxManager,
                    KVRBaseUnknown_var::Adopt(new ApproxManagerFake(element, result)));
}

} // namespace KVRPlatformTest
