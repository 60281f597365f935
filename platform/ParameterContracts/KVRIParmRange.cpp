/*
 * Keeps a range as plain recorded data; nothing here holds a value to it.
 */
#include "KVRIParmRange.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIParmRange, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIKpvParmFactory, KVRBaseUnknown)

namespace kvr {
namespace {

class ParmRange final : public KVRIParmRange {
public:
    ParmRange() { SetLiveCategory(KVRLiveCategory::Object); }

    // Accepts bounds and kinds as given, even a low above the high. A second call replaces the
    // first and leaves the step alone.
    HRESULT SetBounds(double iLow, int iLowKind, double iHigh, int iHighKind) override
    {
        record.bounded = true;
        record.low = iLow;
        record.lowKind = iLowKind;
        record.high = iHigh;
        record.highKind = iHighKind;
        return S_OK;
    }
    HRESULT SetIncrement(double iStep) override
    {
        record.stepped = true;
        record.step = iStep;
        return S_OK;
    }

    RangeRecord record;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIParmRange || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

} // namespace

KVRIParmRange_var MakeParmRange() { return KVRIParmRange_var::Adopt(new ParmRange()); }

// The pointer leads into the range itself: it shows later changes and is valid only while the
// range lives.
const RangeRecord* RangeRecordOf(const KVRBaseUnknown* range)
{
    const auto* r = dynamic_cast<const ParmRange*>(range);
    return r ? &r->record : nullptr;
}

} // namespace kvr
