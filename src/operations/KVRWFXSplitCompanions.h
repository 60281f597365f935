#pragma once
// What the split's two sources share: its keys, its lists reached through one access, the other
// side and the lookup of a cutting element's intersection feature.

#include "KVRPylAttr.h"
#include "KVRWFXSplitExt.h"

#include <utility>
#include <vector>

namespace KVRPylSplit {

using Ext = KVRWFXSplitExt;
using KVRPylAttr::Key;

inline const Key kToCut = WFX_KEY(Split, ToCut);
inline const Key kCutting = WFX_KEY(Split, Cutting);
inline const Key kOrientation = WFX_KEY(Split, Orientation);
inline const Key kSupport = WFX_KEY(Split, Support);
inline const Key kToKeep = WFX_KEY(Split, SubElementsToKeep);
inline const Key kToRemove = WFX_KEY(Split, SubElementsToRemove);
inline const Key kExtrapolateMode = WFX_KEY(Split, ExtrapolateMode);
inline const Key kExtrapolateType = WFX_KEY(Split, ExtrapolateType);
inline const Key kIgnore = WFX_KEY(Split, IgnoreNoIntersecting);
inline const Key kHalfSpace = WFX_KEY(Split, KeepHalfSpace);
inline const Key kResultType = WFX_KEY(Split, ResultType);
inline const Key kComputation = WFX_KEY(Split, IntersectionsComputation);
inline const Key kIntersections = WFX_KEY(Split, Intersections);
inline const Key kBothSides = WFX_KEY(Split, BothSides);
inline const Key kOtherSide = WFX_KEY(Split, OtherSide);

// TRUE stands for +1, and every orientation but -1 is stored as TRUE.
inline constexpr KVRPylAttr::OrientationEncoding kEncoding{TRUE, 1, -1};

// The split's access and attribute set, asked once for a sequence of list edits.
struct Lists {
    explicit Lists(const Ext* split) : access(KVRPylAttr::Access(split))
    {
        if (access) set = KVRPylAttr::AttrSet(split);
    }
    // The key, or null without access.
    KVRISpecAttrKey* operator[](const Key& key) const { return access ? key.Resolve(access.get()) : nullptr; }
    // Access, set and every key given are there.
    bool Reach(std::initializer_list<Key> keys) const
    {
        if (!access || !set) return false;
        for (const Key& key : keys)
            if (!(*this)[key]) return false;
        return true;
    }
    KVRISpecAttrAccess_var access;
    KVRISpecAttrSet_var set;
};

// The other side when it answers the split's interface.
KVRIWFXSplit_var OtherSide(const Ext* split);

// Whether a setter is being repeated on an other side on this thread.
bool& Repeating();
// Repeats a setter on the other side. What is repeated there goes no further, so an other side
// that is the split itself or points back to it cannot make the setters loop.
template <class Repeat> void OnOtherSide(const Ext* split, Repeat repeat)
{
    if (Repeating()) return;
    const KVRIWFXSplit_var other = OtherSide(split);
    if (!other || KVRIdentity(other.get()) == KVRIdentity(split)) return;
    Repeating() = true;
    struct Done {
        ~Done() { Repeating() = false; }
    } done;
    repeat(*other);
}

// The intersection features among the split's children, by their second element, listed once for
// the lookups of one call.
class Intersections {
public:
    explicit Intersections(const Ext* split);
    // The intersection of cutting element `position`, `cutting` being that element: the first
    // child whose second element is `cutting`, with its position in "Intersections" in `filedAt`
    // (0 when unlisted); else the entry of "Intersections" at `position` (`filedAt` 0), unless
    // that entry is an intersection of another cutting element.
    KVRISpecObject_var Of(int position, const KVRISpecObject_var& cutting, int* filedAt = nullptr) const;
    // Visits every cutting element with its intersection (null when it has none), in one walk.
    template <class Visit> void ForEach(Visit visit) const
    {
        const Lists lists(split_);
        KVRISpecAttrKey* k = lists[kCutting];
        if (!lists.set) return;
        const int n = lists.set->GetValueCount(k);
        for (int i = 1; i <= n; ++i) {
            const KVRISpecObject_var cutting = lists.set->GetSpecObject(k, i);
            visit(i, cutting, Of(i, cutting));
        }
    }

private:
    const Ext* split_;
    // (second element, intersection), ordered by the element; equal ones keep the children's order.
    std::vector<std::pair<const KVRBaseUnknown*, KVRISpecObject_var>> bySecond_;
};

} // namespace KVRPylSplit
