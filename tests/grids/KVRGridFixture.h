#pragma once
// Grid sets for tests: the builder of KVRGridBuild.h, and an invariant checker that reads the store
// alone, so both serve before any grid-set method works. Run CheckGrid after every step of a scenario; it
// answers "" when the grid set is sound, else what is wrong.
//
// Sound means: each face listed once in one subset and aggregated by it, each subset by the grid
// set; at most one face at 0.0; each subset's "Faces" in increasing offset from the origin; each
// face referencing the next face towards the origin on its side (the zero face, else the origin,
// for the innermost ones), so every chain reaches the origin; every step parameter in "Offsets",
// whose entries are named "Offset", inapplicable and switched off; and, once the grid set answers
// CountFacesBySide, its counts those of the sides.

#include "KVRGridBuild.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

class KVRGridFixture : public KVRModuleFixture {
protected:
    using FaceSpec = KVRGridBuild::FaceSpec;
    using Grid = KVRGridBuild::Grid;

    void TearDown() override
    {
        grid_ = {};
        KVRModuleFixture::TearDown();
    }

    // See KVRGridBuild::Build; the grid stays the fixture's until the next one is built.
    Grid& BuildGrid(const std::vector<FaceSpec>& specs)
    {
        grid_ = KVRGridBuild::Build(container_, specs);
        return grid_;
    }

    // The store's own account of the grid set: "" when sound (see the top of this file).
    static std::string CheckGrid(const KVRISpecObject_var& set)
    {
        using namespace KVRPlatformTest;
        std::ostringstream err;
        const KVRISpecObject_var origin = Object(set, "Origin");
        if (!origin) return "no origin";
        std::set<const KVRBaseUnknown*> seen;
        std::vector<std::pair<double, KVRISpecObject_var>> all;
        int zeros = 0;
        for (int i = 1; i <= Count(set, "Subsets"); ++i) {
            const KVRISpecObject_var subset = Object(set, "Subsets", i);
            if (!subset) continue;
            if (OwnerOf(subset) != KVRIdentity(set.get()))
                err << Name(subset) << " not aggregated by the grid set; ";
            double last = -HUGE_VAL;
            for (int j = 1; j <= Count(subset, "Faces"); ++j) {
                const KVRISpecObject_var face = Object(subset, "Faces", j);
                if (!face) continue;
                if (!seen.insert(KVRIdentity(face.get())).second) err << Name(face) << " listed twice; ";
                if (OwnerOf(face) != KVRIdentity(subset.get()))
                    err << Name(face) << " not aggregated by " << Name(subset) << "; ";
                double offset = 0.0;
                const std::string walk = Walk(face, origin, offset);
                if (!walk.empty()) {
                    err << walk << "; ";
                    continue;
                }
                if (offset <= last) err << Name(subset) << " out of offset order at " << Name(face) << "; ";
                last = offset;
                if (offset == 0.0) ++zeros;
                all.emplace_back(offset, face);
            }
        }
        if (zeros > 1) err << zeros << " faces at 0.0; ";
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const KVRISpecObject_var zero =
            zeros == 1
                ? std::find_if(all.begin(), all.end(), [](const auto& e) { return e.first == 0.0; })->second
                : nullptr;
        // The innermost face of a side references the zero face or the origin, each further one the
        // face before it.
        int negatives = 0, positives = 0;
        for (std::size_t k = 0; k < all.size(); ++k) {
            const double offset = all[k].first;
            if (offset == 0.0) {
                if (Object(all[k].second, "Reference") != origin) err << "zero face off the origin; ";
                continue;
            }
            const bool negative = offset < 0.0;
            (negative ? negatives : positives)++;
            const std::size_t inner = negative ? k + 1 : k - 1;
            const bool innermost =
                negative ? inner >= all.size() || all[inner].first >= 0.0 : k == 0 || all[inner].first <= 0.0;
            const KVRISpecObject_var expected = innermost ? (zero ? zero : origin) : all[inner].second;
            if (Object(all[k].second, "Reference") != expected)
                err << Name(all[k].second) << " references " << Name(Object(all[k].second, "Reference"))
                    << " instead of " << Name(expected) << "; ";
            const KVRISpecObject_var step = Object(all[k].second, "OffsetValue");
            bool listed = false;
            for (int i = 1; i <= Count(set, "Offsets") && !listed; ++i)
                listed = Object(set, "Offsets", i) == step;
            if (step && !listed) err << "step of " << Name(all[k].second) << " not in Offsets; ";
        }
        for (int i = 1; i <= Count(set, "Offsets"); ++i) {
            const KVRIKpvParm_var p(Object(set, "Offsets", i));
            if (!p) continue;
            if (p->GetName().str() != "Offset" || !p->IsInapplicable() || p->IsEnabled())
                err << "Offsets entry " << i << " is not an inapplicable, switched-off \"Offset\"; ";
        }
        if (const KVRIWFXGridSet_var gs{set}) {
            int n = -1, p = -1;
            KVRBoolean z = 2;
            if (gs->CountFacesBySide(n, z, p) == S_OK &&
                (n != negatives || p != positives || (z != 0) != (zeros > 0)))
                err << "CountFacesBySide gives " << n << "/" << int(z) << "/" << p << " for " << negatives
                    << "/" << zeros << "/" << positives << "; ";
        }
        return err.str();
    }

