#pragma once
// The multi-selection access shared by the six transformation kinds and the curve operations: a
// kind states its feature interface, the positions it takes and where they go, the inputs it lists,
// the parts it reports and how its consistency check compares the container's operations. The
// transformations (KVRPylTransfoMultiSelKinds.h) have one input, the element to transform, and
// compare definitions; the curve operations' rows are in KVRPylCurveMultiSelKinds.h.

#include "KVRIWFXMultiSel.h"
#include "KVRIWFXMultiSelAccess.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRSpecObjectListIterator.h"

#include <vector>

namespace KVRPylTransfoMS {

// How two input features of a definition are compared: the reference operation's first, the
// compared operation's second.
enum class Strength {
    Full,         // B-rep selections by IsSameBRep, grid elements accepted, else identity
    BRepIdentity, // B-rep selections by IsSameBRep, else identity
    Identity,
};
bool SameReference(const KVRISpecObject_var& mine, const KVRISpecObject_var& theirs, Strength strength);

// A direction as the version-0 translation compares it.
struct Direction {
    KVRISpecObject_var feature;
    bool byComponents = false;
    double x = 0, y = 0, z = 0;
    KVRISpecObject_var element;
};

// What a kind reads of an operation to compare it with the reference.
struct Definition {
    int mode = 0;
    bool hasDirection = false;
    Direction direction;
    std::vector<KVRISpecObject_var> references;
    std::vector<double> values;
};

// True when `child` matches `reference`; `strength` applies to the references.
bool SameDefinition(const Definition& reference, const Definition& child, int version, Strength strength);

void AppendInput(KVRListValKVRISpecObject_var& inputs, const KVRBaseUnknown_var& input);

// The container's version and operation count, 0 when the handle is no container.
void ContainerCounts(KVRISpecObject_var& container, int& version, int& count);

// Walks the container's aggregated features from the first, at most `count` of them; `compare`
// answers S_OK (alike), S_FALSE (not alike) or a failure, which ends the walk with E_FAIL.
// `consistent` turns TRUE only when the walk ends alike.
template <class Compare>
HRESULT CompareOperations(KVRISpecObject_var& container, int count, unsigned char& consistent,
                          Compare compare)
{
    const KVRISpecAttrAccess_var access(container);
    KVRSpecObjectListIterator children(access.get(),
                                       KVRKeySetMechMod::GetKeyMechanicalFeature_FtrList(access.get()));
    for (int k = 1; k <= count; ++k) {
        const KVRISpecObject_var child = children.Next();
        if (!child) break;
        const HRESULT hr = compare(child);
        if (FAILED(hr)) return E_FAIL;
        if (hr != S_OK) return S_OK;
    }
    consistent = TRUE;
    return S_OK;
}

// The access of an operation with one multi-selected input (part 1; position 2 refused), read and
// written through `Get` and `Set` of its feature interface, listing its other inputs after what the
// list holds. Kinds derive from it and replace what differs.
template <class I, auto Get = &I::GetElemToTransfo, auto Set = &I::SetElemToTransfo> struct SingleInput {
    using Interface = I;
    static bool Accepts(int position) { return position != 2; }
    static constexpr bool kEmptiesInputs = false;
    // What GetInputs answers for an operation without its feature interface.
    static constexpr HRESULT kInputsWithoutInterface = E_FAIL;
    static HRESULT SetInput(I& f, const KVRISpecObject_var& element, int) { return (f.*Set)(element); }
    static HRESULT GetInput(I& f, KVRISpecObject_var& element, int) { return (f.*Get)(element); }
    // The input, null too, goes to part 1 when it could be read.
    static HRESULT AppendParts(I& f, KVRListValKVRISpecObject_var& part1, KVRListValKVRISpecObject_var&)
    {
        KVRISpecObject_var element;
        if (const HRESULT hr = (f.*Get)(element); FAILED(hr)) return hr;
        part1.Append(element);
        return S_OK;
    }
};

// The consistency answer of operations that accept any multi-selection.
struct AcceptMultiSelection {
    template <class I> static HRESULT Check(I&, KVRISpecObject_var&, unsigned char& consistent)
    {
        consistent = TRUE;
        return S_OK;
    }
};

// A kind answers its consistency check before it asks for its interface when it says so with
// kConsistentWithoutInterface (and a Check that needs no feature).
template <class Kind> constexpr bool ConsistentWithoutInterface()
{
    if constexpr (requires { Kind::kConsistentWithoutInterface; })
        return Kind::kConsistentWithoutInterface;
    else
        return false;
}

} // namespace KVRPylTransfoMS

