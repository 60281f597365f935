/*
 * Makes linear relations between parameters and carries value changes through them. A relation is
 * created switched off, with both parameters written into store attributes; switching it on gives
 * it a fresh order number and drives it at once. After that, a literal whose value changed calls
 * DriveRelationsFrom, which finds its relations through the container's reference index. Driving
 * writes the output, and a literal output calls DriveRelationsFrom in turn, so one change runs
 * down a chain by recursion until a value stays the same or a relation that is already driving is
 * met.
 */
#include "KVRIKpvRelationFactory.h"
#include "KVRFacet.h"

#include "KVRLiteral.h"
#include "KVRMetaClass.h"

#include <algorithm>

KVR_DEFINE_INTERFACE(KVRIKpvRelationFactory, KVRBaseUnknown)

namespace kvr {
namespace {

constexpr const char* kRelationLateType = "KvpRelation";

// Switch-ons are ordered by a process-wide counter so "most recent" needs no clock.
unsigned long long g_switchOnCounter = 0;

class RelationFactory final : public KVRIKpvRelationFactory, public ContainerBound {
public:
    explicit RelationFactory(Container* c)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

    KVRIKpvRelation_var CreateLinearRelation(const KVRUnicodeString& name, const KVRUnicodeString& comment,
                                             const KVRUnicodeString& family, const KVRIKpvParm_var& input,
                                             const KVRIKpvParm_var& output, double factor,
                                             double offset) override
    {
        if (!container || makesNone || !input || !output) return {};
        // The match is on the name as passed in; a name generated further down is not compared.
        if (!noneNamed.empty() && name.str() == noneNamed) return {};
        // The attributes hold store objects, so both parameters must answer KVRISpecObject. This
        // is settled before the container is asked for a name or given a feature, so a refused
        // call adds nothing to it.
        const KVRISpecObject_var in(input.get());
        const KVRISpecObject_var out(output.get());
        if (!in || !out) return {};
        const std::string relationName = name.IsNull() ? container->NextName(kRelationLateType) : name.str();
        SpecFeature_var relation = container->Adopt(
            new LinearRelation(container, relationName, comment.str(), family.str(), factor, offset));
        // The cast relies on Adopt handing back the very object it was given.
        auto* linear = static_cast<LinearRelation*>(relation.get());
        if (!linear) return {};
        linear->SetParameters(in, out);
        return KVRIKpvRelation_var(relation);
    }

    bool makesNone = false;
    std::string noneNamed;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIKpvRelationFactory || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

KVRBaseUnknown* MakeRelationFactory(Container* container) { return new RelationFactory(container); }

// The comma expression makes the registration run during static initialisation; the variable
// itself only gives the call a place to stand.
const bool g_registered = (RegisterContainerService(IID_KVRIKpvRelationFactory, &MakeRelationFactory), true);

// Gives the identity of the slot's first value, or null when the slot is missing, unvalued, empty
// or holds something other than an object. Callers compare identities because a facet's address
// differs from that of the feature behind it.
const KVRBaseUnknown* IdentityIn(const Slot* s)
{
    if (!s || !s->valued || s->values.empty()) return nullptr;
    const auto* o = std::get_if<KVRISpecObject_var>(&s->values.front());
    return o ? KVRIdentity(o->get()) : nullptr;
}

// Restores the re-entry guard however the drive ends.
class DrivingScope {
public:
    explicit DrivingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~DrivingScope() { flag_ = false; }
    // A copy would clear the flag when it was destroyed, while the original drive was still
    // running.
    DrivingScope(const DrivingScope&) = delete;
    DrivingScope& operator=(const DrivingScope&) = delete;

private:
    bool& flag_;
};

} // namespace

// Forwards KVRIKpvRelation to the relation. The relation owns its facet through facet_, so r_
// stays valid for as long as the facet exists.
class LinearRelation::Facet final : public KVRFacet<KVRIKpvRelation, LinearRelation> {
public:
    explicit Facet(LinearRelation& relation) : KVRFacet(relation), r_(relation) {}

