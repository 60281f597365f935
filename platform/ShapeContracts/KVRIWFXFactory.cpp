#include "KVRIWFXFactory.h"

#include "KVRLiteral.h"
#include "KVRMathConstants.h"
#include "KVRMetaClass.h"

#include <charconv>

KVR_DEFINE_INTERFACE(KVRIWFXFactory, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXPrivateFactory, KVRBaseUnknown)

namespace kvr {

void FactoryService::SetMakesNone(const std::string& creator, bool on)
{
    if (on)
        noneCreators_.insert(creator);
    else
        noneCreators_.erase(creator);
}

void FactoryService::JournalCreation(const void* factory, const std::string& service,
                                     std::vector<std::string> args) const
{
    JournalRecord({service, factory, false, std::move(args)});
}

std::string JournalNumber(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

namespace {

class PublicFactory final : public KVRIWFXFactory, public FactoryService {
public:
    explicit PublicFactory(Container* c)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXFactory || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

class PrivateFactory final : public KVRIWFXPrivateFactory, public FactoryService {
public:
    explicit PrivateFactory(Container* c)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

    KVRIKpvParm_var CreateLengthLiteral(double value, const KVRUnicodeString& name) override
    {
        return Create("CreateLengthLiteral", Magnitude::Length, value, value, name);
    }
    KVRIKpvParm_var CreateCoordinateLiteral(double value, const KVRUnicodeString& name) override
    {
        return Create("CreateCoordinateLiteral", Magnitude::Coordinate, value, value, name);
    }
    KVRIKpvParm_var CreateAngleLiteral(double degrees, const KVRUnicodeString& name) override
    {
        return Create("CreateAngleLiteral", Magnitude::Angle, degrees, degrees, name);
    }
    KVRIKpvParm_var CreateAngleLiteralRadians(double radians, const KVRUnicodeString& name) override
    {
        return Create("CreateAngleLiteralRadians", Magnitude::Angle, radians, radians * KVRRadianToDegree,
                      name);
    }
    KVRIKpvParm_var CreateRealLiteral(double value, const KVRUnicodeString& name) override
    {
        return Create("CreateRealLiteral", Magnitude::Real, value, value, name);
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXPrivateFactory || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    // The journal keeps the argument as the caller gave it; the literal holds stored units.
    KVRIKpvParm_var Create(const char* creator, Magnitude magnitude, double given, double stored,
                           const KVRUnicodeString& name)
    {
        JournalCreation(static_cast<const KVRIWFXPrivateFactory*>(this),
                        std::string("KVRIWFXPrivateFactory::") + creator, {JournalNumber(given), name.str()});
        if (!container || MakesNone(creator)) return {};
        return KVRIKpvParm_var(MakeLiteral(container, magnitude, stored, name.str()));
    }
};

KVRBaseUnknown* MakePublicFactory(Container* container) { return new PublicFactory(container); }
KVRBaseUnknown* MakePrivateFactory(Container* container) { return new PrivateFactory(container); }

const bool g_registered = (RegisterContainerService(IID_KVRIWFXFactory, &MakePublicFactory),
                           RegisterContainerService(IID_KVRIWFXPrivateFactory, &MakePrivateFactory), true);

FactoryService* ServiceOf(Container* container, const IID& iid)
{
    void* out = nullptr;
    if (FAILED(container->QueryInterface(iid, &out)) || !out) return nullptr;
    const KVRBaseUnknown_var service = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
    // The container keeps its services alive, so the pointer outlives the handle.
    return dynamic_cast<FactoryService*>(service.get());
}

} // namespace

bool SetCreatorMakesNone(Container* container, const std::string& creator, bool on)
{
    if (!container) return false;
    bool found = false;
    for (const IID& iid : {IID_KVRIWFXPrivateFactory, IID_KVRIWFXFactory}) {
        if (FactoryService* service = ServiceOf(container, iid)) {
            service->SetMakesNone(creator, on);
            found = true;
        }
    }
    return found;
}

} // namespace kvr
