/*
 * Fakes what group results and axis-system views ask of their surroundings. Planted tables are
 * forwarded to the kvr services, which answer from them later. Facets made here hang on a feature
 * and mostly journal the calls they get, while the coordinate-system body answers an extra
 * interface of its own. Plant and attach before running the tested code, then compare the journal
 * and the decoded cells.
 */
#include "KVRPlatformTestGroupResult.h"

#include "KVRAxisSystemTopology.h"
#include "KVRCoordinateSystem.h"
#include "KVRError.h"
#include "KVRFacet.h"
#include "KVRHostKitFacet.h"
#include "KVRIMechanicalFeature.h"
#include "KVRIModelEvents.h"
#include "KVRIPathAccess.h"
#include "KVRIRedrawEvent.h"
#include "KVRIVisProperties.h"

namespace KVRPlatformTest {
namespace {

// An ordinary body that also answers the coordinate-system interface through an embedded facet.
// The facet reads axis, result and throw switch from the body, so it needs no copies.
class CoordinateSystemBody final : public KVRBody {
public:
    // The facet member is constructed before the axis, result and switch, so its constructor may
    // keep the reference to this body but must not read those members. They are read first in
    // GetAxis.
    CoordinateSystemBody(const KVRGeoFactory_var& factory, const KVRMathAxis& axis, HRESULT result,
                         bool throws)
        : KVRBody(factory), system_(*this), axis_(axis), result_(result), throws_(throws)
    {
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        // The coordinate-system id leads to the embedded facet, not to this object. Other ids go
        // to the base class, so the object still works wherever a plain body is expected.
        return iid == IID_KVRCoordinateSystem ? &system_ : KVRBody::FindOwnInterface(iid);
    }

private:
    class System final : public KVRFacet<KVRCoordinateSystem, CoordinateSystemBody> {
    public:
        using KVRFacet::KVRFacet;
        HRESULT GetAxis(KVRMathAxis& oAxis) override
        {
            // Throwing comes first and leaves the output untouched. Without it the axis is written
            // even when the planted result is a failure, so a caller that ignores the result still
            // gets an axis.
            if (owner_.throws_)
                KVRError::Throw(new KVRError("KVRCoordinateSystem", "GetAxis"), __FILE__, __LINE__);
            oAxis = owner_.axis_;
            return owner_.result_;
        }
    };
    System system_;
    KVRMathAxis axis_;
    HRESULT result_;
    bool throws_;
};

// One class plays both the part and the feature as receiver. Since the journal subject is the
// event's object, the receiver text is what tells the two apart.
class ModelEventsFake final : public NamedFacet<KVRIModelEvents> {
public:
    ModelEventsFake(const KVRBaseUnknown* feature, const char* receiver)
        : NamedFacet(feature), receiver_(receiver)
    {
    }
    HRESULT SendEvent(const KVRModelEvent& event) override
    {
        // Arguments are the receiver, the event name, then the event's described items in order.
        // An event with two items sent to the part gives four arguments, the first being "part".
        std::vector<std::string> args{receiver_, event.EventName()};
        for (auto& item : event.Describe())
            args.push_back(std::move(item));
        const KVRBaseUnknown* object = event.GetObject();
        // The third field is true when the object's identity pointer differs from its own address,
        // which marks an extension and not the feature itself. The null test comes first, so an
        // event without an object is recorded with false.
        kvr::JournalRecord(
            {"KVRIModelEvents::SendEvent", object, object && KVRIdentity(object) != object, std::move(args)});
        return S_OK;
    }

private:
    std::string receiver_;
};

class VisPropertiesFake final : public NamedFacet<KVRIVisProperties> {
public:
    using NamedFacet::NamedFacet;
    // The last two arguments are left out of the journal, so a test cannot tell calls apart by
    // them.
    HRESULT ApplyVisProperties(const KVRVisPropertiesValues& values, int propertyType, int geometryType, int,
                               int) override
    {
        kvr::JournalRecord({"KVRIVisProperties::ApplyVisProperties",
                            feature_,
                            false,
                            {std::to_string(values.GetLineType()), std::to_string(propertyType),
                             std::to_string(geometryType), std::to_string(values.GetShow())}});
        return S_OK;
    }
};

class RedrawFake final : public NamedFacet<KVRIRedrawEvent> {
public:
    using NamedFacet::NamedFacet;
    HRESULT Redraw() override
    {
        kvr::JournalRecord({"KVRIRedrawEvent::Redraw", feature_, false, {}});
        return S_OK;
    }
};

// Holds a counted reference to its object, which therefore lives at least as long as the facet.
class PathAccessFake final : public NamedFacet<KVRIPathAccess> {
public:
    PathAccessFake(const KVRBaseUnknown* feature, const KVRBaseUnknown_var& object)
        : NamedFacet(feature), object_(object)
    {
    }
    HRESULT GetPathObject(KVRBaseUnknown*& oObject) override
    {
        // The output is set to null before the failure is returned, so the caller never sees a
        // stale pointer. On success a reference is added for the caller, who must release it.
        oObject = object_.get();
        if (!oObject) return E_FAIL;
        oObject->AddRef();
        return S_OK;
    }

private:
    KVRBaseUnknown_var object_;
};

const KVRBaseUnknown* IdentityOf(const KVRISpecObject_var& feature) { return KVRIdentity(feature.get()); }

} // namespace

void PlantSymbolicPath(const KVRBaseUnknown_var& element, std::vector<std::string> path,
                       const KVRISpecObject_var& reference)
{
    kvr::PlantSymbolicPath(element, std::move(path), reference);
}
void SetDefaultGeometryAuthorized(int buildMode, bool authorized)
{
    kvr::SetDefaultGeometryAuthorized(buildMode, authorized);
}
void PlantDefaultGeometryValidity(const KVRBaseUnknown_var& candidate, int dimension, int buildMode,
                                  DefaultGeometryValidity answer)
{
    kvr::PlantDefaultGeometryValidity(candidate, dimension, buildMode, answer);
}
void PlantSelectingMaster(const KVRBaseUnknown_var& selection, const KVRISpecObject_var& master)
{
    kvr::PlantSelectingMaster(selection, master);
}
void FailGroupResultService(GroupResultService service, bool on) { kvr::FailGroupResultService(service, on); }

KVRBody_var MakeCoordinateSystemBody(const Container_var& container, const KVRMathAxis& axis, HRESULT result,
                                     bool throws)
{
    // The caller gets a plain body handle and reaches the axis by querying it for the
    // coordinate-system interface.
    return KVRBody_var::Adopt(new CoordinateSystemBody(GeoFactory(container), axis, result, throws));
}
void PlantAxisSystemElemCode(const KVRCell_var& cell, int code) { kvr::PlantAxisSystemElemCode(cell, code); }
void PlantBRepDecode(const KVRCell_var& cell, const KVRISpecObject_var& brep)
{
    // The feature is queried for its B-rep access interface here; one that does not answer it is
    // planted as a null handle.
    kvr::PlantBRepDecode(cell, KVRIBRepAccess_var(brep));
}
// The entries are bare addresses that keep no cell alive. Compare them with cells the test still
// holds.
const std::vector<const KVRCell*>& DecodedCells() { return kvr::DecodedCells(); }

void AttachPart(const KVRISpecObject_var& feature)
{
    // The part is not attached directly: it is wrapped in a link under the platform's own id. A
    // model-events query on the feature therefore does not reach the part, and AttachModelEvents
    // can add a separate receiver to the same feature.
    const auto part = KVRBaseUnknown_var::Adopt(new ModelEventsFake(IdentityOf(feature), "part"));
    AttachFacet(feature, kvr::IID_KVRPlatformPartLink, KVRBaseUnknown_var::Adopt(new kvr::PartLink(part)));
}
void AttachVisProperties(const KVRISpecObject_var& feature)
{
    AttachFacet(feature, IID_KVRIVisProperties,
                KVRBaseUnknown_var::Adopt(new VisPropertiesFake(IdentityOf(feature))));
}
void AttachModelEvents(const KVRISpecObject_var& feature)
{
    AttachFacet(feature, IID_KVRIModelEvents,
                KVRBaseUnknown_var::Adopt(new ModelEventsFake(IdentityOf(feature), "feature")));
}
void AttachRedraw(const KVRISpecObject_var& feature)
{
    AttachFacet(feature, IID_KVRIRedrawEvent, KVRBaseUnknown_var::Adopt(new RedrawFake(IdentityOf(feature))));
}
void AttachPathAccess(const KVRISpecObject_var& feature, const KVRBaseUnknown_var& object)
{
    // The facet owns the object while the feature is passed by identity pointer only, so the facet
    // adds no reference back to its feature.
    AttachFacet(feature, IID_KVRIPathAccess,
                KVRBaseUnknown_var::Adopt(new PathAccessFake(IdentityOf(feature), object)));
}

} // namespace KVRPlatformTest
