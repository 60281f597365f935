#include "KVRWFXPositionTransfoExt.h"

#include "KVRError.h"
#include "KVRIWFXDefaultPositioner.h"
#include "KVRIWFXDevelop.h"
#include "KVRIWFXSweepUnspec.h"
#include "KVRMathLine.h"
#include "KVRMathPlane.h"
#include "KVRMathTransformation.h"
#include "KVRPoint.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylNormalised.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRWFXGeoServices.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXPositionTransfoExt, KVRIWFXPositionTransfo, TypeOfClass_CodeExtension,
                        KVRIWFXPositionTransfo::MetaObject(), "WFXPositionTransfo")
KVRPYL_BOA_CREATOR(KVRIWFXPositionTransfo, KVRWFXPositionTransfoExt)

using namespace KVRPylAttr;
using Ext = KVRWFXPositionTransfoExt;
using Element = Ext::Element;

namespace {

const Key kMode = WFX_KEY(PositionTransfo, Mode);
const Key kPositioningInputs = WFX_KEY(PositionTransfo, PositioningInputs);
const Key kLengths = WFX_KEY(PositionTransfo, LengthPosi);
const Key kAngles = WFX_KEY(PositionTransfo, AnglePosi);
const Key kSwaps = WFX_KEY(PositionTransfo, SwapAxesPosi);
const Key kInitialDirCompMode = WFX_KEY(PositionTransfo, InitialDirCompMode);

// The bits SetMode keeps: how the points and directions are arranged.
constexpr int kArrangementBits = 8 | 16 | 32 | 64;

// --- the owner ---

template <class I> HRESULT GetProfileOf(const KVRBaseUnknown_var& owner, KVRISpecObject_var& oProfile)
{
    return KVR_var<I>(owner)->GetProfile(oProfile);
}
template <class I> HRESULT SetProfileOf(const KVRBaseUnknown_var& owner, const KVRISpecObject_var& iProfile)
{
    return KVR_var<I>(owner)->SetProfile(iProfile);
}

// Who owns a positioning, how it is found, and which list position each length index (1..4) and
// angle index (1..2) reaches under it; position 0 is a refusal. A develop reaches the entries of
// index 1, an explicit sweep those of index 2; without an owner both indexes share the entries.
struct OwnerRow {
    int generation; // 1: the aggregating feature, 2: its own aggregating feature, 0: no owner
    IID iid;
    int lengthPositions[4];
    int anglePositions[2];
    HRESULT (*getProfile)(const KVRBaseUnknown_var&, KVRISpecObject_var&);
    HRESULT (*setProfile)(const KVRBaseUnknown_var&, const KVRISpecObject_var&);
};

const OwnerRow kOwners[] = {
    {1,
     IID_KVRIWFXDevelop,
     {1, 2, 0, 0},
     {1, 0},
     &GetProfileOf<KVRIWFXDevelop>,
     &SetProfileOf<KVRIWFXDevelop>},
    {2,
     IID_KVRIWFXSweepUnspec,
     {0, 0, 1, 2},
     {0, 1},
     &GetProfileOf<KVRIWFXSweepUnspec>,
     &SetProfileOf<KVRIWFXSweepUnspec>},
    {0, IID_KVRBaseUnknown, {1, 2, 1, 2}, {1, 1}, nullptr, nullptr},
};
const OwnerRow& kDevelopOwner = kOwners[0];
const OwnerRow& kNoOwner = kOwners[2];

struct Owner {
    const OwnerRow* row;
    KVRBaseUnknown_var object;
};

KVRISpecObject_var AggregatingFeatureOf(const KVRISpecObject_var& feature)
{
    return feature ? KVRISpecObject_var::Adopt(feature->GetAggregatingFeature()) : KVRISpecObject_var();
}

// Found anew at each call: nothing about the owner is kept. A platform error raised while an
// ancestor is asked counts as that ancestor not answering.
Owner FindOwner(const KVRBaseUnknown* ext)
{
    KVRISpecObject_var ancestors[3];
    KVRRunInFrame([&] {
        ancestors[0] = KVRISpecObject_var(Feature(ext));
        ancestors[1] = AggregatingFeatureOf(ancestors[0]);
        ancestors[2] = AggregatingFeatureOf(ancestors[1]);
    });
    for (const OwnerRow& row : kOwners) {
        if (row.generation == 0) break;
        const KVRISpecObject_var& ancestor = ancestors[row.generation];
        if (!ancestor) continue;
        void* out = nullptr;
        KVRRunInFrame([&] { ancestor->QueryInterface(row.iid, &out); });
        if (out) return {&row, KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out))};
    }
    return {&kNoOwner, {}};
}

