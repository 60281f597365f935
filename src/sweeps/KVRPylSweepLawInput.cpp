/*
 * Reads and writes a sweep dimension held either as a list of values or as a law, through the
 * attributes a descriptor names on one sub-feature. The sub-feature is looked up afresh with Sub,
 * so nothing is cached between calls. Element writes end in WriteElement; SetElement asks the
 * kind's refusal first, while SetPair asks once and then calls WriteElement directly. Setters of
 * several attributes save the old contents in an Undo before writing and pass the final status
 * through Kept, so an attribute added to such a setter has to be saved there too.
 */
#include "KVRPylSweepLawInput.h"

#include <type_traits>

namespace KVRPylSweepLawInput {

namespace {

using KVRPylSweepKind::Held;
using KVRPylSweepKind::Read;
using KVRPylSweepKind::Undo;
using KVRPylSweepKind::WriteClass;

constexpr int kLaw = 4;
// Types 0, 1 and 4 give false: GetPair then leaves the end null, and SetPair writes no end for
// that law.
constexpr bool HasEnd(int type) { return type == 2 || type == 3; }

KVRISpecObject_var Sub(const KVRBaseUnknown* ext, const Input& input) { return input.reach.subFeature(ext); }
bool Refused(KVRBaseUnknown* ext, const Input& input)
{
    return input.reach.refuses && input.reach.refuses(ext);
}
Read TypeRead(const Descriptor& d) { return {true, d.typeKeyMustResolve}; }
// Asked inside the exception frame, so a view that raises reads as no parameter.
KVRIKpvParm_var AsParameter(const KVRISpecObject_var& element)
{
    return KVRPylAttr::Query<KVRIKpvParm>(element.get());
}

// Another parameter of the list, not `element`, that is enabled keeps the list in force.
bool AnotherEnabled(KVRISpecAttrAccess* access, KVRISpecAttrKey* key, const KVRISpecObject_var& element)
{
    const int count = access->GetValueCount(key);
    for (int i = 1; i <= count; ++i) {
        const KVRISpecObject_var entry = KVRISpecObject_var::Adopt(access->GetSpecObject(key, i));
        // The element itself is skipped wherever it occurs, since SetPair can put one object at
        // two positions and a copy must not count as another parameter.
        if (!entry || entry == element) continue;
        const KVRIKpvParm_var parameter = KVRPylAttr::Query<KVRIKpvParm>(entry.get());
        if (parameter && parameter->IsEnabled() == KVRKpv::True) return true;
    }
    return false;
}

// The element setter without the kind's refusal. `nothingToDo` reports the null rule's refusal of a
// position other than the last. The activity flag follows a parameter before the write and goes back
// when the write is refused.
HRESULT WriteElement(KVRBaseUnknown* ext, const Input& input, const KVRISpecObject_var& element, int position,
                     int k, bool* nothingToDo = nullptr)
{
    // Cleared ahead of the first return, so a caller cannot mistake the answer of an earlier write
    // for this one.
    if (nothingToDo) *nothingToDo = false;
    const Descriptor& d = input.descriptor;
    const Key& target = k == 0 ? d.values : d.law[k - 1];
    const KVRPylSweepKind::Reach reach = KVRPylSweepKind::ReachOn(Sub(ext, input), target, true);
    if (!reach.set) return E_FAIL;
    KVRISpecAttrAccess* access = reach.access.get();
    // The flag as it was before the write; both the switch and the restore below compare with it.
    const int activity = access->GetAttrActivity(reach.key);
    if (const KVRIKpvParm_var parameter = KVRPylAttr::Query<KVRIKpvParm>(element.get())) {
        // Only an explicit False switches the attribute off; another answer counts as enabled.
        int flag = parameter->IsEnabled() == KVRKpv::False ? 0 : 1;
        // With activitySearch and a list of a disabled p1 and an enabled p2, writing p1 gives 0
        // from p1 itself and then 1 because of p2. Law attributes hold a single object, so the
        // search is limited to k 0.
        if (flag == 0 && k == 0 && d.activitySearch && AnotherEnabled(access, reach.key, element)) flag = 1;
        if (activity != flag) access->SetAttrActivity(reach.key, flag);
    }
    // A law attribute takes the element whole: for k 1 and 2 the position is ignored and
    // nothingToDo stays false. Only the list goes through SetAtOn, where the null rule applies.
    const HRESULT hr = k != 0 ? reach.set->SetSpecObject(reach.key, element, 0)
                              : KVRPylSweepKind::SetAtOn(reach.sub, target, element, position, nothingToDo);
    if (FAILED(hr) && access->GetAttrActivity(reach.key) != activity)
        access->SetAttrActivity(reach.key, activity);
    return hr;
}

} // namespace

HRESULT GetElement(KVRBaseUnknown* ext, const Input& input, int position, KVRISpecObject_var& out)
{
    return KVRPylSweepKind::GetAtOn(Sub(ext, input), input.descriptor.values, position, out);
}

HRESULT GetParameter(KVRBaseUnknown* ext, const Input& input, int position, KVRIKpvParm_var& out)
{
    out = nullptr;
    KVRISpecObject_var element;
    // The status is dropped because the parameter view alone decides the result: an element that
    // is no parameter fails just as a missing one does.
    GetElement(ext, input, position, element);
    out = AsParameter(element);
    return out ? S_OK : E_FAIL;
}

HRESULT SetElement(KVRBaseUnknown* ext, const Input& input, const KVRISpecObject_var& element, int position,
                   int k, bool* nothingToDo)
{
    if (nothingToDo) *nothingToDo = false;
    // Asked here and not in WriteElement, so that SetPair can make its writes after a single
    // question of its own.
    if (Refused(ext, input)) return E_FAIL;
    return WriteElement(ext, input, element, position, k, nothingToDo);
}

HRESULT GetValue(KVRBaseUnknown* ext, const Input& input, int position, double& out)
{
    // Gives the caller a defined value even when no parameter is found at the position.
    out = 0.0;
    KVRIKpvParm_var parameter;
    const HRESULT got = GetParameter(ext, input, position, parameter);
    return KVRPylSweepKind::StoredValueOf(got, parameter, out, input.descriptor.valueNeedsStoredView);
}

HRESULT SetValue(KVRBaseUnknown* ext, const Input& input, double value, int position)
{
    const KVRISpecObject_var sub = Sub(ext, input);
    // Tested before the refusal, so the kind's function is not called for a feature without the
    // sub-feature.
    if (!sub) return E_FAIL;
    if (Refused(ext, input)) return E_FAIL;
    return KVRPylSweepKind::StoreValueOn(sub, input.descriptor.values, value, position,
                                         input.descriptor.magnitude);
}

HRESULT GetCount(KVRBaseUnknown* ext, const Input& input, int& out)
{
    return KVRPylSweepKind::GetCountOn(Sub(ext, input), input.descriptor.values, out);
}

HRESULT RemoveAll(KVRBaseUnknown* ext, const Input& input)
{
    // The kind's refusal is not asked here, unlike in the element and value setters.
    return KVRPylSweepKind::RemoveAllOn(Sub(ext, input), input.descriptor.values);
}

// The index goes straight into a two-entry array, so it must be 0 or 1; the same holds for the
// type and inversion functions.
HRESULT GetLaw(KVRBaseUnknown* ext, const Input& input, KVRIKpvLaw_var& out, int which)
{
    return KVRPylSweepKind::ReadThroughSetOn(Sub(ext, input), input.descriptor.law[which], out);
}

// The type goes to 4 before the law is stored, and back when the law is refused.
HRESULT SetLaw(KVRBaseUnknown* ext, const Input& input, const KVRIKpvLaw_var& law)
{
    if (Refused(ext, input)) return E_FAIL;
    const KVRISpecObject_var sub = Sub(ext, input);
    // Reached before the type is touched, so a law attribute that cannot be set fails the call
    // with nothing changed.
    const KVRPylSweepKind::Reach reach = KVRPylSweepKind::ReachOn(sub, input.descriptor.law[0], true);
    if (!reach.set) return E_FAIL;
    Undo undo;
    // Has to come before SetLawType, otherwise the value saved would already be 4 and a refused
    // law could not bring the old type back.
    undo.SaveWithActivity(sub.get(), input.descriptor.lawType[0], Held::Integer);
    // A null law leaves the type alone: clearing the law of an input of type 4 keeps it at 4.
    if (law)
        if (const HRESULT typed = SetLawType(ext, input, kLaw); FAILED(typed)) return typed;
    return undo.Kept(reach.set->SetSpecObject(reach.key, KVRISpecObject_var(law), 0));
}

HRESULT GetLawType(KVRBaseUnknown* ext, const Input& input, int& out, int which)
{
    const Descriptor& d = input.descriptor;
    return KVRPylSweepKind::GetIntegerOn(Sub(ext, input), d.lawType[which], out, TypeRead(d));
}

HRESULT SetLawType(KVRBaseUnknown* ext, const Input& input, int type, int which)
{
    int current = 0;
    GetLawType(ext, input, current, which);
    // Comes before the refusal, so asking for the type already stored succeeds even on a feature
    // whose kind refuses its setters.
    if (current == type) return S_OK;
    if (Refused(ext, input)) return E_FAIL;
    const Descriptor& d = input.descriptor;
    return KVRPylSweepKind::SetIntegerOn(Sub(ext, input), d.lawType[which], type,
                                         WriteClass::CompareBeforeWrite, d.typeKeyMustResolve);
}

HRESULT GetLawInversion(KVRBaseUnknown* ext, const Input& input, unsigned char& out, int which)
{
    const Descriptor& d = input.descriptor;
    return KVRPylSweepKind::GetBooleanOn(Sub(ext, input), d.lawInversion[which], out, TypeRead(d));
}

HRESULT SetLawInversion(KVRBaseUnknown* ext, const Input& input, unsigned char inversion, int which)
{
    unsigned char current = FALSE;
    GetLawInversion(ext, input, current, which);
    // Compared as raw bytes: a stored 1 and a given 2 both mean true but still lead to a write.
    if (current == inversion) return S_OK;
    if (Refused(ext, input)) return E_FAIL;
    const Descriptor& d = input.descriptor;
    return KVRPylSweepKind::SetBooleanOn(Sub(ext, input), d.lawInversion[which], inversion,
                                         WriteClass::CompareBeforeWrite, d.typeKeyMustResolve);
}

HRESULT GetLawValues(KVRBaseUnknown* ext, const Input& input, KVRIKpvParm_var& first, KVRIKpvParm_var& second,
                     int& type)
{
    first = nullptr;
    second = nullptr;
    HRESULT hr = GetLawType(ext, input, type);
    if (FAILED(hr)) return hr;
    if (FAILED(hr = GetParameter(ext, input, 1, first))) return hr;
    // A type of -1 shows the difference: signed it is below 2 and only the first value is read,
    // unsigned it becomes 4294967295 and the second is read too. Type 4 goes on to position 2 like
    // types 2 and 3.
    const bool oneValue = input.descriptor.unsignedTypeTest ? static_cast<unsigned>(type) <= 1u : type < 2;
    if (oneValue) return S_OK;
    return GetParameter(ext, input, 2, second);
}

HRESULT SetLawValues(KVRBaseUnknown* ext, const Input& input, const KVRIKpvParm_var& first,
                     const KVRIKpvParm_var& second, int type)
{
    // Type 1 needs the first value only and ignores the second; type 0 is turned down, and the
    // other types need both.
    if (type == 0 || !first || (!second && type != 1)) return E_FAIL;
    const KVRISpecObject_var sub = Sub(ext, input);
    Undo undo;
    // The list and the type are saved together because a refusal at position 2 comes after both
    // position 1 and the type have changed.
    undo.SaveWithActivity(sub.get(), input.descriptor.values, Held::Features);
    undo.SaveWithActivity(sub.get(), input.descriptor.lawType[0], Held::Integer);
    HRESULT hr = SetElement(ext, input, KVRISpecObject_var(first), 1);
    if (SUCCEEDED(hr)) hr = SetLawType(ext, input, type);
    // With type 1 position 2 is not written, so a value already there stays.
    if (SUCCEEDED(hr) && type != 1) hr = SetElement(ext, input, KVRISpecObject_var(second), 2);
    return undo.Kept(hr);
}

HRESULT GetTypePair(KVRBaseUnknown* ext, const Input& input, int& first, int& second)
{
    first = 0;
    second = 0;
    const HRESULT hr = GetLawType(ext, input, first, 0);
    // The second output is still 0 here, so a failed first read never leaves a stale second type.
    if (FAILED(hr)) return hr;
    return GetLawType(ext, input, second, 1);
}

HRESULT GetInversionPair(KVRBaseUnknown* ext, const Input& input, unsigned char& first, unsigned char& second)
{
    first = FALSE;
    second = FALSE;
    const HRESULT hr = GetLawInversion(ext, input, first, 0);
    if (FAILED(hr)) return hr;
    return GetLawInversion(ext, input, second, 1);
}

namespace {
// Both values written once either differs from the stored pair; the first refused write is returned,
// a refused second one with the first put back.
template <class T, class Get, class Write>
HRESULT SetBoth(KVRBaseUnknown* ext, const Input& input, const Key (&keys)[2], T first, T second, Get get,
                Write write)
{
    T current1 = 0, current2 = 0;
    get(current1, current2);
    // The pair is compared as a whole: with (1, 2) stored, (1, 3) writes both values, the
    // unchanged 1 included.
    if (current1 == first && current2 == second) return S_OK;
    if (Refused(ext, input)) return E_FAIL;
    const KVRISpecObject_var sub = Sub(ext, input);
    const bool mustResolve = input.descriptor.typeKeyMustResolve;
    const KVRPylSweepKind::Reach one = KVRPylSweepKind::ReachOn(sub, keys[0], false);
    const KVRPylSweepKind::Reach two = KVRPylSweepKind::ReachOn(sub, keys[1], false);
    // Both keys are checked before the first write, so an unresolved second key fails the call
    // while the first value is still untouched.
    if (!one.access || (mustResolve && (!one.key || !two.key))) return E_FAIL;
    Undo undo;
    // Only the first value needs saving: the second write is the last step, so nothing follows it
    // that could call for taking it back.
    undo.SaveWithActivity(sub.get(), keys[0],
                          std::is_same_v<T, unsigned char> ? Held::Boolean : Held::Integer);
    HRESULT hr = write(one.access.get(), one.key, first);
    // Both keys belong to the same sub-feature, so the access view reached for the first serves
    // the second as well.
    if (SUCCEEDED(hr)) hr = write(one.access.get(), two.key, second);
    return undo.Kept(hr);
}
} // namespace

HRESULT SetTypePair(KVRBaseUnknown* ext, const Input& input, int first, int second)
{
    return SetBoth(
        ext, input, input.descriptor.lawType, first, second,
        [&](int& a, int& b) { GetTypePair(ext, input, a, b); },
        [](KVRISpecAttrAccess* access, KVRISpecAttrKey* key, int v) {
            return access->SetInteger(key, v, 0);
        });
}

HRESULT SetInversionPair(KVRBaseUnknown* ext, const Input& input, unsigned char first, unsigned char second)
{
    // The byte arguments make T unsigned char, which is what has SetBoth save the old value as a
    // boolean.
    return SetBoth(
        ext, input, input.descriptor.lawInversion, first, second,
        [&](unsigned char& a, unsigned char& b) { GetInversionPair(ext, input, a, b); },
        [](KVRISpecAttrAccess* access, KVRISpecAttrKey* key, unsigned char v) {
            return access->SetBoolean(key, v, 0);
        });
}

HRESULT GetPair(KVRBaseUnknown* ext, const Input& input, PairObjects& out)
{
    out.firstStart = out.firstEnd = out.secondStart = out.secondEnd = nullptr;
    const HRESULT hr = GetTypePair(ext, input, out.firstType, out.secondType);
    if (FAILED(hr)) return hr;
    const KVRISpecObject_var sub = Sub(ext, input);
    // Reads one law of the pair. The statuses are dropped: an object that cannot be read stays
    // null, and the call reports only how the type reads went.
    const auto read = [&](int type, int start, int end, int which, KVRISpecObject_var& oStart,
                          KVRISpecObject_var& oEnd) {
        if (type == kLaw) {
            KVRPylSweepKind::ReadThroughSetOn(sub, input.descriptor.law[which], oStart);
            return;
        }
        GetElement(ext, input, start, oStart);
        if (HasEnd(type)) GetElement(ext, input, end, oEnd);
    };
    // With types 2 and 4, the first law comes from positions 1 and 3, and the second start from
    // law[1] with a null second end.
    read(out.firstType, 1, 3, 0, out.firstStart, out.firstEnd);
    read(out.secondType, 2, 4, 1, out.secondStart, out.secondEnd);
    return hr;
}

HRESULT GetPairSpecs(KVRBaseUnknown* ext, const Input& input, KVRISpecObject_var& firstStart,
                     KVRISpecObject_var& firstEnd, int& firstType, KVRISpecObject_var& secondStart,
                     KVRISpecObject_var& secondEnd, int& secondType)
{
    PairObjects pair;
    const HRESULT hr = GetPair(ext, input, pair);
    // Copied whatever the status, so after a failed type read the caller gets null objects rather
    // than its old ones.
    firstStart = pair.firstStart;
    firstEnd = pair.firstEnd;
    firstType = pair.firstType;
    secondStart = pair.secondStart;
    secondEnd = pair.secondEnd;
    secondType = pair.secondType;
    return hr;
}

HRESULT GetPairParameters(KVRBaseUnknown* ext, const Input& input, KVRIKpvParm_var& firstStart,
                          KVRIKpvParm_var& firstEnd, int& firstType, KVRIKpvParm_var& secondStart,
                          KVRIKpvParm_var& secondEnd, int& secondType)
{
    PairObjects pair;
    const HRESULT hr = GetPair(ext, input, pair);
    // An object without a parameter view becomes null here without failing the call.
    firstStart = AsParameter(pair.firstStart);
    firstEnd = AsParameter(pair.firstEnd);
    secondStart = AsParameter(pair.secondStart);
    secondEnd = AsParameter(pair.secondEnd);
    firstType = pair.firstType;
    secondType = pair.secondType;
    if (pair.firstType == kLaw || pair.secondType == kLaw) return E_FAIL;
    return hr;
}

HRESULT SetPair(KVRBaseUnknown* ext, const Input& input, const PairObjects& in)
{
    if (Refused(ext, input)) return E_FAIL;
    const KVRISpecObject_var &a = in.firstStart, &b = in.firstEnd, &c = in.secondStart, &d = in.secondEnd;
    const int t1 = in.firstType, t2 = in.secondType;
    // One start is enough, since it can also fill the positions the other law leaves open.
    if (!a && !c) return E_FAIL;
    const Descriptor& desc = input.descriptor;
    const KVRISpecObject_var sub = Sub(ext, input);
    Undo undo;
    // Everything the call may change is saved before the first write. The undo inside SetTypePair
    // covers only the types, and only until that call returns.
    for (const Key& type : desc.lawType)
        undo.SaveWithActivity(sub.get(), type, Held::Integer);
    for (const Key& law : desc.law)
        undo.SaveWithActivity(sub.get(), law, Held::Feature);
    undo.SaveWithActivity(sub.get(), desc.values, Held::Features);
    const HRESULT typed = SetTypePair(ext, input, t1, t2);
    if (typed != S_OK) return undo.Kept(typed);

    // The first write that is refused, or cannot reach the sub-feature, ends the call and puts back
    // what it wrote; the null rule's refusal of a middle position only means there was nothing to
    // remove.
    HRESULT refused = S_OK;
    const auto write = [&](const KVRISpecObject_var& element, int position, int k) {
        if (refused != S_OK) return;
        bool nothingToDo = false;
        const HRESULT hr = WriteElement(ext, input, element, position, k, &nothingToDo);
        if (FAILED(hr) && !nothingToDo) refused = hr;
    };
    // Each law attribute is written in either case: a side that is not of type 4 gets null, which
    // removes a law left from an earlier type 4.
    write(t1 == kLaw ? a : nullptr, 0, 1);
    write(t2 == kLaw ? c : nullptr, 0, 2);
    // List positions are written in rising order, 1 to 4, each gap being filled before a later
    // position is set.
    if (t1 != kLaw && a)
        write(a, 1, 0);
    else if (t2 != kLaw) {
        // With a law first, a given second start and second type 0, WhenGiven copies the start to
        // position 1 and the other rule does not. With no second start and second type 1, the
        // other rule writes a null there and WhenGiven writes nothing.
        const bool fallsBack =
            input.descriptor.fallback == Position1Fallback::WhenGiven ? static_cast<bool>(c) : t2 != 0;
        if (fallsBack) write(c, 1, 0);
    }
    if (t2 != kLaw && c)
        write(c, 2, 0);
    else if (HasEnd(t1))
        write(a, 2, 0);
    if (HasEnd(t1))
        write(b, 3, 0);
    else if (HasEnd(t2)) {
        // The first start may serve as filler only for types 0 and 1; for type 4 it is the law
        // feature, which does not belong among the values.
        if ((t1 == 0 || t1 == 1) && a)
            write(a, 3, 0);
        else if (c)
            write(c, 3, 0);
    }
    if (HasEnd(t2)) write(d, 4, 0);
    return undo.Kept(refused);
}

HRESULT SetPairParameters(KVRBaseUnknown* ext, const Input& input, const KVRIKpvParm_var& firstStart,
                          const KVRIKpvParm_var& firstEnd, int firstType, const KVRIKpvParm_var& secondStart,
                          const KVRIKpvParm_var& secondEnd, int secondType)
{
    if (Refused(ext, input)) return E_FAIL;
    if (firstType == kLaw || secondType == kLaw) return E_FAIL;
    // The braces fill PairObjects in the order its fields are declared, so reordering the fields
    // there would exchange objects here.
    return SetPair(ext, input,
                   {KVRISpecObject_var(firstStart), KVRISpecObject_var(firstEnd), firstType,
                    KVRISpecObject_var(secondStart), KVRISpecObject_var(secondEnd), secondType});
}

} // namespace KVRPylSweepLawInput
