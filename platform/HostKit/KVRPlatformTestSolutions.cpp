/*
 * Supplies scripted solution previews, line tables and a body without a factory. A preview replays
 * its script on each call and hands out bodies as raw pointers. AttachPreview therefore collects
 * the bodies of the preview already on the feature and passes them to the new one, so lists filled
 * earlier stay valid.
 */
#include "KVRPlatformTestSolutions.h"

#include "KVRHostKitFacet.h"
#include "KVRIWFXPreviewMultiple.h"

#include <algorithm>
#include <string>

namespace KVRPlatformTest {
namespace {

class PreviewFake final : public NamedFacet<KVRIWFXPreviewMultiple> {
public:
    PreviewFake(const KVRBaseUnknown* feature, PreviewScript script, std::vector<KVRBody_var> kept)
        : NamedFacet(feature), script_(std::move(script)), kept_(std::move(kept))
    {
        // Adds this script's bodies to the inherited ones. After a script of two bodies and then
        // one of three, kept_ holds five while ComputeAllSolutions lists only the last three.
        kept_.insert(kept_.end(), script_.bodies.begin(), script_.bodies.end());
    }

    int ComputeAllSolutions(KVRListPtrKVRBody& oBodies, int*& oDescriptors) override
    {
        // Written first, so a call that ends in an exception is journaled too, as "throws" in
        // place of the count.
        kvr::JournalRecord({"KVRIWFXPreviewMultiple::ComputeAllSolutions",
                            feature_,
                            false,
                            {script_.throws ? std::string("throws") : std::to_string(script_.count)}});
        for (const KVRBody_var& body : script_.bodies)
            oBodies.Append(body.get());
        if (!script_.descriptors.empty()) {
            // No pointer to the array is kept here, so whoever receives it has to free it with
            // delete[].
            oDescriptors = new int[script_.descriptors.size()];
            std::copy(script_.descriptors.begin(), script_.descriptors.end(), oDescriptors);
        }
        // Raised last on purpose: the caller's error path then has a filled list and an allocated
        // array to deal with.
        if (script_.throws)
            KVRError::Throw(new KVRError("KVRIWFXPreviewMultiple", "PreviewFailed"), __FILE__, __LINE__);
        // The count is scripted separately and is not checked against the number of bodies or
        // descriptors, so the three can disagree.
        return script_.count;
    }

    std::vector<KVRBody_var> Kept() const { return kept_; }

private:
    PreviewScript script_;
    // Every body a script of this feature listed: a manager's list points at them until it clears.
    std::vector<KVRBody_var> kept_;
};

} // namespace

void AttachPreview(const KVRISpecObject_var& feature, PreviewScript script)
{
    if (!feature) return;
    std::vector<KVRBody_var> kept;
    void* raw = nullptr;
    // Must run before AttachFacet replaces the earlier preview. Kept returns a copy, so the bodies
    // survive the Release that balances this query. A preview of another class contributes no
    // bodies.
    if (SUCCEEDED(feature->QueryInterface(IID_KVRIWFXPreviewMultiple, &raw)) && raw) {
        auto* earlier = static_cast<KVRBaseUnknown*>(raw);
        if (auto* fake = dynamic_cast<PreviewFake*>(earlier)) kept = fake->Kept();
        earlier->Release();
    }
    AttachFacet(feature, IID_KVRIWFXPreviewMultiple,
                KVRBaseUnknown_var::Adopt(
                    new PreviewFake(KVRIdentity(feature.get()), std::move(script), std::move(kept))));
}

void PlantLine(const KVRISpecObject_var& line, const kvr::LineTable& table)
{
    if (kvr::LineTable* t = kvr::LineTableOf(line.get())) *t = table;
}

kvr::LineTable LineOf(const KVRISpecObject_var& line)
{
    const kvr::LineTable* t = kvr::LineTableOf(line.get());
    // Returns a copy, so changing it does not alter the line; PlantLine is needed for that. A line
    // without a table gives a default one.
    return t ? *t : kvr::LineTable{};
}

KVRBody_var MakeBodyWithoutFactory() { return KVRBody_var::Adopt(new KVRBody(nullptr)); }

} // namespace KVRPlatformTest
