#include "KVRMultiSelFixture.h"

#include "KVRKeySetKVRMixedForm.h"

#include <memory>

// A count of 0 means as many as were passed in. It is read from inputs_ after the move, which
// works because inputs_ is declared, and so initialised, before inputCount_.
KVRTestMultiSelOperation::KVRTestMultiSelOperation(std::vector<KVRISpecObject_var> inputs, int inputCount)
    : inputs_(std::move(inputs)), inputCount_(inputCount ? inputCount : static_cast<int>(inputs_.size()))
{
    SetLiveCategory(KVRLiveCategory::Facet);
    // Padding to two slots keeps both indices valid. It must follow the count: one input with
    // count 0 gives a count of 1 and a null second slot.
    inputs_.resize(2);
}

KVRBaseUnknown* KVRTestMultiSelOperation::FindOwnInterface(const IID& iid)
{
    return iid == IID_KVRIWFXMultiSelAccess || iid == IID_KVRBaseUnknown ? this : nullptr;
}

HRESULT KVRTestMultiSelOperation::SetMultiSelInput(const KVRISpecObject_var& iElement, int iIndex)
{
    // Recorded before the refusal, so setCalls also holds the calls that failed.
    setCalls.emplace_back(iElement, iIndex);
    if (iIndex == 2 && inputCount_ < 2) return E_FAIL;
    // Index 2 means the second slot; any other index falls to the first.
    inputs_[iIndex == 2 ? 1 : 0] = iElement;
    return S_OK;
}

HRESULT KVRTestMultiSelOperation::GetMultiSelInput(KVRISpecObject_var& oElement, int iIndex)
{
    if (iIndex == 2 && inputCount_ < 2) return E_FAIL;
    oElement = inputs_[iIndex == 2 ? 1 : 0];
    return S_OK;
}

HRESULT KVRTestMultiSelOperation::GetInputs(KVRListValKVRISpecObject_var&) { return S_OK; }

HRESULT KVRTestMultiSelOperation::GetMultiSelParts(KVRISpecObject_var&, KVRListValKVRISpecObject_var& oPart1,
                                                   KVRListValKVRISpecObject_var& oPart2)
{
    // A test sets partsResult to make the operation fail, and both lists then stay as they came
    // in.
    if (FAILED(partsResult)) return partsResult;
    oPart1.Append(inputs_[0]);
    // Clearing reportsPart2 makes a two-input operation report only its first part. Both parts are
    // appended, so entries already in the lists remain.
    if (inputCount_ == 2 && reportsPart2) oPart2.Append(inputs_[1]);
    return S_OK;
}

HRESULT KVRTestMultiSelOperation::CheckMultiSelConsistency(KVRISpecObject_var&, unsigned char& oConsistent)
{
    oConsistent = TRUE;
    return S_OK;
}

void KVRMultiSelFixture::SetUp()
{
    KVRModuleFixture::SetUp();
    KVRPlatformTest::DeclareLateType(kOperationType, "WFXGeom", {});
    containerFeature_ = Make("WFXMultiSel", "MultiSel");
    ms_ = KVRIWFXMultiSel_var(containerFeature_);
    ASSERT_TRUE(ms_) << "WFXMultiSel does not answer KVRIWFXMultiSel";
}

void KVRMultiSelFixture::TearDown()
{
    // The handles kept here are released before the base teardown, so the fixture no longer holds
    // features when that runs.
    operations_.clear();
    ms_ = nullptr;
    containerFeature_ = nullptr;
    KVRModuleFixture::TearDown();
}

KVRISpecObject_var KVRMultiSelFixture::Element(const std::string& name) { return Make("WFXPoint", name); }

KVRISpecObject_var KVRMultiSelFixture::AddChild(const std::string& lateType)
{
    KVRISpecObject_var child = Make(lateType);
    child->AddComponent("", containerFeature_.get(), "");
    return child;
}

