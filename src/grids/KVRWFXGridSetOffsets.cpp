// The bulk edit of a grid set's faces from a list of signed offsets and names, one face's step, and
// the face aliases.
#include "KVRWFXGridSetExt.h"

#include "KVRIAlias.h"
#include "KVRIModelEvents.h"
#include "KVRIPrtContainer.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace KVRPylAttr;
using namespace KVRWFXGrid;
using Ext = KVRWFXGridSetExt;

namespace {

// Features by identity, keyed by a type of this file's own so that the tables' code stays inside
// the module.
struct Id {
    const KVRBaseUnknown* feature;
    bool operator==(const Id&) const = default;
};
struct IdHash {
    std::size_t operator()(const Id& id) const { return std::hash<const void*>()(id.feature); }
};
using IdSet = std::unordered_set<Id, IdHash>;

// Takes out of "Offsets" each of `released` that no face of the grid set uses, from its stored
// position; the faces are listed once for all of them. S_OK when every one was taken out or was
// not listed, S_FALSE when one stays in use, E_FAIL when the faces cannot be read or a removal fails.
HRESULT ReleaseUnused(Ext* ext, const std::vector<KVRIKpvParm_var>& released)
{
    ListReach offsets;
    const bool reached = SUCCEEDED(ReachList(ext, kSetOffsets, offsets));
    std::vector<KVRISpecObject_var> listed;
    for (const KVRIKpvParm_var& parameter : released) {
        const KVRISpecObject_var entry = Query<KVRISpecObject>(parameter.get());
        if (!entry) continue;
        if (!reached) return E_FAIL;
        if (offsets.set->LocateValue(offsets.key, entry) > 0) listed.push_back(entry);
    }
    if (listed.empty()) return S_OK;

    KVRListValKVRISpecObject_var faces;
    if (FAILED(ext->ListAllFaces(faces))) return E_FAIL;
    IdSet used;
    for (const KVRISpecObject_var& face : faces) {
        const KVRIWFXGridFaceProtected_var gridFace = Query<KVRIWFXGridFaceProtected>(face.get());
        KVRIKpvParm_var step;
        if (!gridFace || FAILED(gridFace->GetOffsetValue(step))) return E_FAIL;
        if (step) used.insert({KVRIdentity(step.get())});
    }
    HRESULT hr = S_OK;
    IdSet done;
    for (const KVRISpecObject_var& entry : listed) {
        const Id id{KVRIdentity(entry.get())};
        if (!done.insert(id).second) continue;
        if (used.contains(id)) {
            hr = S_FALSE;
            continue;
        }
        const int position = offsets.set->LocateValue(offsets.key, entry);
        if (position > 0 && offsets.set->RemoveValueAt(offsets.key, position) != 0) return E_FAIL;
    }
    return hr;
}

// What SetOffsets wants: each side from the origin outward with the name of each offset, and the
// name given with 0.0.
struct Wanted {
    std::vector<double> negatives; // -1, -2, ...
    std::vector<double> positives; // 1, 2, ...
    std::vector<KVRUnicodeString> negativeNames, positiveNames;
    KVRUnicodeString zeroName;