    // The grid set's faces as "subset:offset ..." in "Subsets" and "Faces" order, offsets walked in
    // the store ("?" where the walk fails).
    static std::string Layout(const KVRISpecObject_var& set)
    {
        using namespace KVRPlatformTest;
        std::string text;
        const KVRISpecObject_var origin = Object(set, "Origin");
        for (int i = 1; i <= Count(set, "Subsets"); ++i) {
            const KVRISpecObject_var subset = Object(set, "Subsets", i);
            if (!subset) continue;
            for (int j = 1; j <= Count(subset, "Faces"); ++j) {
                const KVRISpecObject_var face = Object(subset, "Faces", j);
                if (!face) continue;
                double offset = 0.0;
                if (!text.empty()) text += ' ';
                text += String(subset, "FaceName") + ":" +
                        (Walk(face, origin, offset).empty() ? Text(offset) : "?");
            }
        }
        return text;
    }

    static std::string Name(const KVRISpecObject_var& f) { return f ? f->GetFeatureName().str() : "null"; }
    static std::string Text(double v) { return KVRGridBuild::Text(v); }

    Grid grid_;

private:
    static const KVRBaseUnknown* OwnerOf(const KVRISpecObject_var& f)
    {
        const KVRISpecObject_var owner = KVRPlatformTest::Owner(f);
        return owner ? KVRIdentity(owner.get()) : nullptr;
    }
    // The offset of `face` walked in the store: the signed stored values of the step parameters
    // along the references until the origin; what went wrong, else "".
    static std::string Walk(const KVRISpecObject_var& face, const KVRISpecObject_var& origin, double& offset)
    {
        using namespace KVRPlatformTest;
        offset = 0.0;
        KVRISpecObject_var current = face;
        for (int hops = 0; hops < 100000; ++hops) {
            if (!current || current->GetLateTypeName().str() != "WFXGridFace")
                return "chain of " + Name(face) + " leaves the faces at " + Name(current);
            const KVRIParmAsStored_var step{Object(current, "OffsetValue")};
            const bool negative = StateOf(current, "NegativeOffset") == State::Valued &&
                                  Integer(current, "NegativeOffset") != 0;
            if (step) offset += negative ? -step->GetStoredValue() : step->GetStoredValue();
            current = Object(current, "Reference");
            if (current == origin) return "";
        }
        return "chain of " + Name(face) + " never reaches the origin";
    }
};
