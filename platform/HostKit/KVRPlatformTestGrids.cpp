/*
 * Keeps three kinds of state that grid sets read or change: the container's part with its event
 * mode, the show state in the store feature, and the tool flag in a facet. Attach the part or tool
 * before the tested code queries for it; the readers fall back to a default otherwise.
 */
#include "KVRPlatformTestGrids.h"

#include "KVRHostKitFacet.h"
#include "KVRIPrtContainer.h"
#include "KVRIWFXTool.h"

#include <string>

namespace KVRPlatformTest {
namespace {

class ToolFake final : public NamedFacet<KVRIWFXTool> {
public:
    ToolFake(const KVRBaseUnknown* feature, int flag) : NamedFacet(feature), flag_(flag) {}
    HRESULT GetToolFlag(int& oFlag) override
    {
        oFlag = flag_;
        return S_OK;
    }
    // Each call is journaled, even one that sets the value already held. The new flag then
    // replaces the old, so GetToolFlag answers what was last set.
    HRESULT SetToolFlag(int iFlag) override
    {
        kvr::JournalRecord({"KVRIWFXTool::SetToolFlag", feature_, false, {std::to_string(iFlag)}});
        flag_ = iFlag;
        return S_OK;
    }

private:
    int flag_;
};

} // namespace

KVRBaseUnknown_var AttachPartFeature(const Container_var& container, int initialMode)
{
    return kvr::AttachPartFeature(container.get(), initialMode);
}

int PartEventMode(const Container_var& container) { return kvr::PartEventMode(container.get()); }

// An object that is no store feature is silently left alone.
void SetShown(const KVRISpecObject_var& feature, bool shown)
{
    if (kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get())) f->shown = shown;
}

void AttachTool(const KVRISpecObject_var& feature, int flag)
{
    if (!feature) return;
    AttachFacet(feature, IID_KVRIWFXTool,
                KVRBaseUnknown_var::Adopt(new ToolFake(KVRIdentity(feature.get()), flag)));
}

// Reads through the same interface query as the tested code. A result of 0 can mean either no tool
// or a tool whose flag is 0.
int ToolFlag(const KVRISpecObject_var& feature)
{
    const KVRIWFXTool_var tool(feature);
    int flag = 0;
    if (tool) tool->GetToolFlag(flag);
    return flag;
}

} // namespace KVRPlatformTest
