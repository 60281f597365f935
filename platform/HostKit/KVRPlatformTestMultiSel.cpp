/*
 * Builds small fakes of the interfaces a multi-selection queries and hangs them on features
 * through AttachFacet. Each Attach function creates its fake with the feature's identity pointer,
 * hands over ownership with Adopt, and leaves a null feature alone. Code under test then reaches
 * the fake by querying the feature, and ContextualMode reads the stored mode back the same way.
 * The two journaled setters write their entry before they act, so the journal shows the request
 * itself and not its outcome.
 */
#include "KVRPlatformTestMultiSel.h"

#include "KVRHostKitFacet.h"
#include "KVRIBRepAccess.h"
#include "KVRISketch.h"
#include "KVRITqaContextualManager.h"
#include "KVRIWFXUseMultiSelAccess.h"
#include "KVRIYw3DBehavior.h"
#include "KVRIYwBRep.h"
#include "KVRPylMecModServices.h"
#include "KVRStoreObjects.h"

#include <string>

namespace KVRPlatformTest {
namespace {

// Gives "null" for a missing object and also for one that yields no KVRISpecObject, so a journal
// entry can be written for either.
std::string NameOf(const KVRBaseUnknown_var& object)
{
    const KVRISpecObject_var feature(object);
    return feature ? feature->GetFeatureName().str() : std::string("null");
}

class BRepFake final : public NamedFacet<KVRIYwBRep> {
public:
    BRepFake(const KVRBaseUnknown* feature, int token) : NamedFacet(feature), token_(token) {}
    int IsSameBRep(KVRBaseUnknown* other) override
    {
        // The argument is first turned into its own KVRIYwBRep, then tested for being this fake. A
        // null argument or another implementation fails the cast and counts as different. Tokens 7
        // and 7 give 1, 7 and 8 give 0.
        const KVRIYwBRep_var brep(other);
        const auto* fake = dynamic_cast<const BRepFake*>(brep.get());
        return fake && fake->token_ == token_ ? 1 : 0;
    }

private:
    int token_;
};

class BRepAccessFake final : public NamedFacet<KVRIBRepAccess> {
public:
    BRepAccessFake(const KVRBaseUnknown* feature, bool isNull) : NamedFacet(feature), isNull_(isNull) {}
    int IsNull() const override { return isNull_ ? 1 : 0; }

private:
    bool isNull_;
};

class ContextualManagerFake final : public NamedFacet<KVRITqaContextualManager> {
public:
    using NamedFacet::NamedFacet;
    HRESULT GetContextualMode(int& oMode) override
    {
        oMode = mode;
        return S_OK;
    }
    HRESULT SetContextualMode(int iMode) override
    {
        // Recorded even when the requested mode equals the current one, so repeated calls stay
        // visible.
        kvr::JournalRecord(
            {"KVRITqaContextualManager::SetContextualMode", feature_, false, {std::to_string(iMode)}});
        mode = iMode;
        return S_OK;
    }
    int mode = 0;
};

class SketchFake final : public NamedFacet<KVRISketch> {
public:
    using NamedFacet::NamedFacet;
};

class BehaviorFake final : public NamedFacet<KVRIYw3DBehavior> {
public:
    BehaviorFake(const KVRBaseUnknown* feature, HRESULT isASolid) : NamedFacet(feature), isASolid_(isASolid)
    {
    }
    HRESULT IsSolidLike() override { return E_FAIL; }
    HRESULT IsSurfaceLike() override { return E_FAIL; }
    // The planted HRESULT is passed through unchanged, so a failure code can be scripted as well
    // as a yes or no.
    HRESULT IsASolid() override { return isASolid_; }

private:
    HRESULT isASolid_;
};

// Works on its own copy of the script: inputs set through the interface change what
// GetMultiSelInput returns later, but not the script the caller passed in.
class UseMultiSelFake final : public NamedFacet<KVRIWFXUseMultiSelAccess> {
public:
    UseMultiSelFake(const KVRBaseUnknown* feature, UseMultiSelScript script)
        : NamedFacet(feature), script_(std::move(script))
    {
    }
    HRESULT SetMultiSelInput(const KVRITqaMechanicalFeature_var& iElement, int iIndex) override
    {
        // Comes before the index check, so a refused call with index 0 still leaves an entry.
        kvr::JournalRecord({"KVRIWFXUseMultiSelAccess::SetMultiSelInput",
                            feature_,
                            false,
                            {NameOf(KVRBaseUnknown_var(iElement)), std::to_string(iIndex)}});
        if (iIndex < 1) return E_FAIL;
        // Grows the list to reach the index and never shrinks it. With one input stored, index 3
        // resizes to three entries and the element lands in inputs[2].
        if (script_.inputs.size() < static_cast<std::size_t>(iIndex)) script_.inputs.resize(iIndex);
        script_.inputs[iIndex - 1] = KVRISpecObject_var(iElement);
        return S_OK;
    }
    HRESULT GetMultiSelInput(KVRITqaMechanicalFeature_var& oElement, int iIndex) override
    {
        // The test for values below 1 must come first: a negative index cast to size_t would
        // become a huge number. On refusal oElement keeps what the caller had in it.
        if (iIndex < 1 || static_cast<std::size_t>(iIndex) > script_.inputs.size()) return E_FAIL;
        oElement = KVRITqaMechanicalFeature_var(script_.inputs[iIndex - 1]);
        return S_OK;
    }
    HRESULT GetInputs(KVRListValKVRITqaMechanicalFeature_var&) override { return S_OK; }
    HRESULT GetMultiSelParts(KVRITqaMechanicalFeature_var&, KVRListValKVRITqaMechanicalFeature_var& oPart1,
                             KVRListValKVRITqaMechanicalFeature_var& oPart2) override
    {
        // Both parts are appended whatever partsResult is, so a failing answer can still come with
        // filled lists. Entries already in the lists stay in front.
        for (const auto& p : script_.part1)
            oPart1.Append(KVRITqaMechanicalFeature_var(p));
        for (const auto& p : script_.part2)
            oPart2.Append(KVRITqaMechanicalFeature_var(p));
        return script_.partsResult;
    }
    HRESULT CheckMultiSelConsistency(KVRITqaMechanicalFeature_var&, unsigned char& oConsistent) override
    {
        // Cleared before the refusal, so a caller that reads the flag without looking at the
        // result sees "not consistent".
        oConsistent = 0;
        return E_NOTIMPL;
    }

private:
    UseMultiSelScript script_;
};

} // namespace

KVRISpecObject_var MakeBRepSelection(const Container_var& container, int token, bool isNull)
{
    KVRISpecObject_var feature = CreateFeature(container, "KVRBRepSelection");
    if (!feature) return feature;
    // Both facets get the same identity pointer, which ties them to one feature. It is a raw
    // pointer and holds no reference, so it must not outlive the feature.
    const KVRBaseUnknown* identity = KVRIdentity(feature.get());
    AttachFacet(feature, IID_KVRIYwBRep, KVRBaseUnknown_var::Adopt(new BRepFake(identity, token)));
    AttachFacet(feature, IID_KVRIBRepAccess, KVRBaseUnknown_var::Adopt(new BRepAccessFake(identity, isNull)));
    return feature;
}

void AttachContextualManager(const KVRISpecObject_var& feature)
{
    if (!feature) return;
    AttachFacet(feature, IID_KVRITqaContextualManager,
                KVRBaseUnknown_var::Adopt(new ContextualManagerFake(KVRIdentity(feature.get()))));
}

void AttachSketch(const KVRISpecObject_var& feature)
{
    if (!feature) return;
    AttachFacet(feature, IID_KVRISketch,
                KVRBaseUnknown_var::Adopt(new SketchFake(KVRIdentity(feature.get()))));
}

void Attach3DBehavior(const KVRISpecObject_var& feature, HRESULT isASolid)
{
    if (!feature) return;
    AttachFacet(feature, IID_KVRIYw3DBehavior,
                KVRBaseUnknown_var::Adopt(new BehaviorFake(KVRIdentity(feature.get()), isASolid)));
}

void SetGeometricalSetKind(const KVRISpecObject_var& feature, bool hybridTool, bool orderedSet)
{
    // Both flags are written on each call, so setting one kind also overwrites the other. An
    // object with no SpecFeature behind it is left unchanged.
    if (kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get())) {
        f->hybridTool = hybridTool;
        f->orderedSet = orderedSet;
    }
}

// Returns 0 both for a manager still in mode 0 and for a feature without a manager; query the
// interface itself to tell them apart.
int ContextualMode(const KVRISpecObject_var& feature)
{
    const KVRITqaContextualManager_var manager(feature);
    int mode = 0;
    if (manager) manager->GetContextualMode(mode);
    return mode;
}

void SetContextualChildren(const KVRISpecObject_var& feature, const std::vector<KVRISpecObject_var>& children)
{
    if (!feature) return;
    // The table is filled before it is attached. Children keep the order given, and null entries
    // are not filtered out.
    auto table = KVR_var<kvr::ContextualChildren>::Adopt(new kvr::ContextualChildren());
    for (const auto& child : children)
        table->children.Append(child);
    AttachFacet(feature, kvr::IID_KVRPlatformContextualChildren, KVRBaseUnknown_var(table));
}

void AttachUseMultiSelAccess(const KVRISpecObject_var& feature, UseMultiSelScript script)
{
    if (!feature) return;
    AttachFacet(
        feature, IID_KVRIWFXUseMultiSelAccess,
        KVRBaseUnknown_var::Adopt(new UseMultiSelFake(KVRIdentity(feature.get()), std::move(script))));
}

} // namespace KVRPlatformTest