KVRISpecObject_var KVRMultiSelFixture::AddOperation(std::vector<KVRISpecObject_var> inputs, int inputCount,
                                                    const std::string& lateType)
{
    KVRISpecObject_var operation = AddChild(lateType);
    auto access =
        KVR_var<KVRTestMultiSelOperation>::Adopt(new KVRTestMultiSelOperation(std::move(inputs), inputCount));
    KVRPlatformTest::AttachFacet(operation, IID_KVRIWFXMultiSelAccess, KVRBaseUnknown_var(access));
    // Keeps the access under its concrete type, which the facet alone would not give back to
    // Access().
    operations_.emplace_back(operation, access);
    return operation;
}

KVRTestMultiSelOperation& KVRMultiSelFixture::Access(const KVRISpecObject_var& operation)
{
    for (auto& [feature, access] : operations_)
        if (feature == operation) return *access;
    // Reached for a feature made by AddChild, since only AddOperation records a pair.
    throw std::logic_error("not a test operation");
}

namespace {
KVRISpecAttrKey* Key(const char* attr) { return kvr::CatalogKey("WFXMultiSel", attr); }
} // namespace

std::vector<int> KVRMultiSelFixture::Ints(const char* attr) const
{
    const KVRISpecAttrAccess_var access(containerFeature_);
    const std::unique_ptr<KVRRawCollint> list(access->GetIntegerList(Key(attr)));
    std::vector<int> values;
    // An attribute without a list comes back as an empty vector, the same as a list of no entries.
    if (list)
        for (int v : *list)
            values.push_back(v);
    return values;
}

std::vector<KVRISpecObject_var> KVRMultiSelFixture::Ids(const char* attr) const
{
    const KVRISpecAttrAccess_var access(containerFeature_);
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> list(access->GetSpecObjectList(Key(attr), 0));
    std::vector<KVRISpecObject_var> values;
    if (list)
        for (const auto& v : *list)
            values.emplace_back(v);
    return values;
}

void KVRMultiSelFixture::SetInts(const char* attr, const std::vector<int>& values)
{
    KVRRawCollint list;
    for (int v : values)
        list.Append(v);
    // A failed assertion leaves only this helper; the calling test carries on with the failure
    // recorded.
    ASSERT_EQ(KVRISpecAttrAccess_var(containerFeature_)->SetIntegerList(Key(attr), &list), S_OK);
}

void KVRMultiSelFixture::SetIds(const char* attr, const std::vector<KVRISpecObject_var>& values)
{
    KVRListValKVRISpecObject_var list;
    for (const auto& v : values)
        list.Append(v);
    ASSERT_EQ(KVRISpecAttrSet_var(containerFeature_)->SetSpecObjectList(Key(attr), list), S_OK);
}

int KVRMultiSelFixture::OperationCount() const
{
    int n = 0;
    ms_->GetOperationCount(n);
    return n;
}

::testing::AssertionResult KVRMultiSelFixture::InvariantHolds() const
{
    const std::size_t ids1 = Ids("Id_Part1").size(), ids2 = Ids("Id_Part2").size();
    const std::size_t status = Ints("Status").size(), body = Ints("BodyIndex").size();
    const std::size_t info = Ints("InfoInit").size();
    const int n = OperationCount();
    auto failure = [&](const char* what) {
        return ::testing::AssertionFailure()
               << what << ": Id_Part1 " << ids1 << ", Id_Part2 " << ids2 << ", Status " << status
               << ", BodyIndex " << body << ", InfoInit " << info << ", operations " << n;
    };
    // With 2 operations, three entries each in Id_Part1, Status and BodyIndex pass, provided
    // Id_Part2 has 0 or 3 and InfoInit at most 3. Two statuses beside three ids fail here.
    if (ids1 != status || status != body) return failure("entry lists out of step");
    if (ids2 != 0 && ids2 != ids1) return failure("Id_Part2 neither empty nor in step");
    if (info > ids1) return failure("InfoInit longer than the entries");
    // Entries may outnumber operations but not the reverse. The cast avoids comparing an unsigned
    // size with the signed count.
    if (static_cast<int>(status) < n) return failure("fewer statuses than operations");
    return ::testing::AssertionSuccess();
}
