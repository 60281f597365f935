#include "KVRWFXToolPathExt.h"

#include "KVRIWFXFactory.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylDynamicAttr.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"

#include <array>
#include <memory>

KVRPYL_DEFINE_EXTENSION(KVRWFXToolPathExt, KVRIWFXToolPath, TypeOfClass_CodeExtension,
                        KVRIWFXToolPath::MetaObject(), "WFXToolPath")
KVRPYL_BOA_CREATOR(KVRIWFXToolPath, KVRWFXToolPathExt)

using namespace KVRPylAttr;
using Ext = KVRWFXToolPathExt;

namespace {

const Key kToolProfile = WFX_KEY(ToolPath, ToolProfile);
const Key kToolAxisOrigin = WFX_KEY(ToolPath, ToolAxisOrigin);
const Key kToolAxisDirection = WFX_KEY(ToolPath, ToolAxisDirection);
const Key kMotionType = WFX_KEY(ToolPath, MotionType);
const Key kBodyMotion = WFX_KEY(ToolPath, BodyMotion);
const Key kResultType = WFX_KEY(ToolPath, ResultType);
const Key kAxes = WFX_KEY(BodyMotionAxes, Axes);
const Key kCurve = WFX_KEY(BodyMotionCurve, Curve);
const Key kAxis = WFX_KEY(BodyMotionParameters1, Axis);

// Point i is entry i of the five lists together, in this order.
const std::array<Key, 5> kPointLists = {
    WFX_KEY(BodyMotionParameters1, AParams), WFX_KEY(BodyMotionParameters1, BParams),
    WFX_KEY(BodyMotionParameters1, XParams), WFX_KEY(BodyMotionParameters1, YParams),
    WFX_KEY(BodyMotionParameters1, ZParams)};

// Added by name when first needed: one flag per point, two entries per corner in each list.
constexpr const char* kCornerDef = "CornerDef";
constexpr std::array<const char*, 6> kCornerLists = {"CornerDP",        "CornerATensions", "CornerBTensions",
                                                     "CornerXTensions", "CornerYTensions", "CornerZTensions"};

constexpr const char* kAutoProfilePosition = "AutoProfilePosition";

bool IsPointType(int type) { return type >= 1 && type <= 3; }

KVRISpecAttrKey_var FindKey(KVRISpecAttrAccess* access, const char* name)
{
    return KVRISpecAttrKey_var::Adopt(access->FindKeyByName(name));
}

// The list attribute `name` of the body motion, added (list of `elementType`) when it is missing.
KVRISpecAttrKey_var FindOrAddList(const KVRISpecObject_var& bodyMotion, KVRISpecAttrAccess* access,
                                  const char* name, int elementType)
{
    if (KVRISpecAttrKey_var key = FindKey(access, name)) return key;
    KVRISpecAttrKey_var::Adopt(bodyMotion->AddListAttribute(name, tk_list, elementType, 1));
    return FindKey(access, name);
}

// Appends the non-null entries of the body motion's list `name`; nothing when it is missing.
void ReadNamedList(const KVRISpecObject_var& bodyMotion, const char* name, KVRListValKVRBaseUnknown_var& out)
{
    const KVRISpecAttrAccess_var access(bodyMotion);
    if (!access) return;
    const KVRISpecAttrKey_var key = FindKey(access.get(), name);
    if (!key) return;
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> list(access->GetSpecObjectList(key.get(), 0));
    if (!list) return;
    for (const KVRBaseUnknown_var& entry : *list)
        if (entry) out.Append(entry);
}

// One corner's two values, inserted so that they take positions p and p + 1 of list `name`.
HRESULT InsertCornerPair(const KVRISpecObject_var& bodyMotion, const char* name, const KVRIKpvParm_var& first,
                         const KVRIKpvParm_var& second, int p)
{
    if (!first || !second) return E_FAIL;
    const KVRISpecAttrAccess_var access(bodyMotion);
    if (!access) return E_FAIL;
    const KVRISpecAttrKey_var key = FindOrAddList(bodyMotion, access.get(), name, tk_specobject);
    if (!key) return E_FAIL;
    const KVRISpecAttrSet_var set(bodyMotion);
    if (!set) return E_FAIL;
    if (const HRESULT hr = set->InsertValueBefore(key.get(), KVRISpecObject_var(first), p); FAILED(hr))
        return hr;
    return set->InsertValueBefore(key.get(), KVRISpecObject_var(second), p + 1);
}

// The rank of point j's corner: 1 + the flags equal to 1 before it. Interior points only.
HRESULT RankOf(const KVRRawCollint& flags, int j, int& rank)
{
    const int n = flags.Size();
    if (j == 1 || j == n || n < 1 || j < 1 || j > n) return E_FAIL;
    int before = 0;
    for (int i = 1; i < j; ++i)
        if (flags[i] == 1) ++before;
    rank = before + 1;
    return S_OK;
}

// The stored number of points (entries of the first point list), -1 when it cannot be read.
int StoredPointCount(KVRISpecAttrSet* set, KVRISpecAttrKey* firstList)
{
    return set && firstList ? set->GetValueCount(firstList) : -1;
}

// Everything a point or corner edit may write, saved before its first write: the five point lists,
// the flags and the six corner lists (a named list the edit adds goes again when it is put back).
void SaveMotion(Undo& undo, const KVRISpecObject_var& bodyMotion)
{
    for (const Key& list : kPointLists)
        undo.Save(bodyMotion.get(), list, Held::Features);
    undo.SaveByName(bodyMotion.get(), kCornerDef, Held::Integers);
    for (const char* name : kCornerLists)
        undo.SaveByName(bodyMotion.get(), name, Held::Features);
}

} // namespace