    // The zero name, else the name of the smallest positive, else that of the negative nearest 0.0.
    KVRUnicodeString EffectiveZeroName() const
    {
        if (!zeroName.IsNull()) return zeroName;
        if (!positiveNames.empty() && !positiveNames.front().IsNull()) return positiveNames.front();
        if (!negativeNames.empty()) return negativeNames.front();
        return {};
    }
    // The step of the k-th (1-based) face of a side from the one before it.
    static double Step(const std::vector<double>& side, std::size_t k)
    {
        return std::fabs(side[k - 1] - (k >= 2 ? side[k - 2] : 0.0));
    }
};

// Each value in its side, ordered from the origin outward, its name with it.
Wanted Sort(const KVRRawColldouble& offsets, const KVRListValKVRUnicodeString& names)
{
    Wanted w;
    auto place = [](std::vector<double>& side, std::vector<KVRUnicodeString>& sideNames, double v,
                    const KVRUnicodeString& name, auto outward) {
        std::size_t at = 0;
        while (at < side.size() && !outward(v, side[at]))
            ++at;
        side.insert(side.begin() + static_cast<std::ptrdiff_t>(at), v);
        sideNames.insert(sideNames.begin() + static_cast<std::ptrdiff_t>(at), name);
    };
    for (int i = 1; i <= offsets.Size(); ++i) {
        const double v = offsets[i];
        if (v < 0.0)
            place(w.negatives, w.negativeNames, v, names[i], [](double a, double b) { return b < a; });
        else if (v > 0.0)
            place(w.positives, w.positiveNames, v, names[i], [](double a, double b) { return b > a; });
        else
            w.zeroName = names[i];
    }
    return w;
}

// The part's model events held in mode 3 while the edit runs; Close sets the saved mode back and
// tells the part the grid set changed, once. No part or no event management: no bracket at all.
class EventBracket {
public:
    explicit EventBracket(KVRBaseUnknown* set) : set_(set)
    {
        const KVRISpecObject_var feature = Query<KVRISpecObject>(set);
        if (!feature) return;
        const auto container = KVRBaseUnknown_var::Adopt(feature->GetFeatureContainer());
        const KVRIPrtContainer_var prt = Query<KVRIPrtContainer>(container.get());
        const KVRBaseUnknown_var part = prt ? prt->GetPartFeature() : nullptr;
        KVRITqcPartModelEventManagement_var events = Query<KVRITqcPartModelEventManagement>(part.get());
        if (!events || FAILED(events->GetEventMode(saved_))) return;
        events->SetEventMode(3);
        events_ = events;
    }
    void Close()
    {
        if (!events_) return;
        events_->SetEventMode(saved_);
        events_ = nullptr;
        if (const KVRIModelEvents_var modelEvents = Query<KVRIModelEvents>(set_))
            modelEvents->SendEvent(KVRModify(set_, KVRBaseUnknown::ClassId(), 1));
    }

private:
    KVRBaseUnknown* set_;
    KVRITqcPartModelEventManagement_var events_;
    int saved_ = 0;
};

} // namespace

// --- steps ---

HRESULT Ext::TakeStep(const KVRIWFXGridFace_var& face, double magnitude, KVRIKpvParm_var& oFormer)
{
    oFormer = nullptr;
    if (!face || !(magnitude > 0.0)) return E_INVALIDARG;
    const KVRIWFXGridFaceProtected_var writer = Query<KVRIWFXGridFaceProtected>(face.get());
    if (!writer) return E_INVALIDARG;
    double current = 0.0;
    if (FAILED(face->GetOffset(current))) return E_FAIL;
    if (current == magnitude) return S_OK;
    KVRIKpvParm_var former;
    if (FAILED(writer->GetOffsetValue(former))) return E_FAIL;
    KVRIKpvParm_var step;
    if (FAILED(GetStepParameter(magnitude, step))) return E_FAIL;
    if (FAILED(writer->SetOffsetValue(step))) {
        // A parameter made for this face alone leaves with the refusal.
        if (step && KVRIdentity(step.get()) != KVRIdentity(former.get())) ReleaseStepParameter(step);
        return E_FAIL;
    }
    if (KVRIdentity(step.get()) != KVRIdentity(former.get())) oFormer = former;
    return S_OK;
}

HRESULT Ext::SetFaceStep(const KVRIWFXGridFace_var& iFace, double iMagnitude)
{
    KVRIKpvParm_var former;
    const HRESULT hr = TakeStep(iFace, iMagnitude, former);
    if (hr != S_OK || !former) return hr;
    return FAILED(ReleaseStepParameter(former)) ? E_FAIL : S_OK;
}

// --- the bulk edit ---

