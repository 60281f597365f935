// The older layout of the explicit sweep kept the positioning inputs under other names on the type
// object and on the positioned profile. The migration makes the positioning-inputs sub-feature, moves
// the legacy values into it and into the positioned profile's current attributes, and unsets the
// legacy names. It runs while the type object's PositioningInputs is unvalued; once the new
// sub-feature is stored there, every setter it calls reaches it without migrating again.

#include "KVRIWFXPositionTransfo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylSweepKind.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXNames.h"
#include "KVRWFXSweepUnspecExt.h"

#include <array>
#include <optional>
#include <utility>

using Ext = KVRWFXSweepUnspecExt;

namespace {

// The legacy attributes of one feature, found by name; a name not found, or not valued, reads as
// nothing. Without the feature or its access everything reads as nothing.
class Legacy {
public:
    explicit Legacy(const KVRISpecObject_var& feature)
    {
        if (feature) access_ = KVRPylAttr::Access(feature.get());
    }

    bool Valued(const char* name) const
    {
        const KVRISpecAttrKey_var key = Find(name);
        return key && access_->IsValuated(key.get());
    }
    KVRISpecObject_var Feature(const char* name, int index = 0) const
    {
        const KVRISpecAttrKey_var key = Find(name);
        if (!key || !access_->IsValuated(key.get())) return {};
        return KVRISpecObject_var::Adopt(access_->GetSpecObject(key.get(), index));
    }
    std::optional<int> Integer(const char* name) const
    {
        const KVRISpecAttrKey_var key = Find(name);
        if (!key || !access_->IsValuated(key.get())) return std::nullopt;
        return access_->GetInteger(key.get(), 0);
    }
    int Count(const char* name) const
    {
        const KVRISpecAttrKey_var key = Find(name);
        return key ? access_->GetValueCount(key.get()) : 0;
    }
    void Unset(const char* name) const
    {
        if (const KVRISpecAttrKey_var key = Find(name)) access_->UnsetValue(key.get());
    }
    // A list keeps its values when it holds more than were moved out of it, so none is lost.
    void UnsetUnlessMore(const char* name, int moved) const
    {
        if (Count(name) <= moved) Unset(name);
    }

private:
    KVRISpecAttrKey_var Find(const char* name) const
    {
        return access_ ? KVRISpecAttrKey_var::Adopt(access_->FindKeyByName(name)) : KVRISpecAttrKey_var();
    }

    KVRISpecAttrAccess_var access_;
};

// The legacy names that hold inputs still to migrate; "PositionedProfile" and "Mode" are current names
// too and tell nothing.
constexpr const char* kTypeObjectNames[] = {"Reference", "AngleRef", "Spine", "Guide"};
constexpr const char* kProfileNames[] = {"Profile",     "PointPos",  "DirectionPos",
                                         "SwapAxesPos", "LengthPos", "AnglePos"};

bool HoldsLegacyInputs(const Legacy& typeObject, const Legacy& positioned)
{
    for (const char* name : kTypeObjectNames)
        if (typeObject.Valued(name)) return true;
    for (const char* name : kProfileNames)
        if (positioned.Valued(name)) return true;
    return false;
}

// The legacy mode codes: 1 gives 0, 2 and 3 give 1; 3 also put the point at the first index.
std::optional<int> CurrentMode(int legacy)
{
    switch (legacy) {
    case 1:
        return 0;
    case 2:
    case 3:
        return 1;
    default:
        return std::nullopt;
    }
}

constexpr int kMovedAngles = 1;
constexpr int kMovedGuides = 2;
constexpr int kMovedLengths = 2;
constexpr int kReadGuides = 8;
// The positioned profile of an explicit sweep takes its lengths at indexes 3 and 4.
constexpr int kFirstLengthIndex = 3;

} // namespace