// --- the tool path's own attributes ---

HRESULT Ext::GetToolProfile(KVRISpecObject_var& o)
{
    return GetFeature(this, kToolProfile, o, Keeps() | EFailUnlessRead());
}
HRESULT Ext::SetToolProfile(const KVRISpecObject_var& i) { return SetFeature(this, kToolProfile, i); }
HRESULT Ext::GetToolAxisOrigin(KVRISpecObject_var& o)
{
    return GetFeature(this, kToolAxisOrigin, o, Keeps() | EFailUnlessRead());
}
HRESULT Ext::SetToolAxisOrigin(const KVRISpecObject_var& i) { return SetFeature(this, kToolAxisOrigin, i); }

// Read as a feature and cast at the end: the handle is null whenever nothing was read.
HRESULT Ext::GetToolAxisDirection(KVRIWFXDirection_var& o)
{
    KVRISpecObject_var read;
    const HRESULT hr = GetFeature(this, kToolAxisDirection, read, EFailUnlessRead());
    o = KVRIWFXDirection_var(read);
    return hr;
}
HRESULT Ext::SetToolAxisDirection(const KVRIWFXDirection_var& i)
{
    return SetFeature(this, kToolAxisDirection, KVRISpecObject_var(i));
}

HRESULT Ext::GetResultType(unsigned char& o) { return GetBoolean(this, kResultType, o, EFailUnlessRead()); }
HRESULT Ext::SetResultType(const unsigned char& i) { return SetBoolean(this, kResultType, i); }

HRESULT Ext::GetBodyMotion(KVRISpecObject_var& o)
{
    return GetFeature(this, kBodyMotion, o, Keeps() | EFailUnlessRead());
}

KVRISpecObject_var Ext::BodyMotion()
{
    KVRISpecObject_var bodyMotion;
    if (FAILED(GetBodyMotion(bodyMotion))) return {};
    return bodyMotion;
}

// --- motion type ---

// Only the five motion types read back; any other stored value is no motion type.
HRESULT Ext::GetMotionType(int& oType)
{
    oType = 0;
    int stored = 0;
    GetInteger(this, kMotionType, stored);
    if (stored >= 1 && stored <= 5) oType = stored;
    return S_OK;
}