HRESULT Ext::SetOffsets(KVRRawColldouble iOffsets, KVRListValKVRUnicodeString iNames)
{
    // Nothing is edited and no event sent for a call that cannot be carried out; the aliases are
    // set again all the same.
    bool valid = iOffsets.Size() == iNames.Size();
    for (const double v : iOffsets)
        valid = valid && std::isfinite(v);
    if (valid) valid = iOffsets.RemoveDuplicates() == 0;
    if (valid)
        valid =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this))) != nullptr;
    if (!valid) {
        UpdateFaceAliases();
        return E_INVALIDARG;
    }

    const Wanted wanted = Sort(iOffsets, iNames);
    const KVRUnicodeString zeroName = wanted.EffectiveZeroName();
    HRESULT hr = S_OK;
    auto ok = [&] { return hr == S_OK; };
    // A failed step leaves E_FAIL; the steps after it are skipped, but for the event bracket and
    // the closing.
    auto check = [&](bool passed) {
        if (!passed) hr = E_FAIL;
        return passed;
    };

    // Every face that another subset holds moves into `into` at its place by offset, counted in
    // stored positions; then the other subsets go, unless a move failed.
    auto merge = [&](const KVRIWFXGridSubset_var& into) {
        KVRListValKVRISpecObject_var faces;
        ListReach held;
        if (FAILED(ReachList(into.get(), kSubsetFaces, held)) || FAILED(ListFaces(faces))) return false;
        // Where `into` holds its own faces; each face inserted before one of them moves it on.
        std::unordered_map<Id, int, IdHash> stored;
        const int count = held.set->GetValueCount(held.key);
        for (int i = 1; i <= count; ++i)
            if (const KVRISpecObject_var entry = held.set->GetSpecObject(held.key, i))
                stored.insert({Id{KVRIdentity(entry.get())}, i});
        int inserted = 0;
        int last = 0; // the stored position of the last face in place
        bool moved = true;
        for (const KVRISpecObject_var& face : faces) {
            if (const auto it = stored.find({KVRIdentity(face.get())}); it != stored.end()) {
                last = it->second + inserted;
                continue;
            }
            const int position = last + 1 > held.set->GetValueCount(held.key) ? 0 : last + 1;
            if (MoveFaceIntoSubset(face, into, position) != S_OK) {
                moved = false;
                if (held.set->LocateValue(held.key, face) == 0) continue;
            }
            ++inserted;
            ++last;
        }
        if (!moved) return false;
        KVRListValKVRISpecObject_var subsets;
        if (FAILED(ListSubsets(subsets))) return false;
        for (int i = 2; i <= subsets.Size(); ++i) {
            KVRIWFXGridSubset_var subset = Query<KVRIWFXGridSubset>(subsets[i].get());
            if (!subset || FAILED(RemoveSubset(subset))) return false;
        }
        return true;
    };

    std::optional<EventBracket> bracket;
    // The bracket closed and the aliases set again on every path, a platform error included.
    auto close = [&] {
        if (bracket) bracket->Close();
        UpdateFaceAliases();
    };

    try {
        // The faces beyond the wanted numbers go, from the outside.
        int negatives = 0, positives = 0;
        KVRBoolean zeroThere = FALSE;
        if (check(SUCCEEDED(CountFacesBySide(negatives, zeroThere, positives)))) {
            const int surplusNegatives = std::max(0, negatives - static_cast<int>(wanted.negatives.size()));
            const int surplusPositives = std::max(0, positives - static_cast<int>(wanted.positives.size()));
            check(SUCCEEDED(RemoveOuterFaces(surplusNegatives, surplusPositives)));
        }

        // Every face into the first subset, which alone stays.
        KVRIWFXGridSubset_var first;
        if (ok()) {
            KVRListValKVRISpecObject_var subsets;
            if (check(SUCCEEDED(ListSubsets(subsets))) && subsets.Size() >= 1) {
                first = Query<KVRIWFXGridSubset>(subsets[1].get());
                if (check(first != nullptr) && subsets.Size() > 1) check(merge(first));
            }
        }

        // The first subset bears the effective zero name.
        if (ok() && !zeroName.IsNull()) {
            if (first)
                check(SUCCEEDED(RenameSubset(first, zeroName)));
            else
                check(SUCCEEDED(CreateSubset(zeroName, first)) && first != nullptr);
        }
        if (ok()) check(first != nullptr);

        bracket.emplace(Feature(this));

        // The zero face: removed when no name came with 0.0, made when one did.
        if (ok()) {
            KVRISpecObject_var zeroFace;
            const HRESULT found = FindFaceAtOffset(0.0, zeroFace);
            if (check(found == S_OK || found == E_INVALIDARG)) {
                if (wanted.zeroName.IsNull() && found == S_OK)
                    check(SUCCEEDED(RemoveFace(zeroFace)));
                else if (!wanted.zeroName.IsNull() && found != S_OK)
                    check(SUCCEEDED(InsertFaceAtOffset(0.0, first, zeroFace)));
            }
        }

        KVRListValKVRISpecObject_var negativeFaces, positiveFaces;
        KVRIWFXGridFace_var zeroFace;
        if (ok()) check(SUCCEEDED(ListSideFaces(negativeFaces, zeroFace, positiveFaces)));

        // The faces there keep their references and take the steps of the wanted offsets of their
        // ranks; the steps they leave are released once, at the end of the pass.
        if (ok()) {
            std::vector<KVRIKpvParm_var> formers;
            auto restep = [&](const KVRListValKVRISpecObject_var& faces, const std::vector<double>& side) {
                for (int k = 1; ok() && k <= faces.Size() && k <= static_cast<int>(side.size()); ++k) {
                    KVRIKpvParm_var former;
                    check(TakeStep(Query<KVRIWFXGridFace>(faces[k].get()),
                                   Wanted::Step(side, static_cast<std::size_t>(k)), former) == S_OK);
                    if (former) formers.push_back(former);
                }
            };
            restep(negativeFaces, wanted.negatives);
            restep(positiveFaces, wanted.positives);
            if (FAILED(ReleaseUnused(this, formers))) hr = E_FAIL;
        }

        // The inputs new faces copy, and where each side's chain goes on.
        KVRISpecObject_var outerNegative, outerPositive, origin;
        FaceInputs inputs;
        if (ok()) {
            double negativeOffset = 0.0, positiveOffset = 0.0;
            check(SUCCEEDED(GetExtremeFaces(outerNegative, outerPositive, negativeOffset, positiveOffset)) &&
                  SUCCEEDED(ReadFaceInputs(inputs)));
        }
        if (ok() && (!outerNegative || !outerPositive)) check(SUCCEEDED(GetOrigin(origin)));

        // The missing faces of each side, outward from the outermost one: negatives go first in the
        // first subset's "Faces", positives last, which keeps it in offset order. A face made here
        // that no subset takes does not stay.
        ListReach firstFaces;
        const bool firstReached = SUCCEEDED(ReachList(first.get(), kSubsetFaces, firstFaces));
        auto extend = [&](KVRListValKVRISpecObject_var& faces, const std::vector<double>& side,
                          KVRISpecObject_var previous, KVRBoolean positive) {
            if (!previous) previous = origin;
            for (std::size_t k = static_cast<std::size_t>(faces.Size()) + 1; ok() && k <= side.size(); ++k) {
                KVRISpecObject_var face;
                if (!check(firstReached && SUCCEEDED(MakeFace(face)))) break;
                const HRESULT inserted = positive
                                             ? firstFaces.set->SetSpecObject(firstFaces.key, face, 0)
                                             : firstFaces.set->InsertValueBefore(firstFaces.key, face, 1);
                if (FAILED(inserted)) {
                    KVRPylUtilitiesServices::Remove(face);
                    check(false);
                    break;
                }
                KVRIKpvParm_var step;
                if (!check(SUCCEEDED(GetStepParameter(Wanted::Step(side, k), step)) &&
                           SUCCEEDED(SetUpFace(face, inputs, step, positive, previous))))
                    break;
                faces.Append(face);
                previous = face;
            }
        };
        if (ok()) extend(negativeFaces, wanted.negatives, outerNegative, FALSE);
        if (ok()) extend(positiveFaces, wanted.positives, outerPositive, TRUE);

        // Each face whose name is not the effective zero name moves into the subset of its name,
        // negatives first in it, positives last. A failed move fails the edit; the others go on.
        bool moved = true;
        auto distribute = [&](const KVRListValKVRISpecObject_var& faces,
                              const std::vector<KVRUnicodeString>& names, bool positive) {
            for (int k = 1; ok() && k <= faces.Size() && k <= static_cast<int>(names.size()); ++k) {
                const KVRUnicodeString& name = names[static_cast<std::size_t>(k - 1)];
                if (name == zeroName) continue;
                KVRIWFXGridSubset_var subset;
                HRESULT found = Query<KVRIWFXGridFace>(faces[k].get()) ? FindSubset(name, subset) : E_FAIL;
                if (found == E_INVALIDARG) found = CreateSubset(name, subset);
                if (!check(SUCCEEDED(found) && subset != nullptr)) break;
                if (MoveFaceIntoSubset(faces[k], subset, positive ? 0 : 1) != S_OK) moved = false;
            }
        };
        if (ok()) distribute(negativeFaces, wanted.negativeNames, false);
        if (ok()) distribute(positiveFaces, wanted.positiveNames, true);
        check(moved);
    } catch (...) {
        close();
        throw;
    }
    close();
    return hr;
}