// --- lists of parameters ---

HRESULT GetListParameter(const KVRBaseUnknown* ext, const Key& key, int position, KVRIKpvParm_var& oParameter)
{
    oParameter = nullptr;
    if (position == 0) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (position > access->GetValueCount(k)) return E_FAIL;
    const auto entry = KVRISpecObject_var::Adopt(access->GetSpecObject(k, position));
    if (!entry) return E_FAIL;
    // An entry that is not a parameter reads as a null handle.
    oParameter = KVRIKpvParm_var(entry);
    return S_OK;
}

// The key, through an access released at once, and the attribute set that writes with it; null
// without either.
KVRISpecAttrSet_var WriterOf(const KVRBaseUnknown* ext, const Key& key, KVRISpecAttrKey*& k)
{
    k = nullptr;
    {
        const KVRISpecAttrAccess_var access = Access(ext);
        if (!access) return {};
        k = key.Resolve(access.get());
    }
    return AttrSet(ext);
}

// Null removes the entry only when it is the last one. The list's activity follows the parameter's,
// once the store has taken it: a refused write changes nothing.
HRESULT SetListParameter(const KVRBaseUnknown* ext, const Key& key, const KVRIKpvParm_var& parameter,
                         int position)
{
    if (position == 0) return E_FAIL;
    KVRISpecAttrKey* k = nullptr;
    const KVRISpecAttrSet_var set = WriterOf(ext, key, k);
    if (!set) return E_FAIL;
    if (!parameter) return set->GetValueCount(k) == position ? set->RemoveValueAt(k, position) : E_FAIL;
    const HRESULT written = set->SetSpecObject(k, KVRISpecObject_var(parameter), position);
    if (FAILED(written)) return written;
    const int flag = parameter->IsEnabled() == KVRKpv::False ? 0 : 1;
    const KVRISpecAttrAccess_var access = Access(ext);
    if (access && access->GetAttrActivity(k) != flag) access->SetAttrActivity(k, flag);
    return written;
}

// The literal at the position is updated, or created there.
HRESULT SetListValue(const KVRBaseUnknown* ext, const Key& key, double value, int position, LiteralKind kind)
{
    if (position == 0) return E_FAIL;
    KVRISpecAttrKey* k = nullptr;
    const KVRISpecAttrSet_var set = WriterOf(ext, key, k);
    if (!set) return E_FAIL;
    return kind == LiteralKind::Angle ? set->SetAngleValue(k, value, position, "")
                                      : set->SetLengthValue(k, value, position, "");
}

// Unlike the plain count, refused without attribute access.
HRESULT CountOf(const KVRBaseUnknown* ext, const Key& key, int& oCount)
{
    oCount = 0;
    if (!Access(ext)) return E_FAIL;
    return GetCount(ext, key, oCount);
}

double StoredValueOf(const KVRIKpvParm_var& parameter)
{
    const KVRIParmAsStored_var stored(parameter);
    return stored ? stored->GetStoredValue() : 0.0;
}

// --- the element state machine ---

// What differs between points and directions.
struct ElementRow {
    Key list;
    int swapBit;   // one entry, serving index 2
    int sharedBit; // one entry, serving both indexes
    bool activityFollowsDefinition;
};

const ElementRow& RowOf(Element kind)
{
    static const ElementRow rows[] = {
        {WFX_KEY(PositionTransfo, PointPosi), 8, 32, false},
        {WFX_KEY(PositionTransfo, DirectionPosi), 16, 64, true},
    };
    return rows[kind == Element::Point ? 0 : 1];
}

enum State { Empty, FirstOnly, SecondOnly, Shared, Both, StateCount };
// The element set: null, not in the list, or listed at position 1 or 2.
enum Action { Null, New, ListedAt1, ListedAt2, ActionCount };
enum class Edit { None, WriteAt, Append, Replace, InsertBefore, RemoveAt, RemoveAll };

struct Step {
    Edit edit;
    int position;
    State next;
};

// A single entry serves index 2 when the swap bit is set (it wins over the shared bit), both
// indexes when the shared bit is set, else index 1.
State StateOf(int count, int mode, const ElementRow& row)
{
    if (count == 0) return Empty;
    if (count >= 2) return Both;
    if (mode & row.swapBit) return SecondOnly;
    if (mode & row.sharedBit) return Shared;
    return FirstOnly;
}