// A switch that needs a new body motion makes it first, stores it, and only then writes the type,
// so a tool path never reports a motion type its body motion does not have. The body motion in
// place is neither emptied nor deleted; nothing of it is carried over.
HRESULT Ext::SetMotionType(const int& iType)
{
    int current = 0;
    GetMotionType(current);
    if (iType == current) return S_OK;

    using Creator = KVRISpecObject_var (KVRIWFXPrivateFactory::*)();
    Creator create = nullptr;
    if (IsPointType(iType) && !IsPointType(current))
        create = &KVRIWFXPrivateFactory::CreateBodyMotionParameters1;
    else if (iType == 4)
        create = &KVRIWFXPrivateFactory::CreateBodyMotionAxes;
    else if (iType == 5)
        create = &KVRIWFXPrivateFactory::CreateBodyMotionCurve;

    // Among the point types, or to no motion type: the body motion stays as it is.
    if (!create) return SetInteger(this, kMotionType, iType);

    const KVRISpecObject_var toolPath(Feature(this));
    const KVRIWFXPrivateFactory_var factory =
        toolPath ? KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(toolPath))
                 : nullptr;
    if (!factory) return E_FAIL;
    const KVRISpecObject_var made = (factory.get()->*create)();
    if (!made) return E_FAIL;

    const KVRISpecAttrAccess_var access = Access(this);
    const KVRISpecAttrSet_var set = AttrSet(this);
    KVRISpecAttrKey* bodyKey = access ? kBodyMotion.Resolve(access.get()) : nullptr;
    // A body motion the tool path cannot hold would belong to no one.
    Undo undo;
    undo.Save(this, kBodyMotion, Held::Feature);
    undo.Made(made);
    if (!bodyKey || !set) return E_FAIL;
    if (const HRESULT hr = set->SetSpecObject(bodyKey, made, 0); FAILED(hr)) return hr;
    // The body motion in place comes back when the type cannot follow it.
    if (const HRESULT hr = SetInteger(this, kMotionType, iType); FAILED(hr)) return hr;
    undo.Keep();
    return S_OK;
}

KVRISpecObject_var Ext::EnterMotion(int type, Undo& undo)
{
    const KVRISpecObject_var before = BodyMotion();
    undo.Save(this, kMotionType, Held::Integer);
    undo.Save(this, kBodyMotion, Held::Feature);
    if (FAILED(SetMotionType(type))) return {};
    KVRISpecObject_var bodyMotion = BodyMotion();
    if (bodyMotion != before) undo.Made(bodyMotion);
    return bodyMotion;
}

// --- axis-system motion ---

HRESULT Ext::GetAxisSystems(KVRListValKVRISpecObject_var& oAxes)
{
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;
    return GetList(bodyMotion.get(), kAxes, oAxes);
}

// Enters the axis-system motion first; position 0 appends, others reach the store unchecked.
HRESULT Ext::SetAxisSystem(const KVRISpecObject_var& iAxis, const int& iPosition)
{
    if (!iAxis) return E_FAIL;
    Undo undo;
    const KVRISpecObject_var bodyMotion = EnterMotion(4, undo);
    if (!bodyMotion) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(bodyMotion.get());
    KVRISpecAttrKey* key = access ? kAxes.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = AttrSet(bodyMotion.get());
    if (!key || !set) return E_FAIL;
    return undo.Kept(set->SetSpecObject(key, iAxis, iPosition));
}

// Position 0 removes them all; the motion type is neither tested nor switched.
HRESULT Ext::RemoveAxisSystem(const int& iPosition)
{
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;
    const Marks marks = NullKeyFails();
    return iPosition == 0 ? RemoveAll(bodyMotion.get(), kAxes, marks)
                          : RemoveAt(bodyMotion.get(), kAxes, iPosition, marks);
}

// --- curve motion ---

HRESULT Ext::GetMotionCurve(KVRISpecObject_var& oCurve)
{
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;
    return GetFeature(bodyMotion.get(), kCurve, oCurve, Keeps() | EFailUnlessRead());
}

// Enters the curve motion first; a null curve is written as it comes.
HRESULT Ext::SetMotionCurve(const KVRISpecObject_var& iCurve)
{
    Undo undo;
    const KVRISpecObject_var bodyMotion = EnterMotion(5, undo);
    if (!bodyMotion) return E_FAIL;
    return undo.Kept(SetFeature(bodyMotion.get(), kCurve, iCurve));
}

// --- parameter motion: base axis and points ---

HRESULT Ext::SetMotionAxis(const KVRISpecObject_var& iAxis)
{
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;
    return SetFeature(bodyMotion.get(), kAxis, iAxis);
}