// --- aliases ---

HRESULT Ext::UpdateFaceAliases()
{
    HRESULT hr = S_OK;
    KVRListValKVRISpecObject_var negatives, positives;
    KVRIWFXGridFace_var zero;
    if (FAILED(ListSideFaces(negatives, zero, positives))) {
        hr = E_FAIL;
    } else {
        // The subset's name and the suffix through the face's alias; false ends the pass.
        auto name = [](const KVRBaseUnknown* face, const std::string& suffix) {
            const KVRIWFXGridFace_var gridFace = Query<KVRIWFXGridFace>(face);
            KVRIWFXGridSubset_var subset;
            KVRUnicodeString subsetName;
            if (!gridFace || FAILED(gridFace->GetGridSubset(subset)) || !subset ||
                FAILED(subset->GetFaceName(subsetName)) || subsetName.IsNull())
                return false;
            const KVRIAlias_var alias = Query<KVRIAlias>(face);
            if (!alias) return false;
            alias->SetAlias(KVRUnicodeString(subsetName.str() + suffix));
            return true;
        };
        // The rank as the platform's strings write it.
        auto rank = [](const char* prefix, int k) {
            KVRUnicodeString number;
            number.BuildFromNum(k, "%i");
            return prefix + number.str();
        };
        bool named = true;
        for (int k = 1; named && k <= negatives.Size(); ++k)
            named = name(negatives[k].get(), rank(".-", k));
        if (named && zero) named = name(zero.get(), ".0");
        for (int k = 1; named && k <= positives.Size(); ++k)
            named = name(positives[k].get(), rank(".", k));
        if (!named) hr = E_FAIL;
    }
    // Each subset's children in the order of its faces, whatever became of the names.
    KVRListValKVRISpecObject_var subsets;
    ListSubsets(subsets);
    for (const KVRISpecObject_var& subset : subsets) {
        const KVRIWFXGridSubset_var gridSubset = Query<KVRIWFXGridSubset>(subset.get());
        const KVRIDescendants_var children = Query<KVRIDescendants>(subset.get());
        KVRListValKVRISpecObject_var faces;
        if (!gridSubset || !children || FAILED(gridSubset->GetFaces(faces))) continue;
        for (int i = 1; i <= faces.Size(); ++i)
            children->PlaceChildAt(faces[i].get(), i);
    }
    return hr;
}
