#pragma once
// A grid set laid out directly in the store, as a bulk edit would leave it: faces at given offsets
// in the subsets of given names, chained towards the origin, steps shared by magnitude. Free of the
// test framework, so that benchmarks build their grid sets the same way.

#include "KVRIWFXGridSet.h"
#include "KVRPlatformTest.h"
#include "KVRPylFactoryUtilities.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace KVRGridBuild {

struct FaceSpec {
    double offset;
    std::string name; // of the subset holding the face
};

struct Grid {
    KVRISpecObject_var set;
    KVRISpecObject_var origin;
    std::map<double, KVRISpecObject_var> faces;        // by offset
    std::map<std::string, KVRISpecObject_var> subsets; // by name
    std::vector<KVRISpecObject_var> subsetOrder;       // as in "Subsets"
    std::map<double, KVRIKpvParm_var> steps;           // by magnitude

    KVRISpecObject_var Face(double offset) const
    {
        const auto it = faces.find(offset);
        return it == faces.end() ? nullptr : it->second;
    }
    template <class I> KVR_var<I> As() const { return KVR_var<I>(set); }
};

inline std::string Text(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

// Appends through the attribute set, so that the owner aggregates the sub-feature as a write would.
inline void Append(const KVRISpecObject_var& owner, const std::string& attr, const KVRISpecObject_var& value)
{
    const KVRISpecAttrAccess_var access{owner};
    KVRISpecAttrKey* key = access->FindKeyByName(attr.c_str());
    KVRISpecAttrSet_var(owner)->SetSpecObject(key, value, 0);
    if (key) key->Release();
    if (KVRPlatformTest::Owner(value) != owner) value->AddComponent("", owner.get(), "");
}

// The step parameter of a magnitude, made on first use: an inapplicable, switched-off length
// literal "Offset" appended to "Offsets".
inline KVRIKpvParm_var Step(Grid& g, double magnitude)
{
    KVRIKpvParm_var& step = g.steps[magnitude];
    if (!step) {
        step = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(g.set))
                   ->CreateLengthLiteral(magnitude, "Offset");
        step->SetInapplicable(1);
        step->SetEnabled(0);
        KVRPlatformTest::PlantObject(g.set, "Offsets", step);
    }
    return step;
}

// A grid set "GS" with origin "O" (a point) and, for each face asked for, a face at its offset in
// the subset of that name ("SS<name>"); subsets come in the order their names first appear, each
// listing its faces in offset order. Faces are named "F<offset>" ("F-2", "F0", "F1.5").
inline Grid Build(const KVRPlatformTest::Container_var& container, const std::vector<FaceSpec>& specs)
{
    using namespace KVRPlatformTest;
    Grid g;
    g.set = CreateFeature(container, "WFXGridSet", "GS");
    g.origin = CreateFeature(container, "WFXPoint", "O");
    PlantObject(g.set, "Origin", g.origin);
    PlantEmptyList(g.set, "Subsets");
    PlantEmptyList(g.set, "Offsets");
    for (const FaceSpec& s : specs)
        if (!g.subsets.contains(s.name)) {
            KVRISpecObject_var subset = CreateFeature(container, "WFXGridSubset", "SS" + s.name);
            PlantString(subset, "FaceName", s.name);
            PlantEmptyList(subset, "Faces");
            Append(g.set, "Subsets", subset);
            g.subsets[s.name] = subset;
            g.subsetOrder.push_back(subset);
        }
    std::vector<FaceSpec> sorted = specs;
    std::sort(sorted.begin(), sorted.end(),
              [](const FaceSpec& a, const FaceSpec& b) { return a.offset < b.offset; });
    for (const FaceSpec& s : sorted) {
        KVRISpecObject_var face =
            CreateFeature(container, "WFXGridFace", std::string("F").append(Text(s.offset)));
        Append(g.subsets[s.name], "Faces", face);
        g.faces[s.offset] = face;
    }
    const KVRISpecObject_var zero = g.Face(0.0);
    // Each side from the origin outward: the reference is the face before, else the zero face, else
    // the origin.
    auto chain = [&](auto begin, auto end) {
        KVRISpecObject_var previous = zero ? zero : g.origin;
        double previousOffset = 0.0;
        for (auto it = begin; it != end; ++it) {
            const double offset = it->first;
            const KVRISpecObject_var& face = it->second;
            PlantObject(face, "Reference", previous);
            PlantObject(face, "OffsetValue", Step(g, std::fabs(offset - previousOffset)));
            if (offset < 0.0) PlantBoolean(face, "NegativeOffset", true);
            previous = face;
            previousOffset = offset;
        }
    };
    chain(std::make_reverse_iterator(g.faces.lower_bound(0.0)), g.faces.rend());
    chain(g.faces.upper_bound(0.0), g.faces.end());
    if (zero) PlantObject(zero, "Reference", g.origin);
    return g;
}

} // namespace KVRGridBuild