HRESULT Ext::MigratePositioningInputs()
{
    const KVRISpecObject_var typeObject = KVRPylSweepKind::TypeObject(this);
    if (!typeObject) return E_FAIL;
    KVRIWFXPrivateFactory_var factory;
    KVRRunInFrame([&] {
        factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(
            KVRBaseUnknown_var(KVRPylAttr::Feature(this)));
    });
    if (!factory) return E_FAIL;
    const KVRISpecObject_var inputs = factory->CreateSweepPositioningInputs();
    if (!inputs) return E_FAIL;
    SetPositioningInputs(inputs);
    // Every setter below reaches the inputs through PositioningInputs: unless it holds them now, each
    // would start this migration again.
    if (StoredPositioningInputs() != inputs) {
        KVRPylUtilitiesServices::Remove(inputs);
        return E_FAIL;
    }

    const Legacy onTypeObject(typeObject);
    const KVRISpecObject_var positioned = onTypeObject.Feature("PositionedProfile");
    // A positioned profile of another kind cannot take the placement: its legacy values stay where
    // they are.
    const KVRIWFXPositionTransfo_var positioning =
        KVRPylAttr::Query<KVRIWFXPositionTransfo>(positioned.get());
    const Legacy onProfile(positioning ? positioned : KVRISpecObject_var());
    const bool recodeMode = HoldsLegacyInputs(onTypeObject, onProfile);

    // A value is unset under its legacy name only once its move passed: one the store refuses stays
    // where it was, so nothing is lost, and the first refusal is the migration's answer.
    HRESULT refused = S_OK;
    const auto moved = [&refused](HRESULT hr) {
        if (FAILED(hr) && refused == S_OK) refused = hr;
        return SUCCEEDED(hr);
    };

    const KVRISpecObject_var reference = onTypeObject.Feature("Reference");
    bool angleMoved = true;
    if (onTypeObject.Count("AngleRef") >= 1) {
        if (const KVRISpecObject_var angle = onTypeObject.Feature("AngleRef", 1)) {
            const KVRISpecObject_var owner = KVRISpecObject_var::Adopt(angle->GetAggregatingFeature());
            KVRRunInFrame([&] { angle->AddComponent(strWFXCompo, inputs.get(), strWFXCompo); });
            angleMoved = moved(SetAngleRef(KVRIKpvParm_var(angle), 1));
            if (!angleMoved && owner)
                KVRRunInFrame([&] { angle->AddComponent(strWFXCompo, owner.get(), strWFXCompo); });
        }
    }
    const KVRISpecObject_var spine = onTypeObject.Feature("Spine");
    std::array<KVRISpecObject_var, kReadGuides> guides;
    for (int i = 1; i <= onTypeObject.Count("Guide") && i <= kReadGuides; ++i)
        guides[static_cast<std::size_t>(i - 1)] = onTypeObject.Feature("Guide", i);

    const KVRISpecObject_var profile = onProfile.Feature("Profile");
    KVRISpecObject_var points[2] = {nullptr, onProfile.Feature("PointPos")};
    if (const std::optional<int> legacyMode = onProfile.Integer("Mode"); legacyMode && recodeMode) {
        if (const std::optional<int> mode = CurrentMode(*legacyMode)) {
            HRESULT recoded = E_FAIL;
            KVRRunInFrame([&] { recoded = positioning->SetMode(*mode); });
            moved(recoded);
            if (*legacyMode == 3 && points[1]) std::swap(points[0], points[1]);
        }
    }
    bool directionMoved = true;
    if (const KVRIWFXDirection_var direction =
            KVRPylAttr::Query<KVRIWFXDirection>(onProfile.Feature("DirectionPos").get())) {
        bool defined = false;
        KVRRunInFrame([&] { defined = direction->IsDefined() != FALSE; });
        if (defined) directionMoved = moved(SetDirectionPosi(direction, 2));
    }
    const std::optional<int> swap = onProfile.Integer("SwapAxesPos");
    bool lengthsMoved = true;
    for (int i = 1; i <= onProfile.Count("LengthPos"); ++i)
        if (const KVRISpecObject_var length = onProfile.Feature("LengthPos", i))
            lengthsMoved =
                moved(SetLengthPosi(KVRIKpvParm_var(length), i + kFirstLengthIndex - 1)) && lengthsMoved;
    bool anglePosMoved = true;
    if (const KVRISpecObject_var angle = onProfile.Feature("AnglePos"))
        anglePosMoved = moved(SetAnglePosi(KVRIKpvParm_var(angle), 2));

    const bool profileMoved = !profile || moved(SetProfile(profile));
    const bool referenceMoved = !reference || moved(SetReference(reference));
    const bool spineMoved = !spine || moved(SetSpine(spine));
    bool guidesMoved = !guides[0] || moved(SetGuide(guides[0], 1));
    guidesMoved = (!guides[1] || moved(SetGuide(guides[1], 2))) && guidesMoved;
    bool pointsMoved = !points[0] || moved(SetPointPosi(points[0], 1));
    pointsMoved = (!points[1] || moved(SetPointPosi(points[1], 2))) && pointsMoved;
    const bool swapMoved = !swap || moved(SetSwapAxesPosi(*swap, 1));

    if (referenceMoved) onTypeObject.Unset("Reference");
    onProfile.Unset("Reference");
    if (angleMoved) onTypeObject.UnsetUnlessMore("AngleRef", kMovedAngles);
    onProfile.Unset("AngleRef");
    if (spineMoved) onTypeObject.Unset("Spine");
    onProfile.Unset("Spine");
    if (guidesMoved) onTypeObject.UnsetUnlessMore("Guide", kMovedGuides);
    onProfile.Unset("Guide");
    const std::pair<const char*, bool> profileNames[] = {{"Profile", profileMoved},
                                                         {"PointPos", pointsMoved},
                                                         {"DirectionPos", directionMoved},
                                                         {"SwapAxesPos", swapMoved},
                                                         {"AnglePos", anglePosMoved}};
    for (const auto& [name, gone] : profileNames)
        if (gone) onProfile.Unset(name);
    if (lengthsMoved) onProfile.UnsetUnlessMore("LengthPos", kMovedLengths);
    return refused;
}
