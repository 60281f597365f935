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

    const KVRISpecObject_var reference = onTypeObject.Feature("Reference");
    if (onTypeObject.Count("AngleRef") >= 1) {
        if (const KVRISpecObject_var angle = onTypeObject.Feature("AngleRef", 1)) {
            KVRRunInFrame([&] { angle->AddComponent(strWFXCompo, inputs.get(), strWFXCompo); });
            SetAngleRef(KVRIKpvParm_var(angle), 1);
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
            KVRRunInFrame([&] { positioning->SetMode(*mode); });
            if (*legacyMode == 3 && points[1]) std::swap(points[0], points[1]);
        }
    }
    if (const KVRIWFXDirection_var direction =
            KVRPylAttr::Query<KVRIWFXDirection>(onProfile.Feature("DirectionPos").get())) {
        bool defined = false;
        KVRRunInFrame([&] { defined = direction->IsDefined() != FALSE; });
        if (defined) SetDirectionPosi(direction, 2);
    }
    const std::optional<int> swap = onProfile.Integer("SwapAxesPos");
    for (int i = 1; i <= onProfile.Count("LengthPos"); ++i)
        if (const KVRISpecObject_var length = onProfile.Feature("LengthPos", i))
            SetLengthPosi(KVRIKpvParm_var(length), i + kFirstLengthIndex - 1);
    if (const KVRISpecObject_var angle = onProfile.Feature("AnglePos"))
        SetAnglePosi(KVRIKpvParm_var(angle), 2);

    if (profile) SetProfile(profile);
    if (reference) SetReference(reference);
    if (spine) SetSpine(spine);
    if (guides[0]) SetGuide(guides[0], 1);
    if (guides[1]) SetGuide(guides[1], 2);
    if (points[0]) SetPointPosi(points[0], 1);
    if (points[1]) SetPointPosi(points[1], 2);
    if (swap) SetSwapAxesPosi(*swap, 1);

    onTypeObject.Unset("Reference");
    onProfile.Unset("Reference");
    onTypeObject.UnsetUnlessMore("AngleRef", kMovedAngles);
    onProfile.Unset("AngleRef");
    onTypeObject.Unset("Spine");
    onProfile.Unset("Spine");
    onTypeObject.UnsetUnlessMore("Guide", kMovedGuides);
    onProfile.Unset("Guide");
    for (const char* name : {"Profile", "PointPos", "DirectionPos", "SwapAxesPos"})
        onProfile.Unset(name);
    onProfile.UnsetUnlessMore("LengthPos", kMovedLengths);
    onProfile.Unset("AnglePos");
    return S_OK;
}