int BitsOf(State state, const ElementRow& row)
{
    if (state == SecondOnly) return row.swapBit;
    if (state == Shared) return row.sharedBit;
    return 0;
}

// From a state (the list, with S the swap bit and F the shared bit), setting index 1 (a state's first
// row) or index 2 (its second): the list edit, then the state the bits are written for. Cells an
// action cannot reach (a listed element in an empty list, position 2 of a one-entry list) repeat the
// New cell.
using E = Edit;
// clang-format off
constexpr Step kTransitions[StateCount][2][ActionCount] = {
    //            Null                          New                             ListedAt1                       ListedAt2
    /* Empty */  {{{E::None, 0, Empty},         {E::WriteAt, 1, FirstOnly},     {E::WriteAt, 1, FirstOnly},     {E::WriteAt, 1, FirstOnly}},
                  {{E::None, 0, Empty},         {E::Append, 0, SecondOnly},     {E::Append, 0, SecondOnly},     {E::Append, 0, SecondOnly}}},
    /* [E] */    {{{E::RemoveAll, 0, Empty},    {E::Replace, 1, FirstOnly},     {E::None, 0, FirstOnly},        {E::Replace, 1, FirstOnly}},
                  {{E::None, 0, FirstOnly},     {E::WriteAt, 2, Both},          {E::None, 0, Shared},           {E::WriteAt, 2, Both}}},
    /* [E] S */  {{{E::None, 0, SecondOnly},    {E::InsertBefore, 1, Both},     {E::None, 0, Shared},           {E::InsertBefore, 1, Both}},
                  {{E::RemoveAll, 0, Empty},    {E::Replace, 1, SecondOnly},    {E::Replace, 1, SecondOnly},    {E::Replace, 1, SecondOnly}}},
    /* [E] F */  {{{E::None, 0, SecondOnly},    {E::InsertBefore, 1, Both},     {E::None, 0, Shared},           {E::InsertBefore, 1, Both}},
                  {{E::None, 0, FirstOnly},     {E::WriteAt, 2, Both},          {E::None, 0, Shared},           {E::WriteAt, 2, Both}}},
    /* [E1, E2] */{{{E::RemoveAt, 1, SecondOnly}, {E::Replace, 1, Both},        {E::None, 0, Both},             {E::RemoveAt, 1, Shared}},
                  {{E::RemoveAt, 2, FirstOnly}, {E::Replace, 2, Both},          {E::RemoveAt, 2, Shared},       {E::None, 0, Both}}},
};
// clang-format on

HRESULT Apply(KVRISpecAttrSet* set, KVRISpecAttrKey* k, const Step& step, const KVRISpecObject_var& element)
{
    switch (step.edit) {
    case Edit::None:
        return S_OK;
    case Edit::WriteAt:
        return set->SetSpecObject(k, element, step.position);
    case Edit::Append:
        return set->SetSpecObject(k, element, 0);
    case Edit::Replace:
        return set->ReplaceValueAt(k, element, step.position);
    case Edit::InsertBefore:
        return set->InsertValueBefore(k, element, step.position);
    case Edit::RemoveAt:
        return set->RemoveValueAt(k, step.position);
    case Edit::RemoveAll:
        return set->RemoveAllValues(k);
    }
    return E_FAIL;
}

bool IsElementIndex(int index) { return index == 1 || index == 2; }

} // namespace

// --- internal operations ---

HRESULT Ext::GetPositioningInputs(KVRISpecObject_var& oInputs)
{
    return GetFeature(this, kPositioningInputs, oInputs, EFailUnlessRead());
}

int Ext::ReadMode()
{
    int mode = 0;
    GetInteger(this, kMode, mode);
    return mode;
}

HRESULT Ext::WriteMode(int mode)
{
    if (!Access(this)) return E_FAIL;
    if (mode == ReadMode()) return S_OK;
    return SetInteger(this, kMode, mode);
}

HRESULT Ext::GetPosiElement(Element kind, int index, KVRISpecObject_var& oElement)
{
    oElement = nullptr;
    const ElementRow& row = RowOf(kind);
    const int mode = ReadMode();
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = row.list.Resolve(access.get());
    const int position = (mode & row.swapBit) ? 3 - index : (mode & row.sharedBit) ? 1 : index;
    if (position < 1 || position > access->GetValueCount(k)) return E_FAIL;
    oElement = KVRISpecObject_var::Adopt(access->GetSpecObject(k, position));
    return oElement ? S_OK : E_FAIL;
}