// The count is that of the A list; the values go out only when the five lists agree, point i at
// positions 5i - 4 to 5i. An unvalued base axis still fails after the values went out.
HRESULT Ext::GetMotionParameters(KVRISpecObject_var& oAxis, int& oCount,
                                 KVRListValKVRBaseUnknown_var& oValues)
{
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;

    bool found = false;
    if (const KVRISpecAttrAccess_var access = Access(bodyMotion.get())) {
        KVRISpecAttrKey* key = kAxis.Resolve(access.get());
        if (access->IsValuated(key)) {
            oAxis = KVRISpecObject_var::Adopt(access->GetSpecObject(key, 0));
            found = true;
        }
    }

    std::array<KVRListValKVRISpecObject_var, 5> lists;
    for (std::size_t l = 0; l < lists.size(); ++l)
        GetList(bodyMotion.get(), kPointLists[l], lists[l]);

    const int count = lists[0].Size();
    oCount = count;
    bool equal = count >= 1;
    for (const auto& list : lists)
        equal = equal && list.Size() == count;
    if (equal)
        for (int i = 1; i <= count; ++i)
            for (const auto& list : lists)
                oValues.Append(KVRBaseUnknown_var(list[i]));
    return found && oValues.Size() == 5 * count ? S_OK : E_FAIL;
}

// The new point lands after point `position`, with flag 0: no corner rank changes. Position n + 1
// (and 1 on an empty motion) appends; beyond it nothing is written, so the flags never outnumber
// the points.
HRESULT Ext::InsertMotionParameters(const int& iPosition, const KVRIKpvParm_var& iA,
                                    const KVRIKpvParm_var& iB, const KVRIKpvParm_var& iX,
                                    const KVRIKpvParm_var& iY, const KVRIKpvParm_var& iZ)
{
    const std::array<const KVRIKpvParm_var*, 5> values = {&iA, &iB, &iX, &iY, &iZ};
    if (iPosition < 1) return E_FAIL;
    for (const KVRIKpvParm_var* value : values)
        if (!*value) return E_FAIL;
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(bodyMotion.get());
    if (!access) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(bodyMotion.get());
    KVRISpecAttrKey* firstKey = kPointLists[0].Resolve(access.get());
    const int points = StoredPointCount(set.get(), firstKey);
    if (points < 0 || iPosition > points + 1) return E_FAIL;

    Undo undo;
    SaveMotion(undo, bodyMotion);
    if (const HRESULT flagged = SetCornerDefEntry(iPosition, 0, true); FAILED(flagged)) return flagged;
    HRESULT hr = set->InsertValueAfter(firstKey, KVRISpecObject_var(iA), iPosition);
    if (FAILED(hr)) return hr;
    for (std::size_t l = 1; l < kPointLists.size(); ++l) {
        KVRISpecAttrKey* key = kPointLists[l].Resolve(access.get());
        if (!key) continue;
        hr = set->InsertValueAfter(key, KVRISpecObject_var(*values[l]), iPosition);
        if (FAILED(hr)) return hr;
    }
    return undo.Kept(hr);
}

// A point that becomes the first or the last one loses its corner with the removed point. The point
// goes whole or not at all: its flag, its five values and the corners it takes along.
HRESULT Ext::RemoveMotionParameters(const int& iPosition)
{
    if (iPosition < 1) return E_FAIL;
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;
    Undo undo;
    SaveMotion(undo, bodyMotion);
    // A point without corner has none to lose.
    const auto dropCorner = [&](int position) {
        const int rank = RemovableCornerRank(position);
        return rank > 0 ? EraseCorner(bodyMotion, position, rank) : S_OK;
    };
    if (const HRESULT hr = dropCorner(iPosition); FAILED(hr)) return hr;
    KVRISpecObject_var axis;
    int n = 0;
    KVRListValKVRBaseUnknown_var values;
    GetMotionParameters(axis, n, values);
    const HRESULT neighbour = iPosition == 1 ? dropCorner(2) : iPosition == n ? dropCorner(n - 1) : S_OK;
    if (FAILED(neighbour)) return neighbour;

    if (const KVRISpecAttrAccess_var access{bodyMotion})
        if (const KVRISpecAttrKey_var flags = FindKey(access.get(), kCornerDef))
            if (iPosition <= access->GetValueCount(flags.get())) {
                const KVRISpecAttrSet_var set{bodyMotion};
                const HRESULT hr = set ? set->RemoveValueAt(flags.get(), iPosition) : E_FAIL;
                if (FAILED(hr)) return hr;
            }

    HRESULT hr = E_FAIL;
    for (const Key& list : kPointLists) {
        hr = RemoveAt(bodyMotion.get(), list, iPosition, NullKeyFails());
        if (FAILED(hr)) return hr;
    }
    return undo.Kept(hr);
}

