/*
 * Implements parameters as store features that hold one double, with two facets that answer the
 * parameter and stored-value interfaces on the same literal. Value writes from either facet, and
 * from relations driving a literal, meet in Assign, which drives the relations reading the literal
 * when its value changed. The other settings, such as activity, access level and range, are stored
 * as given and drive nothing.
 */
#include "KVRLiteral.h"
#include "KVRFacet.h"

#include "KVRIKpvParm.h"
#include "KVRIKpvRelationFactory.h"

#include <cmath>

namespace kvr {
namespace {

// Type tokens are compared by address, so each lives exactly once.
constexpr const char* kLengthType = "Length";
constexpr const char* kAngleType = "Angle";
constexpr const char* kRealType = "Real";
constexpr const char* kIntegerType = "Integer";

// A parameter's value as read at one moment: later writes to the literal do not change it.
class ParmValue final : public KVRIParmValue {
public:
    explicit ParmValue(double value) : value_(value) { SetLiveCategory(KVRLiveCategory::Object); }

    double ToReal() const override { return value_; }
    // Rounds to the nearest integer with halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    // The value must fit an int for the result to mean anything.
    int ToInteger() const override { return static_cast<int>(std::lround(value_)); }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIParmValue || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    double value_;
};

KVRBoolean AsBoolean(bool b) { return b ? TRUE : FALSE; }

bool g_literalsGiveNoRange = false;

} // namespace

const char* LiteralLateType(Magnitude magnitude)
{
    switch (magnitude) {
    case Magnitude::Length:
    case Magnitude::Coordinate:
        return "KvpLength";
    case Magnitude::Angle:
        return "KvpAngle";
    case Magnitude::Real:
        return "KvpReal";
    case Magnitude::Integer:
        return "KvpInteger";
    }
    // Each enumerator has returned by now; this answers a Magnitude cast from some other integer,
    // which counts as real, as it does in ParmTypeToken.
    return "KvpReal";
}

const char* ParmTypeToken(Magnitude magnitude)
{
    switch (magnitude) {
    case Magnitude::Length:
    case Magnitude::Coordinate:
        return kLengthType;
    case Magnitude::Angle:
        return kAngleType;
    case Magnitude::Real:
        return kRealType;
    case Magnitude::Integer:
        return kIntegerType;
    }
    return kRealType;
}

// The facets forward reference counting and queries to the literal, which is their identity.
class Literal::Parm final : public KVRFacet<KVRIKpvParm, Literal> {
public:
    explicit Parm(Literal& literal) : KVRFacet(literal), l_(literal) {}

    HRESULT SetValue(double value) override
    {
        l_.Assign(value);
        return S_OK;
    }
    KVRIParmValue_var GetValueObject() const override
    {
        if (!l_.valuated) return {};
        return KVRIParmValue_var::Adopt(new ParmValue(l_.value_));
    }
    KVRBoolean IsEnabled() const override { return AsBoolean(l_.enabled); }
    HRESULT SetEnabled(KVRBoolean enabled) override
    {
        l_.enabled = enabled != 0;
        return S_OK;
    }
    KVRBoolean IsInapplicable() const override { return AsBoolean(l_.inapplicable); }
    HRESULT SetInapplicable(KVRBoolean inapplicable) override
    {
        l_.inapplicable = inapplicable != 0;
        return S_OK;
    }
    KVRBoolean IsValuated() const override { return AsBoolean(l_.valuated); }
    // Leaves the number itself in place: after FALSE and then TRUE the old value reads again, and
    // no relation is driven by either call.
    HRESULT SetValuated(KVRBoolean valuated) override
    {
        l_.valuated = valuated != 0;
        return S_OK;
    }
    int GetAccessLevel() const override { return l_.accessLevel; }
    HRESULT SetAccessLevel(int level) override
    {
        l_.accessLevel = level;
        return S_OK;
    }
    HRESULT ChangeName(const KVRUnicodeString& name) override
    {
        l_.Rename(name.str());
        return S_OK;
    }
    KVRUnicodeString GetName() const override { return l_.name_; }
    const char* GetParmType() const override { return ParmTypeToken(l_.magnitude_); }
    KVRIKpvRelation_var GetDrivingRelation() const override { return DrivingRelationOf(l_); }
    HRESULT ApplyRange(const KVRIParmRange_var& iRange) override
    {
        if (!iRange) return E_FAIL;
        // Keeps the handle, not a copy of the bounds, so later changes to that range object show
        // through GetRange. The current value is not compared with the range.
        l_.range = iRange;
        return S_OK;
    }
    KVRIParmRange_var GetRange() const override
    {
        if (g_literalsGiveNoRange) return {};
        // The new range is stored on the literal so that bounds set through one GetRange are still
        // there at the next.
        if (!l_.range) l_.range = MakeParmRange();
        return l_.range;
    }

private:
    Literal& l_;
};

class Literal::AsStored final : public KVRFacet<KVRIParmAsStored, Literal> {
public:
    explicit AsStored(Literal& literal) : KVRFacet(literal), l_(literal) {}