HRESULT Ext::SetPosiElement(Element kind, const KVRISpecObject_var& element, int index, Undo& undo)
{
    const ElementRow& row = RowOf(kind);
    KVRISpecAttrKey* k = nullptr;
    const KVRISpecAttrSet_var set = WriterOf(this, row.list, k);
    if (!set) return E_FAIL;
    const int located = element ? set->LocateValue(k, element) : 0;

    const int mode = ReadMode();
    const State from = StateOf(set->GetValueCount(k), mode, row);
    const Action action = !element ? Null : located == 1 ? ListedAt1 : located == 2 ? ListedAt2 : New;
    const Step& step = kTransitions[from][index - 1][action];

    // A defined direction puts the direction list in force, whatever the transition.
    if (row.activityFollowsDefinition && element)
        KVRRunInFrame([&] {
            const KVRIWFXDirection_var direction(element);
            if (direction && direction->IsDefined() && !IsActive(this, row.list))
                SetActivity(this, row.list, 1);
        });

    // The list first: a refused edit sets no bits, and refused bits take the edit back.
    undo.Save(this, row.list, Held::Features);
    undo.Save(this, kMode, Held::Integer);
    const HRESULT edited = Apply(set.get(), k, step, element);
    if (FAILED(edited)) return edited;
    const HRESULT written = WriteMode((mode & ~(row.swapBit | row.sharedBit)) | BitsOf(step.next, row));
    return FAILED(written) ? written : edited;
}

int Ext::MapLengthIndex(int index)
{
    if (index < 1 || index > 4) return 0;
    return FindOwner(this).row->lengthPositions[index - 1];
}

int Ext::MapAngleIndex(int index)
{
    if (index < 1 || index > 2) return 0;
    return FindOwner(this).row->anglePositions[index - 1];
}

// A reference axis system moved to a point projected into its plane (or to two lengths in it),
// turned about its third direction to a direction (or by an angle), its first and second directions
// inverted on demand. The third direction is never recomputed, so inverting one of the two others
// flips the handedness.
HRESULT Ext::ComputePositionedAxis(KVRMathAxis& oAxis, int index)
{
    KVRISpecObject_var inputs;
    if (FAILED(GetPositioningInputs(inputs))) return E_FAIL;
    KVRIWFXDefaultPositioner_var positioner;
    KVRRunInFrame([&] { positioner = KVRIWFXDefaultPositioner_var(inputs); });
    if (!positioner) return E_FAIL;
    KVRMathAxis reference;
    const HRESULT got =
        index == 1 ? positioner->GetFirstAxis(reference) : positioner->GetSecondAxis(reference);
    if (FAILED(got)) return E_FAIL;

    int mode = 0;
    GetMode(mode);
    // Not positioned: the reference axis as it came.
    if (mode == 0) {
        oAxis = reference;
        return S_OK;
    }
    const KVRMathPoint o = reference.GetOrigin();
    const KVRMathVector i = reference.GetFirstDirection();
    const KVRMathVector j = reference.GetSecondDirection();
    const KVRMathVector k = reference.GetThirdDirection();

    KVRMathPoint origin(0.0, 0.0, 0.0);
    KVRISpecObject_var point;
    GetPointPosi(point, index);
    if (point) {
        // A point without a result body leaves the origin at (0, 0, 0).
        if (const KVRBody_var body = KVRPylUtilitiesBody::GetFirstBody(point)) {
            const KVRPoint_var geometry(KVRWFXGetGeoFromBody(body, 0));
            if (!geometry) return E_FAIL;
            origin = geometry->ToMathPoint();
            origin = origin - (k * (origin - o)) * k;
        }
    } else {
        KVRIKpvParm_var a, b;
        GetLengthPosi(a, 2 * index - 1);
        GetLengthPosi(b, 2 * index);
        origin = KVRMathPlane(o, i, j).EvalPoint(StoredValueOf(a), StoredValueOf(b));
    }

    KVRMathVector u(1.0, 0.0, 0.0), v(1.0, 0.0, 0.0);
    bool settled = false;
    KVRRunInFrame([&] {
        KVRIWFXDirection_var direction;
        GetDirectionPosi(direction, index);
        if (!direction || !direction->IsDefined()) return;
        double x = 0.0, y = 0.0, z = 0.0;
        direction->GetComponents(x, y, z);
        const KVRMathVector d = KVRPylNormalised(KVRMathVector(x, y, z));
        if (d.IsParallel(k)) return;
        u = KVRPylNormalised(d - (d * k) * k);
        v = KVRPylNormalised(k ^ u);
        settled = true;
    });
    if (!settled) {
        KVRIKpvParm_var angle;
        GetAnglePosi(angle, index);
        const KVRMathTransformation turn(KVRMathLine(o, k), StoredValueOf(angle));
        u = KVRPylNormalised(turn * i);
        v = KVRPylNormalised(turn * j);
    }

    int swap = 0;
    GetSwapAxesPosi(swap, index);
    if (swap == 2 || swap == 3) u = KVRPylNormalised(-u);
    if (swap == 1 || swap == 3) v = KVRPylNormalised(-v);

    oAxis = KVRMathAxis(origin, u, v, k);
    return S_OK;
}