    HRESULT SwitchOn() override { return r_.SwitchOn(); }
    HRESULT SwitchOff() override { return r_.SwitchOff(); }
    KVRKpv::Boolean IsSwitchedOn() const override { return r_.IsOn() ? KVRKpv::True : KVRKpv::False; }

private:
    LinearRelation& r_;
};

LinearRelation::LinearRelation(Container* container, std::string name, std::string comment,
                               std::string family, double factor, double offset)
    : SpecFeature(container, kRelationLateType, std::move(name)), comment_(std::move(comment)),
      family_(std::move(family)), factor_(factor), offset_(offset), facet_(std::make_unique<Facet>(*this))
{
    // Owners may aggregate the relations they create.
    factoryCompanion = true;
}

LinearRelation::~LinearRelation() = default;

// LinearRelation does not itself derive from KVRIKpvRelation, so the facet is the object that
// answers for it.
KVRBaseUnknown* LinearRelation::FindNativeInterface(const IID& iid)
{
    return iid == IID_KVRIKpvRelation ? facet_.get() : nullptr;
}

// on_ must be set before Drive, which returns at once while the relation is off. The counter is
// raised before it is read, so the first switch-on gets 1 and 0 stays free for "never". Switching
// on a relation that is already on gives it a new number and makes it the latest again.
HRESULT LinearRelation::SwitchOn()
{
    on_ = true;
    switchOnOrder_ = ++g_switchOnCounter;
    Drive();
    return S_OK;
}

// The output keeps the value last driven into it. With A switched on first and B second on one
// output, switching B off makes A the driving relation again, but A writes nothing until its input
// changes or it is switched on anew.
HRESULT LinearRelation::SwitchOff()
{
    on_ = false;
    return S_OK;
}

KVRISpecObject_var LinearRelation::Read(const char* attr)
{
    const Slot* s = FindSlot(attr);
    if (!s || !s->valued || s->values.empty()) return {};
    const auto* o = std::get_if<KVRISpecObject_var>(&s->values.front());
    return o ? *o : KVRISpecObject_var();
}

KVRIKpvParm_var LinearRelation::Input() { return KVRIKpvParm_var(Read("Input")); }
KVRIKpvParm_var LinearRelation::Output() { return KVRIKpvParm_var(Read("Output")); }
const KVRBaseUnknown* LinearRelation::InputIdentity() { return IdentityIn(FindSlot("Input")); }
const KVRBaseUnknown* LinearRelation::OutputIdentity() { return IdentityIn(FindSlot("Output")); }

// Calls no Drive: the output follows at the next switch-on or input change. A missing slot is
// passed over silently.
void LinearRelation::SetParameters(const KVRISpecObject_var& input, const KVRISpecObject_var& output)
{
    if (Slot* s = FindSlot("Input")) WriteSlot(*s, input, 0);
    if (Slot* s = FindSlot("Output")) WriteSlot(*s, output, 0);
}

// With factor 2 and offset 5, an input of 10 writes 25. If input and output are the same literal,
// that write comes back here through Assign and DriveRelationsFrom, finds driving_ set and stops,
// so the literal stays at 25 instead of growing without end.
void LinearRelation::Drive()
{
    if (!on_ || driving_) return;
    const KVRIKpvParm_var input = Input();
    const KVRIKpvParm_var output = Output();
    if (!input || !output) return;
    const KVRIParmValue_var value = input->GetValueObject();
    if (!value) return; // nothing to drive from an input without a value
    const DrivingScope scope(driving_);
    const double result = factor_ * value->ToReal() + offset_;
    // For a literal both branches would end in Literal::Assign; SetValue serves outputs of another
    // kind.
    if (Literal* literal = AsLiteral(output.get()))
        literal->Assign(result);
    else
        output->SetValue(result);
}

LinearRelation* AsLinearRelation(const KVRBaseUnknown* object)
{
    return dynamic_cast<LinearRelation*>(AsSpecFeature(object));
}

namespace {
// Relations hold their parameters in attributes, so the container's reference index lists, for a
// parameter, exactly the relations that read or write it.
template <class F> void ForEachRelationOf(const SpecFeature& parameter, F&& f)
{
    if (const Container* container = parameter.GetContainer())
        container->ForEachHolder(&parameter, [&](SpecFeature& holder) {
            // f runs while the container is still walking its holders, so it must not change which
            // objects hold the parameter.
            if (auto* relation = dynamic_cast<LinearRelation*>(&holder); relation && relation->IsOn())
                f(*relation);
        });
}
} // namespace

void DriveRelationsFrom(const SpecFeature& input)
{
    // Collected first (driving must not see the index change under it), then in creation order.
    std::vector<KVR_var<LinearRelation>> driven;
    ForEachRelationOf(input, [&](LinearRelation& relation) {
        // The index also lists relations that write this parameter, and those must not be driven
        // from it. The handles keep the collected relations alive while earlier ones drive.
        if (relation.InputIdentity() == &input) driven.emplace_back(&relation);
    });
    // Each Drive checks on_ again, so a relation switched off by an earlier drive in the loop
    // below does nothing.
    std::sort(driven.begin(), driven.end(),
              [](const auto& a, const auto& b) { return a->Serial() < b->Serial(); });
    for (const auto& relation : driven)
        relation->Drive();
}

KVRIKpvRelation_var DrivingRelationOf(const SpecFeature& output)
{
    LinearRelation* latest = nullptr;
    // Order numbers are unique among relations that are on, so there are no ties: of two relations
    // on this output with numbers 3 and 7, the one with 7 is returned.
    ForEachRelationOf(output, [&](LinearRelation& relation) {
        if (relation.OutputIdentity() != &output) return;
        if (!latest || relation.SwitchOnOrder() > latest->SwitchOnOrder()) latest = &relation;
    });
    return latest ? KVRIKpvRelation_var(static_cast<KVRBaseUnknown*>(latest)) : KVRIKpvRelation_var();
}

namespace {
// The caller supplies `held` so that its reference keeps the factory alive while the raw pointer
// is in use. The result is null when the container answers with no factory or with one of another
// class.
RelationFactory* ConcreteFactory(Container* container, KVRIKpvRelationFactory_var& held)
{
    if (!container) return nullptr;
    held = KVRIKpvRelationFactory_var(static_cast<KVRBaseUnknown*>(container));
    return dynamic_cast<RelationFactory*>(held.get());
}
} // namespace

bool SetLinearRelationMakesNone(Container* container, bool on)
{
    KVRIKpvRelationFactory_var held;
    RelationFactory* concrete = ConcreteFactory(container, held);
    if (!concrete) return false;
    concrete->makesNone = on;
    return true;
}

bool SetLinearRelationMakesNoneNamed(Container* container, const std::string& name)
{
    KVRIKpvRelationFactory_var held;
    RelationFactory* concrete = ConcreteFactory(container, held);
    if (!concrete) return false;
    concrete->noneNamed = name;
    return true;
}

} // namespace kvr