    // Gives the number even while the literal is not valuated, where GetValueObject gives null.
    double GetStoredValue() const override { return l_.value_; }
    HRESULT SetStoredValue(double value) override
    {
        l_.Assign(value);
        return S_OK;
    }

private:
    Literal& l_;
};

// The base is initialised first and gets a copy of the name, so only the later name_ may move from
// it. A new literal starts out valuated and drives nothing.
Literal::Literal(Container* container, Magnitude magnitude, double value, std::string name)
    : SpecFeature(container, LiteralLateType(magnitude), name), magnitude_(magnitude), value_(value),
      name_(std::move(name)), parm_(std::make_unique<Parm>(*this)),
      asStored_(std::make_unique<AsStored>(*this))
{
    SetLiveCategory(KVRLiveCategory::Literal);
}

Literal::~Literal() = default;

KVRBaseUnknown* Literal::FindNativeInterface(const IID& iid)
{
    if (iid == IID_KVRIKpvParm) return parm_.get();
    if (iid == IID_KVRIParmAsStored) return withoutParmAsStored ? nullptr : asStored_.get();
    return nullptr;
}

// The new value and the valuated flag must be in place before relations are driven, because they
// read the literal back through GetValueObject.
void Literal::Assign(double value)
{
    // Writing 10 over a valuated 10 drives nothing, which also lets a loop of relations settle.
    // After SetValuated(FALSE) the same 10 counts as a change, since readers had no value before.
    // A NaN differs from itself, so writing it counts as a change every time.
    const bool changed = !valuated || value != value_;
    value_ = value;
    valuated = true;
    if (changed) DriveRelationsFrom(*this);
}

// Each call is recorded, even one that repeats the current name.
void Literal::Rename(const std::string& name)
{
    name_ = name;
    nameChanges_.push_back({name, accessLevel});
}

SpecFeature_var MakeLiteral(Container* container, Magnitude magnitude, double value, const std::string& name)
{
    if (!container) return {};
    // An empty name is replaced by one the container generates from the late type.
    const std::string literalName = name.empty() ? container->NextName(LiteralLateType(magnitude)) : name;
    return container->Adopt(new Literal(container, magnitude, value, literalName));
}

// Works from a facet as well, because AsSpecFeature leads back to the feature behind the pointer.
Literal* AsLiteral(const KVRBaseUnknown* object) { return dynamic_cast<Literal*>(AsSpecFeature(object)); }

// The result points into the literal and must not be used after the literal is gone.
const Magnitude* LiteralMagnitude(const KVRBaseUnknown* object)
{
    const Literal* literal = AsLiteral(object);
    return literal ? literal->MagnitudePtr() : nullptr;
}

bool SetLiteralWithoutParmAsStored(KVRBaseUnknown* literal, bool on)
{
    Literal* l = AsLiteral(literal);
    if (!l) return false;
    l->withoutParmAsStored = on;
    return true;
}

// Applies to existing and later literals alike. Ranges already held are kept and can be read again
// once the switch is off.
void SetLiteralsGiveNoRange(bool on) { g_literalsGiveNoRange = on; }

} // namespace kvr
