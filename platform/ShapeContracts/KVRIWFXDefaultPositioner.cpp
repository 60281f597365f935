/*
 * Answers the two default-axis calls of a positioning-inputs feature from axes planted on it
 * beforehand. The planting functions and the extension meet in one PlantedAxes facet, stored on
 * the feature itself: the former create it on demand, the latter only looks it up. A static
 * dictionary entry built at load lets the extension be created for that feature type. Axes must be
 * planted before a query can succeed, while a failure switch may be set before or after.
 */
#include "KVRIWFXDefaultPositioner.h"

#include "KVRDictionary.h"
#include "KVRLive.h"
#include "KVRMetaClass.h"
#include "KVRStoreObjects.h"

KVR_DEFINE_INTERFACE(KVRIWFXDefaultPositioner, KVRBaseUnknown)

namespace {

constexpr IID IID_PlantedAxes = KVRMakeGUID("kvr::PlantedDefaultAxes");

// The two reference axes planted on a feature; it rides on the feature as a facet and goes with it.
class PlantedAxes final : public KVRBaseUnknown {
public:
    PlantedAxes() { SetLiveCategory(KVRLiveCategory::Facet); }

    KVRMathAxis axes[2];
    bool planted = false;
    // Indexed from 0 like axes, so SetDefaultAxisFails turns axis 2 into fails[1]. Planting axes
    // again does not clear these flags.
    bool fails[2] = {false, false};

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_PlantedAxes || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

// Returns a borrowed pointer that the feature's facet map keeps alive, or null when the object is
// no spec feature. With create false, a missing facet also gives null and the feature is left
// unchanged.
PlantedAxes* FindPlanted(const KVRBaseUnknown* feature, bool create)
{
    kvr::SpecFeature* f = kvr::AsSpecFeature(feature);
    if (!f) return nullptr;
    if (const auto it = f->facets.find(IID_PlantedAxes); it != f->facets.end())
        return static_cast<PlantedAxes*>(it->second.get());
    if (!create) return nullptr;
    auto planted = KVRBaseUnknown_var::Adopt(new PlantedAxes());
    f->facets[IID_PlantedAxes] = planted;
    return static_cast<PlantedAxes*>(planted.get());
}

// The positioner of a "WFXSweepUnspecPosInputs" feature, answering from the planted axes.
class DefaultPositionerRow final : public KVRIWFXDefaultPositioner {
public:
    static KVRMetaClass* Meta()
    {
        // A function-local static is built on first use, so the registration object below can call
        // Meta() during static initialisation.
        static KVRMetaClass* const meta =
            fct_RetrieveMetaObject("KVRPlatformDefaultPositionerExt", TypeOfClass_CodeExtension,
                                   KVRIWFXDefaultPositioner::MetaObject(), "WFXSweepUnspecPosInputs",
                                   "ShapeContracts", sizeof(DefaultPositionerRow));
        return meta;
    }
    static KVRBaseUnknown* Construct() { return new DefaultPositionerRow(); }

    KVRMetaClass* GetMetaObject() const override { return Meta(); }
    const char* IsA() const override { return Meta()->ClassName(); }
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(Meta(), name); }

    HRESULT GetFirstDefaultAxis(KVRMathAxis& oAxis) override
    {
        return Answer("GetFirstDefaultAxis", 0, oAxis);
    }
    HRESULT GetSecondDefaultAxis(KVRMathAxis& oAxis) override
    {
        return Answer("GetSecondDefaultAxis", 1, oAxis);
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXDefaultPositioner || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    HRESULT Answer(const char* method, int which, KVRMathAxis& oAxis) const
    {
        const KVRBaseUnknown* feature = GetImpl(0);
        // Recorded before the checks, so calls that fail are journaled too.
        kvr::JournalRecord(
            {std::string("KVRIWFXDefaultPositioner::") + method, KVRIdentity(feature), false, {}});
        const PlantedAxes* planted = FindPlanted(feature, false);
        // A facet can exist without axes when only a failure switch was set, hence the separate
        // planted test. Each exit here comes before oAxis is written.
        if (!planted || !planted->planted || planted->fails[which]) return E_FAIL;
        oAxis = planted->axes[which];
        return S_OK;
    }
};

KVRBaseUnknown* CreateDefaultPositionerRow(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    return ToCreateBOA(object, context, DefaultPositionerRow::Meta(), IID_KVRIWFXDefaultPositioner,
                       &DefaultPositionerRow::Construct);
}

// A platform row, registered when the platform loads.
const KVRFillDictionary defaultPositionerRow(DefaultPositionerRow::Meta(),
                                             KVRIWFXDefaultPositioner::MetaObject(),
                                             &CreateDefaultPositionerRow);

} // namespace

namespace kvr {

void PlantDefaultAxes(const KVRBaseUnknown* feature, const KVRMathAxis& first, const KVRMathAxis& second)
{
    if (PlantedAxes* planted = FindPlanted(feature, true)) {
        planted->axes[0] = first;
        planted->axes[1] = second;
        planted->planted = true;
    }
}

void SetDefaultAxisFails(const KVRBaseUnknown* feature, int which, bool on)
{
    // Rejected before the lookup, so a bad number such as 0 or 3 neither creates a facet nor
    // indexes outside fails.
    if (which != 1 && which != 2) return;
    if (PlantedAxes* planted = FindPlanted(feature, true)) planted->fails[which - 1] = on;
}

} // namespace kvr
