#pragma once
// A multi-selection container of projections for the consistency check: projections aggregated in
// order under a real container of a given version, each defined by a few settings; features of
// other kinds and projections past the container's operation count where a case needs them.

#include "KVRIWFXDirection.h"
#include "KVRIWFXMultiSel.h"
#include "KVRIWFXProject.h"
#include "KVRLiteral.h"
#include "KVRPlatformTest.h"
#include "KVRPlatformTestMultiSel.h"

#include <string>

struct KVRProjectionSettings {
    KVRISpecObject_var direction; // a "WFXDirection" feature, or null
    KVRISpecObject_var support;
    int normal = -1; // -1: unvalued
    int solution = 0;
    int smoothing = 0;
    double deviation = 0;
    int extrapolate = 0;
};

class KVRProjectionContainer {
public:
    KVRProjectionContainer(kvr::Container_var container, int version)
        : container_(std::move(container)), ms_(KVRPlatformTest::CreateFeature(container_, "WFXMultiSel"))
    {
        KVRIWFXMultiSel_var(ms_)->SetMultiSelVersion(version);
    }

    const KVRISpecObject_var& Container() const { return ms_; }

    // A projection defined by `s`, aggregated last unless `aggregated` is false.
    KVRISpecObject_var Add(const KVRProjectionSettings& s, bool aggregated = true)
    {
        const KVRISpecObject_var p = KVRPlatformTest::CreateFeature(container_, "WFXProject");
        const KVRIWFXProject_var project(p);
        if (s.direction) project->SetDirection(KVRIWFXDirection_var(s.direction));
        if (s.support) project->SetSupport(s.support);
        if (s.normal >= 0) project->SetNormal(static_cast<unsigned char>(s.normal));
        project->SetSolutionType(s.solution);
        project->SetTMSmoothingType(s.smoothing);
        project->SetTMDeviationValue(s.deviation);
        KVRPlatformTest::PlantInteger(p, "ExtrapolateMode", s.extrapolate);
        if (aggregated) Aggregate(p);
        return p;
    }
    // A feature of another late type aggregated last.
    KVRISpecObject_var AddOther(const std::string& lateType)
    {
        const KVRISpecObject_var f = KVRPlatformTest::CreateFeature(container_, lateType);
        Aggregate(f);
        return f;
    }
    // A projection the version-0 count leaves out: aggregated last as a feature of another late type
    // that answers the projection interface of `s`.
    void AddUncounted(const KVRProjectionSettings& s)
    {
        const KVRISpecObject_var p = Add(s, false);
        const KVRISpecObject_var f = AddOther("WFXPoint");
        KVRPlatformTest::AttachFacet(f, IID_KVRIWFXProject, KVRBaseUnknown_var(KVRIWFXProject_var(p)));
        keep_.push_back(p);
    }
    int OperationCount() const
    {
        int n = 0;
        KVRIWFXMultiSel_var(ms_)->GetOperationCount(n);
        return n;
    }

    // Directions by components and by a reference element.
    KVRISpecObject_var ByComponents(double x, double y, double z) const
    {
        const KVRISpecObject_var d = KVRPlatformTest::CreateFeature(container_, "WFXDirection");
        KVRIWFXDirection_var(d)->SetComponents(x, y, z);
        KVRPlatformTest::PlantInteger(d, "DirectionType", 1);
        return d;
    }
    KVRISpecObject_var ByElement(const KVRISpecObject_var& element) const
    {
        const KVRISpecObject_var d = KVRPlatformTest::CreateFeature(container_, "WFXDirection");
        KVRPlatformTest::PlantInteger(d, "DirectionType", 0);
        KVRPlatformTest::PlantObject(d, "ReferenceElement", element);
        return d;
    }

private:
    void Aggregate(const KVRISpecObject_var& f) { f->AddComponent("", ms_.get(), ""); }

    kvr::Container_var container_;
    KVRISpecObject_var ms_;
    std::vector<KVRISpecObject_var> keep_;
};