// --- corners ---

HRESULT Ext::GetCorners(int& oCount, KVRListValKVRBaseUnknown_var& oValues, KVRRawCollint& oFlags)
{
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;

    bool flagsExist = false;
    const KVRISpecAttrAccess_var access(bodyMotion);
    if (access) {
        if (const KVRISpecAttrKey_var key = FindKey(access.get(), kCornerDef)) {
            flagsExist = true;
            if (const std::unique_ptr<KVRRawCollint> flags{access->GetIntegerList(key.get())})
                for (const int flag : *flags)
                    oFlags.Append(flag);
        }
        // Without flags every point reads as one without corner.
        if (oFlags.Size() == 0) {
            KVRISpecObject_var axis;
            int n = 0;
            KVRListValKVRBaseUnknown_var values;
            GetMotionParameters(axis, n, values);
            for (int i = 0; i < n; ++i)
                oFlags.Append(0);
        }
    }

    std::array<KVRListValKVRBaseUnknown_var, kCornerLists.size()> lists;
    for (std::size_t l = 0; l < lists.size(); ++l)
        ReadNamedList(bodyMotion, kCornerLists[l], lists[l]);

    const int count = lists[0].Size() / 2;
    oCount = count;
    bool paired = true;
    for (const auto& list : lists)
        paired = paired && list.Size() / 2 == count;
    if (!paired) return flagsExist && oValues.Size() == 12 * count ? S_OK : E_FAIL;
    for (int k = 1; k <= count; ++k)
        for (const auto& list : lists) {
            oValues.Append(list[2 * k - 1]);
            oValues.Append(list[2 * k]);
        }
    return oValues.Size() == 12 * count ? S_OK : E_FAIL;
}

HRESULT Ext::GetCornerRank(int position, int& rank, KVRRawCollint& flags, int& corners)
{
    rank = 0;
    corners = 0;
    KVRListValKVRBaseUnknown_var values;
    if (FAILED(GetCorners(corners, values, flags))) return E_FAIL;
    return RankOf(flags, position, rank);
}

HRESULT Ext::SetCornerDefEntry(int position, int value, bool insert)
{
    const KVRISpecObject_var bodyMotion = BodyMotion();
    const KVRISpecAttrAccess_var access(bodyMotion);
    if (!bodyMotion || !access) return E_FAIL;
    const KVRISpecAttrKey_var key = FindOrAddList(bodyMotion, access.get(), kCornerDef, tk_integer);
    if (!key) return E_FAIL;

    if (!access->IsValuated(key.get())) {
        KVRISpecObject_var axis;
        int n = 0;
        KVRListValKVRBaseUnknown_var values;
        GetMotionParameters(axis, n, values);
        for (int i = 1; i <= n; ++i)
            if (const HRESULT hr = access->SetInteger(key.get(), 0, i); FAILED(hr)) return hr;
    }

    if (insert) {
        if (const std::unique_ptr<KVRRawCollint> flags{access->GetIntegerList(key.get())}) {
            const int m = access->GetValueCount(key.get());
            if (position + 2 > m)
                flags->Append(value);
            else
                flags->InsertAt(position + 1, value);
            return access->SetIntegerList(key.get(), flags.get());
        }
    }
    return access->SetInteger(key.get(), value, position);
}