// --- the interface ---

HRESULT Ext::GetMode(int& oMode)
{
    const int mode = ReadMode();
    oMode = (mode & 1) ? 1 : (mode & 2) ? 2 : 0;
    return S_OK;
}

HRESULT Ext::SetMode(int iMode)
{
    if (iMode < 0 || iMode > 2) return E_FAIL;
    return SetInteger(this, kMode, iMode | (ReadMode() & kArrangementBits));
}

HRESULT Ext::GetProfile(KVRISpecObject_var& oProfile)
{
    oProfile = nullptr;
    const Owner owner = FindOwner(this);
    return owner.row->getProfile ? owner.row->getProfile(owner.object, oProfile) : E_FAIL;
}

HRESULT Ext::SetProfile(KVRISpecObject_var iProfile)
{
    const Owner owner = FindOwner(this);
    return owner.row->setProfile ? owner.row->setProfile(owner.object, iProfile) : E_FAIL;
}

// The lengths and the angles: six methods each, alike but for the list, the index mapping and the
// literal's magnitude. Append maps count + 1 as an index, so it follows the owner's mapping too.
#define KVRPYL_POSITIONING_LIST_METHODS(Name, key, map, kind)                                                \
    HRESULT Ext::Get##Name##Posi(KVRIKpvParm_var& o, int iIndex)                                             \
    {                                                                                                        \
        return GetListParameter(this, key, map(iIndex), o);                                                  \
    }                                                                                                        \
    HRESULT Ext::Append##Name##Posi(KVRIKpvParm_var i)                                                       \
    {                                                                                                        \
        int count = 0;                                                                                       \
        Get##Name##PosiCount(count);                                                                         \
        return Set##Name##Posi(i, count + 1);                                                                \
    }                                                                                                        \
    HRESULT Ext::Set##Name##PosiValue(double v, int iIndex)                                                  \
    {                                                                                                        \
        return SetListValue(this, key, v, map(iIndex), kind);                                                \
    }                                                                                                        \
    HRESULT Ext::Set##Name##Posi(KVRIKpvParm_var i, int iIndex)                                              \
    {                                                                                                        \
        return SetListParameter(this, key, i, map(iIndex));                                                  \
    }                                                                                                        \
    HRESULT Ext::Get##Name##PosiCount(int& o) { return CountOf(this, key, o); }                              \
    HRESULT Ext::RemoveAll##Name##Posi() { return RemoveAll(this, key); }

KVRPYL_POSITIONING_LIST_METHODS(Length, kLengths, MapLengthIndex, LiteralKind::Length)
KVRPYL_POSITIONING_LIST_METHODS(Angle, kAngles, MapAngleIndex, LiteralKind::Angle)
#undef KVRPYL_POSITIONING_LIST_METHODS

HRESULT Ext::GetSwapAxesPosi(int& o) { return GetSwapAxesPosi(o, 1); }
HRESULT Ext::GetSwapAxesPosi(int& o, int iIndex)
{
    o = 0;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = kSwaps.Resolve(access.get());
    if (access->GetValueCount(k) < iIndex) return E_FAIL;
    o = access->GetInteger(k, iIndex);
    return S_OK;
}
HRESULT Ext::SetSwapAxesPosi(int iSwap) { return SetSwapAxesPosi(iSwap, 1); }
// Only the two indexes exist: anything else is refused rather than appended.
HRESULT Ext::SetSwapAxesPosi(int iSwap, int iIndex)
{
    if (!IsElementIndex(iIndex)) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    int current = 0;
    GetSwapAxesPosi(current, iIndex);
    if (current == iSwap) return S_OK;
    KVRISpecAttrKey* k = kSwaps.Resolve(access.get());
    const int count = access->GetValueCount(k);
    if (count == 0 && iIndex == 2) {
        // Index 1 gets its default first, so the entry lands at position 2; alone it goes again.
        Undo undo;
        undo.Save(this, kSwaps, Held::Integers);
        const HRESULT first = access->SetInteger(k, 0, 0);
        if (FAILED(first)) return first;
        return undo.Kept(access->SetInteger(k, iSwap, 0));
    }
    return access->SetInteger(k, iSwap, iIndex == count + 1 ? 0 : iIndex);
}

