#pragma once
// A multi-selection container with the module loaded, test operations aggregated under it, direct
// views of its lists, and the invariant every scenario step must keep: Id_Part1, Status and
// BodyIndex in step, Id_Part2 empty or in step, InfoInit no longer, Status covering the operations.

#include "KVRIWFXMultiSel.h"
#include "KVRIWFXMultiSelAccess.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCircles.h"
#include "KVRPlatformTestMultiSel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// An operation's multi-selection access with one or two inputs. Index 2 is refused by a one-input
// operation; every call of SetMultiSelInput is recorded.
class KVRTestMultiSelOperation final : public KVRIWFXMultiSelAccess {
public:
    KVRTestMultiSelOperation(std::vector<KVRISpecObject_var> inputs, int inputCount);

    HRESULT SetMultiSelInput(const KVRISpecObject_var& iElement, int iIndex) override;
    HRESULT GetMultiSelInput(KVRISpecObject_var& oElement, int iIndex) override;
    HRESULT GetInputs(KVRListValKVRISpecObject_var& oInputs) override;
    HRESULT GetMultiSelParts(KVRISpecObject_var& iContainer, KVRListValKVRISpecObject_var& oPart1,
                             KVRListValKVRISpecObject_var& oPart2) override;
    HRESULT CheckMultiSelConsistency(KVRISpecObject_var& iContainer, unsigned char& oConsistent) override;

    std::vector<std::pair<KVRISpecObject_var, int>> setCalls;
    HRESULT partsResult = S_OK;
    bool reportsPart2 = true;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;

private:
    std::vector<KVRISpecObject_var> inputs_;
    int inputCount_;
};

class KVRMultiSelFixture : public KVRModuleFixture {
protected:
    static constexpr const char* kOperationType = "TestMultiSelOperation";

    void SetUp() override;
    void TearDown() override;

    // A plain feature to select.
    KVRISpecObject_var Element(const std::string& name);
    // A feature of `lateType` aggregated under the container, answering the test access with
    // `inputs` (one-input operations when `inputCount` is 1).
    KVRISpecObject_var AddOperation(std::vector<KVRISpecObject_var> inputs, int inputCount = 0,
                                    const std::string& lateType = kOperationType);
    KVRTestMultiSelOperation& Access(const KVRISpecObject_var& operation);
    // A feature aggregated under the container without any access.
    KVRISpecObject_var AddChild(const std::string& lateType);

    // The container's lists as stored.
    std::vector<int> Ints(const char* attr) const;
    std::vector<KVRISpecObject_var> Ids(const char* attr) const;
    void SetInts(const char* attr, const std::vector<int>& values);
    void SetIds(const char* attr, const std::vector<KVRISpecObject_var>& values);
    int OperationCount() const;

    ::testing::AssertionResult InvariantHolds() const;

    KVRISpecObject_var containerFeature_;
    KVRIWFXMultiSel_var ms_;
    std::vector<std::pair<KVRISpecObject_var, KVR_var<KVRTestMultiSelOperation>>> operations_;
};

// One scenario step: the call succeeds and the container's invariant still holds.
#define MS_STEP(call)                                                                                        \
    do {                                                                                                     \
        EXPECT_EQ((call), S_OK) << #call;                                                                    \
        EXPECT_TRUE(InvariantHolds()) << "after " #call;                                                     \
    } while (0)
