#pragma once
// The multi-selection access shared by the six transformation kinds: the element to transform is
// the one multi-selected input (part 1; index 2 is refused), and the consistency check compares
// every operation of the container with the one it is called on. A kind states only what differs
// (KVRPylTransfoMultiSelKinds.h): its feature interface, the inputs it lists, and the definition
// it reads and compares.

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

} // namespace KVRPylTransfoMS

// The five methods of KVRIWFXMultiSelAccess over a kind's traits (KVRPylTransfoMultiSelKinds.h).
template <class Kind> class KVRPylTransfoMultiSel : public KVRIWFXMultiSelAccess {
    using Interface_var = KVR_var<typename Kind::Interface>;

public:
    HRESULT SetMultiSelInput(const KVRISpecObject_var& iElement, int iIndex) override
    {
        if (iIndex == 2) return E_FAIL;
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        return feature->SetElemToTransfo(iElement);
    }
    HRESULT GetMultiSelInput(KVRISpecObject_var& oElement, int iIndex) override
    {
        if (iIndex == 2) return E_FAIL;
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        return feature->GetElemToTransfo(oElement);
    }
    HRESULT GetInputs(KVRListValKVRISpecObject_var& oInputs) override
    {
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        Kind::AppendInputs(*feature, oInputs);
        return S_OK;
    }
    HRESULT GetMultiSelParts(KVRISpecObject_var& iContainer, KVRListValKVRISpecObject_var& oPart1,
                             KVRListValKVRISpecObject_var&) override
    {
        if (!KVRIWFXMultiSel_var(iContainer)) return E_FAIL;
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        KVRISpecObject_var element;
        if (const HRESULT hr = feature->GetElemToTransfo(element); FAILED(hr)) return hr;
        oPart1.Append(element);
        return S_OK;
    }
    HRESULT CheckMultiSelConsistency(KVRISpecObject_var& iContainer, unsigned char& oConsistent) override
    {
        oConsistent = FALSE;
        const Interface_var feature(this);
        if (!feature) return E_FAIL;
        int version = 0, count = 0;
        KVRPylTransfoMS::ContainerCounts(iContainer, version, count);
        KVRPylTransfoMS::Definition reference;
        reference.mode = Kind::Mode(*feature);
        if (FAILED(Kind::Read(*feature, version, true, reference))) return E_FAIL;
        const KVRISpecAttrAccess_var access(iContainer);
        KVRSpecObjectListIterator children(access.get(),
                                           KVRKeySetMechMod::GetKeyMechanicalFeature_FtrList(access.get()));
        for (int k = 1; k <= count; ++k) {
            const KVRISpecObject_var child = children.Next();
            if (!child) break;
            const Interface_var other(child);
            if (!other) return S_OK; // another kind: not alike
            KVRPylTransfoMS::Definition compared;
            compared.mode = Kind::Mode(*other);
            if (compared.mode != reference.mode) return S_OK;
            if (FAILED(Kind::Read(*other, version, false, compared))) return E_FAIL;
            if (!KVRPylTransfoMS::SameDefinition(reference, compared, version, Kind::StrengthFor(version)))
                return S_OK;
        }
        oConsistent = TRUE;
        return S_OK;
    }
};