// Every input is checked before anything is written, and a point that already has a corner is
// refused: the flag and the six pairs go in together or not at all.
HRESULT Ext::SetCorner(const int& iPosition, const KVRIKpvParm_var& iDP1, const KVRIKpvParm_var& iDP2,
                       const KVRIKpvParm_var& iA1, const KVRIKpvParm_var& iA2, const KVRIKpvParm_var& iB1,
                       const KVRIKpvParm_var& iB2, const KVRIKpvParm_var& iX1, const KVRIKpvParm_var& iX2,
                       const KVRIKpvParm_var& iY1, const KVRIKpvParm_var& iY2, const KVRIKpvParm_var& iZ1,
                       const KVRIKpvParm_var& iZ2)
{
    const std::array<const KVRIKpvParm_var*, 12> values = {&iDP1, &iDP2, &iA1, &iA2, &iB1, &iB2,
                                                           &iX1,  &iX2,  &iY1, &iY2, &iZ1, &iZ2};
    if (iPosition < 2) return E_FAIL;
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;
    for (const KVRIKpvParm_var* value : values)
        if (!*value) return E_FAIL;
    int rank = 0, corners = 0;
    KVRRawCollint flags;
    if (FAILED(GetCornerRank(iPosition, rank, flags, corners))) return E_FAIL;
    if (flags[iPosition] == 1 || rank > corners + 1) return E_FAIL;

    Undo undo;
    SaveMotion(undo, bodyMotion);
    if (const HRESULT flagged = SetCornerDefEntry(iPosition, 1, false); FAILED(flagged)) return flagged;
    HRESULT hr = E_FAIL;
    for (std::size_t l = 0; l < kCornerLists.size(); ++l) {
        hr = InsertCornerPair(bodyMotion, kCornerLists[l], *values[2 * l], *values[2 * l + 1], 2 * rank - 1);
        if (FAILED(hr)) return hr;
    }
    return undo.Kept(hr);
}

HRESULT Ext::RemoveCorner(const int& iPosition)
{
    const KVRISpecObject_var bodyMotion = BodyMotion();
    if (!bodyMotion) return E_FAIL;
    const int rank = RemovableCornerRank(iPosition);
    if (rank < 1) return E_FAIL;
    Undo undo;
    SaveMotion(undo, bodyMotion);
    return undo.Kept(EraseCorner(bodyMotion, iPosition, rank));
}

int Ext::RemovableCornerRank(int position)
{
    int rank = 0, corners = 0;
    KVRRawCollint flags;
    if (FAILED(GetCornerRank(position, rank, flags, corners))) return 0;
    return flags[position] == 1 && rank <= corners ? rank : 0;
}

HRESULT Ext::EraseCorner(const KVRISpecObject_var& bodyMotion, int position, int rank)
{
    if (const HRESULT cleared = SetCornerDefEntry(position, 0, false); FAILED(cleared)) return cleared;
    HRESULT hr = E_FAIL;
    for (const char* name : kCornerLists) {
        const KVRISpecAttrAccess_var access(bodyMotion);
        const KVRISpecAttrKey_var key = access ? FindKey(access.get(), name) : nullptr;
        const KVRISpecAttrSet_var set(bodyMotion);
        if (!key || !set) return E_FAIL;
        if (hr = set->RemoveValueAt(key.get(), 2 * rank); FAILED(hr)) return hr;
        if (hr = set->RemoveValueAt(key.get(), 2 * rank - 1); FAILED(hr)) return hr;
    }
    return hr;
}

// --- automatic profile positioning, by name on the tool path ---

// No exception frame here: a platform error raised by the query reaches the caller.
HRESULT Ext::GetAutoProfilePosition(unsigned char& oAuto)
{
    oAuto = FALSE;
    const KVRISpecAttrAccess_var access(Feature(this));
    if (!access) return E_FAIL;
    const KVRISpecAttrKey_var key = FindKey(access.get(), kAutoProfilePosition);
    if (!key) return E_FAIL;
    oAuto = access->GetBoolean(key.get(), 0);
    return S_OK;
}

HRESULT Ext::SetAutoProfilePosition(const unsigned char& iAuto)
{
    const KVRISpecObject_var toolPath(Feature(this));
    const KVRISpecAttrAccess_var access(Feature(this));
    if (!toolPath || !access) return E_FAIL;
    const KVRISpecAttrKey_var key =
        KVRPylDynamicAttr::FindOrAdd(access.get(), toolPath, {kAutoProfilePosition, tk_boolean, 1});
    if (!key) return E_FAIL;
    return access->SetBoolean(key.get(), iAuto, 0);
}