HRESULT Ext::GetPointPosi(KVRISpecObject_var& o) { return GetPointPosi(o, 1); }
HRESULT Ext::GetPointPosi(KVRISpecObject_var& o, int iIndex)
{
    o = nullptr;
    if (!IsElementIndex(iIndex)) return E_FAIL;
    return GetPosiElement(Element::Point, iIndex, o);
}
HRESULT Ext::SetPointPosi(KVRISpecObject_var i) { return SetPointPosi(i, 1); }
// Under a develop, a new second point puts the positioning inputs out of date.
HRESULT Ext::SetPointPosi(KVRISpecObject_var i, int iIndex)
{
    if (!IsElementIndex(iIndex)) return E_FAIL;
    if (iIndex == 2 && FindOwner(this).row == &kDevelopOwner) {
        KVRISpecObject_var current;
        GetPosiElement(Element::Point, 2, current);
        KVRISpecObject_var inputs;
        if (!(current == i) && SUCCEEDED(GetPositioningInputs(inputs))) inputs->SetUpdateFlag(0);
    }
    Undo undo;
    return undo.Kept(SetPosiElement(Element::Point, i, iIndex, undo));
}

HRESULT Ext::GetDirectionPosi(KVRIWFXDirection_var& o) { return GetDirectionPosi(o, 1); }
HRESULT Ext::GetDirectionPosi(KVRIWFXDirection_var& o, int iIndex)
{
    o = nullptr;
    if (!IsElementIndex(iIndex)) return E_FAIL;
    KVRISpecObject_var element;
    const HRESULT hr = GetPosiElement(Element::Direction, iIndex, element);
    // An element that is not a direction reads as a null handle.
    if (SUCCEEDED(hr)) o = KVRIWFXDirection_var(element);
    return hr;
}
HRESULT Ext::SetDirectionPosi(KVRIWFXDirection_var i) { return SetDirectionPosi(i, 1); }
// A defined first direction makes the owner compute its initial direction from it; a direction
// whose mode cannot follow is not kept.
HRESULT Ext::SetDirectionPosi(KVRIWFXDirection_var i, int iIndex)
{
    if (!IsElementIndex(iIndex)) return E_FAIL;
    Undo undo;
    undo.Save(this, kInitialDirCompMode, Held::Integer);
    const HRESULT set = SetPosiElement(Element::Direction, KVRISpecObject_var(i), iIndex, undo);
    if (FAILED(set)) return set;
    if (iIndex != 1 || !i) return undo.Kept(set);
    HRESULT result = E_FAIL;
    KVRRunInFrame([&] { result = i->IsDefined() ? SetInitialDirCompMode(2) : set; });
    return undo.Kept(result);
}

HRESULT Ext::GetFirstPositionedAxis(KVRMathAxis& o) { return ComputePositionedAxis(o, 1); }
HRESULT Ext::GetSecondPositionedAxis(KVRMathAxis& o) { return ComputePositionedAxis(o, 2); }

// Unset, the mode follows the first direction: 2 once a defined one is given.
HRESULT Ext::GetInitialDirCompMode(int& oMode)
{
    GetInteger(this, kInitialDirCompMode, oMode);
    if (oMode != 0) return S_OK;
    bool derived = false;
    const bool examined = KVRRunInFrame([&] {
        KVRIWFXDirection_var direction;
        GetDirectionPosi(direction, 1);
        derived = direction && direction->IsDefined();
    });
    if (!examined) return E_FAIL;
    if (derived) oMode = 2;
    return S_OK;
}

HRESULT Ext::SetInitialDirCompMode(int iMode)
{
    if (!Access(this)) return E_FAIL;
    int current = 0;
    GetInitialDirCompMode(current);
    if (current == iMode) return S_OK;
    // Computing from the given direction needs one, defined or not.
    KVRISpecObject_var first;
    if (iMode == 2 && FAILED(GetPosiElement(Element::Direction, 1, first))) return E_FAIL;
    return SetInteger(this, kInitialDirCompMode, iMode);
}
