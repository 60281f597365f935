#pragma once
// The common part of the multiple-solution managers: the solutions the feature's preview computed
// (a body each and k descriptor ints each), counted, handed out and cleared. Finding and recording
// the current solution depend on the feature's kind and are each manager's own.
//
// The manager owns the descriptor array from the moment the preview filled it, and the bodies from
// the computation until the clear (each is then discarded from its factory); the clear also runs on
// the component-state changes that end the manager's work and when it goes.

#include "KVRIWFXMultipleSolutionsManager.h"
#include "KVRLists.h"

class KVRWFXMultipleSolutionsManagerAdapter : public KVRIWFXMultipleSolutionsManager {
public:
    KVRWFXMultipleSolutionsManagerAdapter() = default;
    KVRWFXMultipleSolutionsManagerAdapter(const KVRWFXMultipleSolutionsManagerAdapter&) = delete;
    KVRWFXMultipleSolutionsManagerAdapter& operator=(const KVRWFXMultipleSolutionsManagerAdapter&) = delete;
    ~KVRWFXMultipleSolutionsManagerAdapter() override;

    HRESULT ChangeComponentState(int fromState, int toState, KVRBaseUnknown* context) override;

    HRESULT ComputeSolutions() override;
    HRESULT GetNbSolutions(int& oCount) override;
    HRESULT GetSolution(int iSolution, KVRBaseUnknown_var& oBody) override;

    // The computed descriptors as the kind-dependent operations read them: `width` ints per
    // solution, the width the feature's kind and mode had when they were computed.
    struct Computed {
        int count = 0;
        const int* descriptors = nullptr;
        int width = 0;
    };

protected:
    // The descriptor width of the feature as it is now; 0 for a kind the manager does not handle.
    virtual int DescriptorWidth() = 0;
    Computed Solutions() const { return {count_, descriptors_, width_}; }

private:
    void ClearSolutions();

    KVRListPtrKVRBody bodies_;
    int count_ = 0;
    int* descriptors_ = nullptr;
    int width_ = 0;
};
