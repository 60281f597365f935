#include "KVRWFXMultipleSolutionsManagerAdapter.h"

#include "KVRBody.h"
#include "KVRError.h"
#include "KVRIWFXPreviewMultiple.h"

namespace {
// Where a broken-down computation is reported from.
constexpr const char* kSourceFile = "KVRWFXMultipleSolutionsManagerAdapter";
constexpr int kComputeLine = 88;
// The component states that end the manager's work with its solutions.
constexpr int kClearingStates[] = {1, 2};
// A discarded body goes from its factory for good.
constexpr int kDiscardMode = 1;
} // namespace

KVRWFXMultipleSolutionsManagerAdapter::~KVRWFXMultipleSolutionsManagerAdapter() { ClearSolutions(); }

HRESULT KVRWFXMultipleSolutionsManagerAdapter::ChangeComponentState(int fromState, int toState,
                                                                    KVRBaseUnknown* context)
{
    for (int state : kClearingStates)
        if (toState == state) ClearSolutions();
    return KVRIWFXMultipleSolutionsManager::ChangeComponentState(fromState, toState, context);
}

HRESULT KVRWFXMultipleSolutionsManagerAdapter::ComputeSolutions()
{
    HRESULT hr = E_FAIL;
    ClearSolutions();
    KVRIWFXPreviewMultiple_var preview;
    KVRRunInFrame([&] { preview = KVRIWFXPreviewMultiple_var(GetImpl(0)); });
    if (!preview) return hr;
    try {
        count_ = preview->ComputeAllSolutions(bodies_, descriptors_);
        width_ = DescriptorWidth();
        hr = S_OK;
    } catch (const KVRError::ThrowSmartPtr& caught) {
        KVRXHContextCxx frame;
        KVRError* err = frame.CatchBlockProlog(caught);
        // GetReturn takes over a reference of its own; the frame lets go of the one it holds.
        if (err) err->AddRef();
        hr = KVRError::GetReturn(2, err, nullptr, kSourceFile, kComputeLine);
        count_ = 0;
    }
    // The bodies a failed computation listed stay until the next clear.
    if (count_ == 0) {
        delete[] descriptors_;
        descriptors_ = nullptr;
    }
    return hr;
}

HRESULT KVRWFXMultipleSolutionsManagerAdapter::GetNbSolutions(int& oCount)
{
    oCount = count_;
    return S_OK;
}

HRESULT KVRWFXMultipleSolutionsManagerAdapter::GetSolution(int iSolution, KVRBaseUnknown_var& oBody)
{
    oBody = nullptr;
    if (iSolution < 1 || iSolution > count_ || iSolution > bodies_.Size()) return E_FAIL;
    oBody = static_cast<KVRBaseUnknown*>(bodies_[iSolution]);
    return S_OK;
}

void KVRWFXMultipleSolutionsManagerAdapter::ClearSolutions()
{
    // Over the whole list: a failed computation may have listed more bodies than it counted.
    for (KVRBody* body : bodies_)
        if (body)
            if (const KVRGeoFactory_var factory = body->GetFactory())
                factory->DiscardObject(body, kDiscardMode);
    bodies_.RemoveAll();
    delete[] descriptors_;
    descriptors_ = nullptr;
    count_ = 0;
    width_ = 0;
}