// The five methods of KVRIWFXMultiSelAccess over a kind's traits: the transformation kinds
// (KVRPylTransfoMultiSelKinds.h) compare definitions through Mode and Read, and the curve
// operations state their own positions, inputs, parts and check (KVRPylCurveMultiSelKinds.h).
template <class Kind> class KVRPylTransfoMultiSel : public KVRIWFXMultiSelAccess {
    using Interface_var = KVR_var<typename Kind::Interface>;

public:
    HRESULT SetMultiSelInput(const KVRISpecObject_var& iElement, int iIndex) override
    {
        if (!Kind::Accepts(iIndex)) return E_FAIL;
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        return Kind::SetInput(*feature, iElement, iIndex);
    }
    HRESULT GetMultiSelInput(KVRISpecObject_var& oElement, int iIndex) override
    {
        if (!Kind::Accepts(iIndex)) return E_FAIL;
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        return Kind::GetInput(*feature, oElement, iIndex);
    }
    HRESULT GetInputs(KVRListValKVRISpecObject_var& oInputs) override
    {
        if constexpr (Kind::kEmptiesInputs) oInputs.RemoveAll();
        const Interface_var feature(this);
        if (!feature) return Kind::kInputsWithoutInterface;
        Kind::AppendInputs(*feature, oInputs);
        return S_OK;
    }
    HRESULT GetMultiSelParts(KVRISpecObject_var& iContainer, KVRListValKVRISpecObject_var& oPart1,
                             KVRListValKVRISpecObject_var& oPart2) override
    {
        if (!KVRIWFXMultiSel_var(iContainer)) return E_FAIL;
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        return Kind::AppendParts(*feature, oPart1, oPart2);
    }
    HRESULT CheckMultiSelConsistency(KVRISpecObject_var& iContainer, unsigned char& oConsistent) override
    {
        oConsistent = FALSE;
        if constexpr (KVRPylTransfoMS::ConsistentWithoutInterface<Kind>())
            return Kind::Check(*this, iContainer, oConsistent);
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        if constexpr (requires { Kind::Check(*feature, iContainer, oConsistent); })
            return Kind::Check(*feature, iContainer, oConsistent);
        else
            return CompareDefinitions(*feature, iContainer, oConsistent);
    }

private:
    static HRESULT CompareDefinitions(typename Kind::Interface& feature, KVRISpecObject_var& iContainer,
                                      unsigned char& oConsistent)
    {
        int version = 0, count = 0;
        KVRPylTransfoMS::ContainerCounts(iContainer, version, count);
        KVRPylTransfoMS::Definition reference;
        reference.mode = Kind::Mode(feature);
        if (FAILED(Kind::Read(feature, version, true, reference))) return E_FAIL;
        return KVRPylTransfoMS::CompareOperations(
            iContainer, count, oConsistent, [&](const KVRISpecObject_var& child) -> HRESULT {
                const Interface_var other(child);
                if (!other) return S_FALSE; // another kind: not alike
                KVRPylTransfoMS::Definition compared;
                compared.mode = Kind::Mode(*other);
                if (compared.mode != reference.mode) return S_FALSE;
                if (FAILED(Kind::Read(*other, version, false, compared))) return E_FAIL;
                return KVRPylTransfoMS::SameDefinition(reference, compared, version,
                                                       Kind::StrengthFor(version))
                           ? S_OK
                           : S_FALSE;
            });
    }
};
