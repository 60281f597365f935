// The extrapolation: its options, its formula and deviation, and the boundaries kept as elements
// with the older single-boundary layout still read and migrated.
#include "KVRWFXExtrapolExt.h"

#include "KVRPylFactoryUtilities.h"
#include "KVRPylMirroredExtent.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesServices.h"

#include <type_traits>
#include <unordered_set>

using namespace KVRPylAttr;
using Ext = KVRWFXExtrapolExt;
using PrivateExt = KVRWFXExtrapolPrivateExt;

// Both extensions attach to the same WFXExtrapol type: the first serves the boundaries, options
// and formula, the second reads and writes the deviation and its activity directly.
KVRPYL_DEFINE_EXTENSION(KVRWFXExtrapolExt, KVRIWFXExtrapol, TypeOfClass_CodeExtension,
                        KVRIWFXExtrapol::MetaObject(), "WFXExtrapol")
KVRPYL_BOA_CREATOR(KVRIWFXExtrapol, KVRWFXExtrapolExt)
KVRPYL_DEFINE_EXTENSION(KVRWFXExtrapolPrivateExt, KVRIWFXExtrapolPrivate, TypeOfClass_CodeExtension,
                        KVRIWFXExtrapolPrivate::MetaObject(), "WFXExtrapol")
KVRPYL_BOA_CREATOR(KVRIWFXExtrapolPrivate, KVRWFXExtrapolPrivateExt)

namespace {

const Key kSupport = WFX_KEY(Extrapol, Support);
const Key kElements = WFX_KEY(Extrapol, ExtrapolationElements);
const Key kTransitionType = WFX_KEY(Extrapol, TransitionType);
const Key kAssemble = WFX_KEY(Extrapol, Assemble);
const Key kSupportGeodesic = WFX_KEY(Extrapol, SupportGeodesic);
const Key kPropagationMode = WFX_KEY(Extrapol, PropagationMode);
const Key kInternalEdges = WFX_KEY(Extrapol, InternalEdges);
const Key kExtendEdges = WFX_KEY(Extrapol, ExtendEdges);
const Key kConstantLengthMode = WFX_KEY(Extrapol, ConstantLengthMode);
const Key kFormula = WFX_KEY(Extrapol, Formula);
const Key kExactBoundariesMode = WFX_KEY(Extrapol, ExactBoundariesMode);
const Key kDeviation = WFX_KEY(Extrapol, Deviation);
const Key kDeviationActivity = WFX_KEY(Extrapol, DeviationActivity);

// The older layout's attributes on the feature, and their twins on an element.
const Key kOlderBoundary = WFX_KEY(Extrapol, ToExtrapol);
const Key kOlderLimitType = WFX_KEY(Extrapol, LimitType);
const Key kOlderLength = WFX_KEY(Extrapol, Length);
const Key kOlderUntil = WFX_KEY(Extrapol, Until);
const Key kOlderContinuity = WFX_KEY(Extrapol, ContinuityType);
const Key kBoundary = WFX_KEY(ExtrapolExtrapolationElements, ToExtrapol);
const Key kLimitType = WFX_KEY(ExtrapolExtrapolationElements, LimitType);
const Key kLength = WFX_KEY(ExtrapolExtrapolationElements, Length);
const Key kUntil = WFX_KEY(ExtrapolExtrapolationElements, Until);
const Key kContinuity = WFX_KEY(ExtrapolExtrapolationElements, ContinuityType);

constexpr int kSurfaceDimension = 2;
// Stands for an integer attribute that holds nothing: the variable starts at -1 and is read with
// Keeps(), so it is still -1 when nothing was read. A stored -1 would look the same.
constexpr int kUnvalued = -1;
constexpr const char* kComponent = "Component";

// The boundaries a removal is given, by identity, each looked up once.
struct Listed {
    // A plain pointer that holds no reference, so it is good just as long as the caller's list
    // keeps the boundary alive.
    const KVRISpecObject* boundary;
    bool operator==(const Listed&) const = default;
};
struct ListedHash {
    std::size_t operator()(const Listed& l) const { return std::hash<const void*>{}(l.boundary); }
};

// True when the support's highest dimension is 2. SetBoundaryAt then also copies position 1's
// settings to the element it writes, and RemoveBoundariesAfterFirst removes the elements past the
// second.
bool OnSurface(const KVRBaseUnknown* ext)
{
    return KVRPylUtilitiesBody::GetHigherDimFromSpec(FeatureValue(ext, kSupport)) == kSurfaceDimension;
}

// The elements' list reached for editing; null members without access, key or attribute set.
struct ElementList {
    // The key is resolved through the access, hence the order. Code using this either tests the
    // list before touching set or key, or goes by Count(), which is 0 for an incomplete list.
    explicit ElementList(const KVRBaseUnknown* ext) : access(Access(ext))
    {
        if (!access) return;
        key = kElements.Resolve(access.get());
        set = AttrSet(ext);
    }
    explicit operator bool() const { return access && key && set; }
    int Count() const { return *this ? set->GetValueCount(key) : 0; }

    KVRISpecAttrAccess_var access;
    KVRISpecAttrKey* key = nullptr;
    KVRISpecAttrSet_var set;
};

} // namespace

// What differs between the attributes of a boundary. A feature value is written whatever is
// stored, an integer only on change; the unvalued reading is the getter's.
struct KVRWFXExtrapolExt::Slot {
    Key older;
    Key element;
    // What a getter leaves in its output when nothing is read: Clears() empties it, DefaultsTo(0)
    // gives 0 and Keeps() leaves the caller's value.
    Marks unread;
    // Makes MigrateFor run the migration even while one is in progress. Setters that the migration
    // itself calls need false here, or the nested run would clear MigrationInProgress before the
    // outer one is done.
    bool migratesAlways;
};

namespace {
using Slot = KVRWFXExtrapolExt::Slot;
const Slot kBoundarySlot{kOlderBoundary, kBoundary, Clears(), false};
const Slot kLimitTypeSlot{kOlderLimitType, kLimitType, DefaultsTo(0), false};
const Slot kLengthSlot{kOlderLength, kLength, Clears(), false};
// Has the same keys as kLengthSlot but serves the methods that work on the number inside the
// length rather than on the parameter itself.
const Slot kLengthValueSlot{kOlderLength, kLength, Keeps(), true};
const Slot kUntilSlot{kOlderUntil, kUntil, Keeps(), false};
const Slot kContinuitySlot{kOlderContinuity, kContinuity, DefaultsTo(0), false};
} // namespace

// --- the elements ---

bool Ext::HoldsOlderLayout() const { return static_cast<bool>(FeatureValue(this, kOlderBoundary)); }

// Positions start at 1; 0, a negative one or one past the list fails and leaves oElement null. The
// lookup goes to the element list alone and knows nothing of the older layout, which HolderAt
// deals with.
HRESULT Ext::GetExtrapolationElement(int position, KVRISpecObject_var& oElement) const
{
    oElement = nullptr;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = kElements.Resolve(access.get());
    if (position < 1 || position > access->GetValueCount(key)) return E_FAIL;
    oElement = KVRISpecObject_var::Adopt(access->GetSpecObject(key, position));
    return oElement ? S_OK : E_FAIL;
}

HRESULT Ext::CreateExtrapolationElement(KVRISpecObject_var& oElement)
{
    oElement = nullptr;
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
    if (!factory) return E_FAIL;
    KVRISpecObject_var made = factory->CreateExtrapolationElement();
    if (!made) return E_FAIL;
    const HRESULT hr = Append(this, kElements, made);
    // An element nobody holds would stay in the container for good.
    if (FAILED(hr)) {
        KVRPylUtilitiesServices::Remove(made);
        return hr;
    }
    // Set last, so the output stays null whenever the new element could not be added to the list.
    oElement = made;
    return hr;
}

// Reads the element's own attribute without going through HolderAt, so a length still kept on the
// feature is not found. Success depends on the read flag, not on the code ReadFeature fills in.
HRESULT Ext::GetElementLength(int position, KVRIKpvParm_var& oLength) const
{
    oLength = nullptr;
    KVRISpecObject_var element;
    if (const HRESULT hr = GetExtrapolationElement(position, element); FAILED(hr)) return hr;
    HRESULT hr = S_OK;
    bool read = false;
    oLength = KVRIKpvParm_var(ReadFeature(element.get(), kLength, hr, Keeps(), read));
    return read ? S_OK : E_FAIL;
}

// Decides where a position's attributes live: the feature itself, under the older keys, for
// position 1 while the older boundary is set, otherwise the element at that position. The Holder
// carries the element's reference beside the bare pointer, so the pointer stays good while the
// Holder lives. A null object means the lookup failed, and lookup then has the code to return.
Ext::Holder Ext::HolderAt(int position) const
{
    Holder holder;
    if (position == 1 && HoldsOlderLayout()) {
        holder.object = this;
        holder.older = true;
        return holder;
    }
    holder.lookup = GetExtrapolationElement(position, holder.element);
    holder.object = holder.element.get();
    return holder;
}

// Finds the element to write, or makes one. With 2 boundaries, positions 1 and 2 return the
// existing elements, 0 and 3 create a new one, and 4 or -1 fails.
HRESULT Ext::SelectElement(int position, KVRISpecObject_var& oElement, Undo& undo)
{
    oElement = nullptr;
    int count = 0;
    GetBoundaryCount(count);
    if (position == 0 || position == count + 1) {
        // The list is recorded before the append and the new element after it, so a later failure
        // in the same call can take both back.
        undo.Save(this, kElements, Held::Features);
        const HRESULT hr = CreateExtrapolationElement(oElement);
        undo.Made(oElement);
        return oElement ? hr : E_FAIL;
    }
    if (position >= 1 && position <= count) return GetExtrapolationElement(position, oElement);
    return E_FAIL;
}

// Runs before an element is selected. The migration stores its values through setters that come
// back here, and the flag stops them from entering it again.
void Ext::MigrateFor(const Slot& slot)
{
    if (slot.migratesAlways || !MigrationInProgress) MigrateToExtrapolationElements();
}

// The reading rule: position 1 of the older layout is the feature's own attribute, any other
// position its element's; what is not valued is not read.
HRESULT Ext::ReadAt(int position, const Slot& slot, int& out) const
{
    // The default goes in first and the read below uses Keeps(), so an unset limit type or
    // continuity gives the caller 0 along with a failure code.
    detail::WriteDefault(slot.unread, out, 0);
    const Holder holder = HolderAt(position);
    if (!holder.object) return holder.lookup;
    return GetInteger(holder.object, holder.older ? slot.older : slot.element, out,
                      Keeps() | EFailUnlessRead());
}

HRESULT Ext::ReadAt(int position, const Slot& slot, KVRISpecObject_var& out) const
{
    // Of the slots read in this form, kUntilSlot is the one that keeps: GetUntilAt leaves the
    // caller's object in place when nothing is read, so a caller that wants null must start from
    // null.
    if (slot.unread.dflt != Marks::Default::Keeps) out = nullptr;
    const Holder holder = HolderAt(position);
    if (!holder.object) return holder.lookup;
    HRESULT hr = S_OK;
    bool read = false;
    KVRISpecObject_var value =
        ReadFeature(holder.object, holder.older ? slot.older : slot.element, hr, {}, read);
    if (!read) return E_FAIL;
    out = value;
    return S_OK;
}

HRESULT Ext::WriteAt(int position, const Slot& slot, int value)
{
    // Must come before the selection. A feature holding just the older boundary counts 1 boundary
    // but 0 elements, so position 1 would be looked up in an empty list and fail; after the
    // migration it finds the new element.
    MigrateFor(slot);
    Undo undo;
    KVRISpecObject_var element;
    if (FAILED(SelectElement(position, element, undo))) return E_FAIL;
    // The undo is given the result of the write, so an element made for a value that is then
    // refused does not stay in the list.
    return undo.Kept(SetInteger(element.get(), slot.element, value));
}

HRESULT Ext::WriteAt(int position, const Slot& slot, const KVRISpecObject_var& value)
{
    MigrateFor(slot);
    Undo undo;
    KVRISpecObject_var element;
    if (FAILED(SelectElement(position, element, undo))) return E_FAIL;
    return undo.Kept(SetFeature(element.get(), slot.element, value));
}

// The single form: the indexed twin at position 1, and when that fails, the feature's older
// attribute of the same name.
template <class V> HRESULT Ext::WriteSingle(const Slot& slot, const V& value)
{
    // Resolved at compile time, so each V instantiates the branch that fits it. A length parameter
    // takes the second one, converted to a KVRISpecObject_var.
    if constexpr (std::is_same_v<V, int>) {
        if (const HRESULT hr = WriteAt(1, slot, value); SUCCEEDED(hr)) return hr;
        return SetInteger(this, slot.older, value);
    } else {
        if (const HRESULT hr = WriteAt(1, slot, KVRISpecObject_var(value)); SUCCEEDED(hr)) return hr;
        return SetFeature(this, slot.older, KVRISpecObject_var(value));
    }
}

// Moves the older single boundary and its settings into a first element. It answers S_OK on every
// path, also when there is nothing to move or no element could be made, so callers go on without
// checking it; in both of those cases the older attributes stay as they were.
HRESULT Ext::MigrateToExtrapolationElements()
{
    MigrationInProgress = 1;
    // Clears the flag on every way out, early returns included; left at 1, it would make later
    // setters skip the migration.
    struct Done {
        unsigned char& flag;
        ~Done() { flag = 0; }
    } done{MigrationInProgress};

    KVRISpecObject_var first;
    GetExtrapolationElement(1, first);
    // The older values are all read before the element is made and before any of them is unset,
    // because unsetting the older boundary makes position 1 resolve to the element instead of the
    // feature.
    const KVRISpecObject_var boundary = FeatureValue(this, kOlderBoundary);
    int limitType = kUnvalued, continuity = kUnvalued;
    GetInteger(this, kOlderLimitType, limitType, Keeps());
    const KVRISpecObject_var length = FeatureValue(this, kOlderLength);
    const KVRISpecObject_var until = FeatureValue(this, kOlderUntil);
    GetInteger(this, kOlderContinuity, continuity, Keeps());
    // An existing first element means there is nothing left to do. The older limit type and
    // continuity are not unset after a move, so it is this element, not their absence, that stops
    // a second one.
    if (first || (!boundary && !length && !until && limitType == kUnvalued && continuity == kUnvalued))
        return S_OK;

    KVRISpecObject_var element;
    if (FAILED(CreateExtrapolationElement(element))) return S_OK;
    // While the older boundary is set, HolderAt sends position 1 to the feature, so on a surface
    // SetBoundaryAt picks up the older limit, length, up-to element and continuity. The attribute
    // is unset once the element has the boundary; if that write fails, the boundary stays readable
    // where it was.
    if (boundary && SUCCEEDED(SetBoundaryAt(1, boundary))) {
        if (const KVRISpecAttrAccess_var access = Access(this))
            access->UnsetValue(kOlderBoundary.Resolve(access.get()));
    }
    if (limitType != kUnvalued) SetLimitTypeAt(1, limitType);
    if (length) {
        // The feature lets go of the length after the element has accepted it, so a refused write
        // does not lose the parameter.
        if (SUCCEEDED(SetLengthAt(1, KVRIKpvParm_var(length)))) SetFeature(this, kOlderLength, nullptr);
        length->AddComponent(kComponent, element.get(), kComponent);
    }
    // Comes after the limit type on purpose: SetLimitTypeAt with 0 clears the element's up-to
    // element, which would wipe a value written earlier.
    if (until && SUCCEEDED(SetUntilAt(1, until))) SetFeature(this, kOlderUntil, nullptr);
    if (continuity != kUnvalued) SetContinuityTypeAt(1, continuity);
    return S_OK;
}

// On a surface the elements share position 1's length parameter, so before the first element goes,
// the parameter is attached to the second. Positions other than 1 need nothing and succeed;
// position 1 without a second element fails, which tells RemoveBoundaries to keep the element.
HRESULT Ext::HandOverFirstLength(int position, const KVRISpecObject_var& element)
{
    if (position != 1) return S_OK;
    const KVRISpecObject_var length = element ? FeatureValue(element.get(), kLength) : KVRISpecObject_var();
    KVRISpecObject_var second;
    if (FAILED(GetExtrapolationElement(2, second))) return E_FAIL;
    if (length) length->AddComponent(kComponent, second.get(), kComponent);
    return S_OK;
}

// --- boundaries by position ---

HRESULT Ext::GetBoundaryCount(int& o)
{
    o = 0;
    const ElementList list(this);
    if (!list) return E_FAIL;
    // The older boundary counts as one more position, so a feature that has not been migrated and
    // has no elements reports 1.
    o = list.Count() + (HoldsOlderLayout() ? 1 : 0);
    return S_OK;
}

HRESULT Ext::GetBoundaryAt(int p, KVRISpecObject_var& o) { return ReadAt(p, kBoundarySlot, o); }
HRESULT Ext::GetBoundary(KVRISpecObject_var& o) { return GetBoundaryAt(1, o); }

// Positions without a boundary are skipped, so an index in the result need not match a position:
// three positions with an empty second give a list of two. The code returned is that of the last
// position read, or of the count when there are none.
HRESULT Ext::GetBoundaries(KVRListValKVRISpecObject_var& o)
{
    o.RemoveAll();
    int count = 0;
    HRESULT hr = GetBoundaryCount(count);
    for (int i = 1; i <= count; ++i) {
        KVRISpecObject_var boundary;
        hr = GetBoundaryAt(i, boundary);
        if (boundary) o.Append(boundary);
    }
    return hr;
}

// An append first fills an empty first or second boundary. On a surface the element takes
// position 1's limit, length (the very parameter), up-to element and continuity.
HRESULT Ext::SetBoundaryAt(int p, const KVRISpecObject_var& i)
{
    if (!MigrationInProgress) MigrateToExtrapolationElements();
    int count = 0;
    GetBoundaryCount(count);
    // With 2 boundaries, 0 and 3 both mean append. Positions 1 and 2 stay out of this block, so
    // the calls below, made with 1 or 2, cannot come back into it. With one filled boundary, an
    // append becomes SetBoundaryAt(2, i), which creates the second element.
    if (p == 0 || (p > 2 && p == count + 1)) {
        KVRISpecObject_var boundary;
        if (GetBoundaryAt(1, boundary); !boundary) return SetBoundaryAt(1, i);
        if (GetBoundaryAt(2, boundary); !boundary) return SetBoundaryAt(2, i);
    }
    Undo undo;
    KVRISpecObject_var element;
    if (FAILED(SelectElement(p, element, undo))) return E_FAIL;
    undo.Save(element.get(), kBoundary, Held::Feature);
    // Off a surface the boundary is all that is written, and a refused write ends the call in
    // either case.
    if (const HRESULT hr = SetFeature(element.get(), kBoundary, i); FAILED(hr) || !OnSurface(this))
        return undo.Kept(hr);

    // Statuses are ignored because the starting values serve as defaults: an unset limit type or
    // continuity is copied as 0. until has to start null, since its getter leaves the output alone
    // when nothing is read.
    int limitType = 0, continuity = 0;
    KVRIKpvParm_var length;
    KVRISpecObject_var until;
    GetLimitTypeAt(1, limitType);
    GetLengthAt(1, length);
    GetUntilAt(1, until);
    GetContinuityTypeAt(1, continuity);
    // Recorded before the first write, so that a refusal at any of the four puts back the ones
    // already done; leaving without Keep() is what triggers it.
    undo.Save(element.get(), kLimitType, Held::Integer);
    undo.Save(element.get(), kLength, Held::Feature);
    undo.Save(element.get(), kUntil, Held::Feature);
    undo.Save(element.get(), kContinuity, Held::Integer);
    const KVRBaseUnknown* target = element.get();
    if (FAILED(SetInteger(target, kLimitType, limitType)) || FAILED(SetFeature(target, kLength, length)) ||
        FAILED(SetFeature(target, kUntil, until)) || FAILED(SetInteger(target, kContinuity, continuity)))
        return E_FAIL;
    undo.Keep();
    return S_OK;
}

// Falls back to the older attribute on the feature when no element could take the boundary; from
// then on HolderAt reads position 1 from the feature.
HRESULT Ext::SetBoundary(KVRISpecObject_var i)
{
    if (const HRESULT hr = SetBoundaryAt(1, i); SUCCEEDED(hr)) return hr;
    return SetFeature(this, kOlderBoundary, i);
}

HRESULT Ext::GetLimitTypeAt(int p, int& o) { return ReadAt(p, kLimitTypeSlot, o); }
HRESULT Ext::GetLimitType(int& o) { return GetLimitTypeAt(1, o); }

namespace {
// A length applies to a length limit (0) only.
void SwitchLength(const KVRIKpvParm_var& length, int limitType, Undo& undo)
{
    if (!length) return;
    // Saved before the switch, so a limit type refused later in the same call also gives the
    // length its former activity back.
    undo.SaveParameter(length);
    length->SetEnabled(limitType == 0 ? KVRKpv::True : KVRKpv::False);
}
} // namespace

// A length limit needs no up-to element; any other limit keeps it. The length parameter follows
// the limit, and a failed call leaves it as it was.
HRESULT Ext::SetLimitTypeAt(int p, int i)
{
    if (!MigrationInProgress) MigrateToExtrapolationElements();
    Undo undo;
    KVRISpecObject_var element;
    // The result is held, not tested at once: the length is read and switched first, and the undo
    // reverts that if the selection had failed. A position of 0 finds no length, as nothing is
    // stored under it.
    const HRESULT selected = SelectElement(p, element, undo);
    KVRIKpvParm_var length;
    GetLengthAt(p, length);
    SwitchLength(length, i, undo);
    if (FAILED(selected)) return E_FAIL;
    if (i == 0) {
        // Recorded before it is cleared, so a limit type refused below brings the up-to element
        // back.
        undo.Save(element.get(), kUntil, Held::Feature);
        if (const HRESULT hr = SetFeature(element.get(), kUntil, nullptr); FAILED(hr)) return hr;
    }
    if (const HRESULT hr = SetInteger(element.get(), kLimitType, i); FAILED(hr)) return hr;
    undo.Keep();
    return selected;
}

// When position 1 cannot be written, the same steps are repeated on the feature's older
// attributes: switch the length, clear the up-to element for limit 0, then store the limit type.
HRESULT Ext::SetLimitType(int i)
{
    if (const HRESULT hr = SetLimitTypeAt(1, i); SUCCEEDED(hr)) return hr;
    Undo undo;
    KVRIKpvParm_var length;
    GetLength(length);
    SwitchLength(length, i, undo);
    if (i == 0) {
        undo.Save(this, kOlderUntil, Held::Feature);
        if (const HRESULT hr = SetFeature(this, kOlderUntil, nullptr); FAILED(hr)) return hr;
    }
    return undo.Kept(SetInteger(this, kOlderLimitType, i));
}

HRESULT Ext::GetUntilAt(int p, KVRISpecObject_var& o) { return ReadAt(p, kUntilSlot, o); }
HRESULT Ext::GetUntil(KVRISpecObject_var& o) { return GetUntilAt(1, o); }
HRESULT Ext::SetUntilAt(int p, const KVRISpecObject_var& i) { return WriteAt(p, kUntilSlot, i); }
HRESULT Ext::SetUntil(KVRISpecObject_var i) { return WriteSingle(kUntilSlot, i); }

// Read as a feature and then converted, because ReadAt has forms for integers and features but
// none for parameters.
HRESULT Ext::GetLengthAt(int p, KVRIKpvParm_var& o)
{
    o = nullptr;
    KVRISpecObject_var length;
    const HRESULT hr = ReadAt(p, kLengthSlot, length);
    o = KVRIKpvParm_var(length);
    return hr;
}
HRESULT Ext::GetLength(KVRIKpvParm_var& o) { return GetLengthAt(1, o); }

// The value of the length held, read through the attribute set; the older layout needs only the
// set, an element a valued length.
HRESULT Ext::GetLengthValueAt(int p, double& o)
{
    // o is written on success alone; on any failure below the caller's number is left as it was.
    const Holder holder = HolderAt(p);
    if (!holder.object) return holder.lookup;
    const KVRISpecAttrAccess_var access = Access(holder.object);
    if (!access) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(holder.object);
    if (!set) return E_FAIL;
    KVRISpecAttrKey* key =
        (holder.older ? kLengthValueSlot.older : kLengthValueSlot.element).Resolve(access.get());
    if (!holder.older && !access->IsValuated(key)) return E_FAIL;
    o = set->GetRealValue(key, 0);
    return S_OK;
}
HRESULT Ext::GetLengthValue(double& o) { return GetLengthValueAt(1, o); }

HRESULT Ext::SetLengthAt(int p, const KVRIKpvParm_var& i)
{
    return WriteAt(p, kLengthSlot, KVRISpecObject_var(i));
}
HRESULT Ext::SetLength(KVRIKpvParm_var i) { return WriteSingle(kLengthSlot, i); }

// Follows the steps of WriteAt, but stores a number through StoreValue as a length, which neither
// form of WriteAt does.
HRESULT Ext::SetLengthValueAt(int p, double i)
{
    MigrateFor(kLengthValueSlot);
    Undo undo;
    KVRISpecObject_var element;
    if (FAILED(SelectElement(p, element, undo))) return E_FAIL;
    return undo.Kept(StoreValue(element.get(), kLengthValueSlot.element, i, StoredMagnitude::Length));
}

HRESULT Ext::SetLengthValue(double i)
{
    if (const HRESULT hr = SetLengthValueAt(1, i); SUCCEEDED(hr)) return hr;
    return StoreValue(this, kLengthValueSlot.older, i, StoredMagnitude::Length);
}

HRESULT Ext::GetContinuityTypeAt(int p, int& o) { return ReadAt(p, kContinuitySlot, o); }
HRESULT Ext::GetContinuityType(int& o) { return GetContinuityTypeAt(1, o); }
HRESULT Ext::SetContinuityTypeAt(int p, int i) { return WriteAt(p, kContinuitySlot, i); }
HRESULT Ext::SetContinuityType(int i) { return WriteSingle(kContinuitySlot, i); }

// --- removal of boundaries ---

// The last element is never removed: its boundary is cleared.
HRESULT Ext::RemoveBoundaryAt(const int& p)
{
    // Brings an older boundary into the element list first, so that the positions given and the
    // positions in the list agree.
    MigrateToExtrapolationElements();
    const ElementList list(this);
    const int count = list.Count();
    if (count == 1 && p == 1) return SetBoundaryAt(1, nullptr);
    // 0 is accepted and means all elements, as the last line shows. An incomplete list counts 0,
    // so 0 is the one position that gets past this test to the list check below.
    if (p < 0 || p > count) return E_FAIL;
    KVRISpecObject_var element;
    GetExtrapolationElement(p, element);
    // The result can be ignored: the hand-over fails just for position 1 without a second element,
    // and a list of one has already returned above.
    HandOverFirstLength(p, element);
    if (!list) return E_FAIL;
    return p != 0 ? list.set->RemoveValueAt(list.key, p) : list.set->RemoveAllValues(list.key);
}

// From the last element to the first, so a boundary listed once and held by several elements goes
// at its highest position; the given boundaries are looked up, not scanned per element.
HRESULT Ext::RemoveBoundaries(const KVRListValKVRISpecObject_var& i)
{
    MigrateToExtrapolationElements();
    std::unordered_set<Listed, ListedHash> pending;
    for (int k = 1; k <= i.Size(); ++k)
        if (const KVRISpecObject_var& listed = i[k]) pending.insert({listed.get()});
    // Counts the caller's entries as given, nulls and repeats included, while pending holds
    // distinct boundaries. With a null or a repeat it does not reach 0, so the loop runs down to
    // position 1 and the answer is that of the last step.
    int remaining = i.Size();

    const ElementList list(this);
    HRESULT step = list ? S_OK : E_FAIL;
    int count = list.Count();
    // A second element with an empty boundary, as RemoveBoundariesAfterFirst leaves it, is treated
    // as absent. The first is then the last real boundary, and it is cleared rather than removed.
    if (count == 2) {
        KVRISpecObject_var second;
        if (GetBoundaryAt(2, second); !second) count = 1;
    }
    if (count == 1) {
        KVRISpecObject_var first;
        const HRESULT got = GetBoundaryAt(1, first);
        if (first && pending.contains({first.get()})) return SetBoundaryAt(1, nullptr);
        return got;
    }
    // Going down also keeps the positions still to be visited from shifting after a removal. With
    // A, B, A in the list and A given once, position 3 is removed, remaining reaches 0 and the
    // call ends with the first A in place.
    for (int position = count; position >= 1; --position) {
        KVRISpecObject_var element;
        GetExtrapolationElement(position, element);
        const KVRISpecObject_var boundary =
            element ? FeatureValue(element.get(), kBoundary) : KVRISpecObject_var();
        step = element && boundary ? S_OK : E_FAIL;
        if (boundary && pending.erase({boundary.get()})) {
            --remaining;
            // The hand-over fails at position 1 when no second element is left. If three elements
            // are all listed, 3 and 2 are removed, then the first has its boundary cleared and
            // stays.
            step = FAILED(HandOverFirstLength(position, element))
                       ? SetBoundaryAt(1, nullptr)
                       : list.set->RemoveValueAt(list.key, position);
            // A refused removal ends the call: what is left of the list is as the caller finds it.
            if (FAILED(step)) return step;
        }
        if (remaining == 0) return S_OK;
    }
    return step;
}

// Leaves the second element in place with an empty boundary instead of removing it.
HRESULT Ext::RemoveBoundariesAfterFirst()
{
    MigrateToExtrapolationElements();
    if (!OnSurface(this)) return SetBoundaryAt(2, nullptr);
    const ElementList list(this);
    // Highest position first, so removals do not shift the ones still to go: of 4 elements, 4 goes
    // and then 3. An incomplete list counts 0, so its null set is not touched.
    for (int position = list.Count(); position >= 3; --position)
        if (const HRESULT hr = list.set->RemoveValueAt(list.key, position); FAILED(hr)) return hr;
    return SetBoundaryAt(2, nullptr);
}

// --- the element, its options ---

// An edit of the feature's own options moves an older layout over first.
template <class Edit> HRESULT Ext::Migrated(Edit edit)
{
    MigrateToExtrapolationElements();
    return edit();
}

HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o); }
HRESULT Ext::SetSupport(KVRISpecObject_var i)
{
    return Migrated([&] { return SetFeature(this, kSupport, i); });
}

HRESULT Ext::GetTransitionType(int& o) { return GetInteger(this, kTransitionType, o); }
HRESULT Ext::SetTransitionType(int i)
{
    return Migrated([&] { return SetInteger(this, kTransitionType, i); });
}

// An assemble flag that was not stored reads as TRUE.
HRESULT Ext::GetAssemble(KVRBoolean& o) { return GetBoolean(this, kAssemble, o, DefaultsTo(TRUE)); }
HRESULT Ext::SetAssemble(KVRBoolean i)
{
    return Migrated([&] { return SetBoolean(this, kAssemble, i); });
}

HRESULT Ext::GetSupportGeodesic(KVRISpecObject_var& o) { return GetFeature(this, kSupportGeodesic, o); }
HRESULT Ext::SetSupportGeodesic(KVRISpecObject_var i)
{
    return Migrated([&] { return SetFeature(this, kSupportGeodesic, i); });
}

// A propagation mode that was not stored reads as 1, unlike the limit type and continuity, which
// read as 0.
HRESULT Ext::GetPropagationMode(int& o) { return GetInteger(this, kPropagationMode, o, DefaultsTo(1)); }
HRESULT Ext::SetPropagationMode(int i)
{
    return Migrated([&] { return SetInteger(this, kPropagationMode, i); });
}

HRESULT Ext::GetInternalEdges(KVRListValKVRISpecObject_var& io) { return GetList(this, kInternalEdges, io); }

// Adds the edge if the list lacks it and removes it if present, so two calls with the same edge
// leave it as it was, in or out.
HRESULT Ext::ToggleInternalEdge(const KVRISpecObject_var& i)
{
    MigrateToExtrapolationElements();
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(this);
    if (!set) return E_FAIL;
    KVRISpecAttrKey* key = kInternalEdges.Resolve(access.get());
    const int position = set->LocateValue(key, i);
    return position > 0 ? set->RemoveValueAt(key, position) : set->SetSpecObject(key, i, 0);
}

HRESULT Ext::RemoveInternalEdge(KVRISpecObject_var i)
{
    MigrateToExtrapolationElements();
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(this);
    if (!set) return E_FAIL;
    return set->RemoveValue(kInternalEdges.Resolve(access.get()), i);
}

HRESULT Ext::RemoveInternalEdges()
{
    return Migrated([&] { return RemoveAll(this, kInternalEdges, NullKeyFails()); });
}

HRESULT Ext::GetExtendEdges(KVRBoolean& o) { return GetBoolean(this, kExtendEdges, o); }
HRESULT Ext::SetExtendEdges(KVRBoolean i)
{
    return Migrated([&] { return SetBoolean(this, kExtendEdges, i); });
}

HRESULT Ext::GetConstantLengthMode(KVRBoolean& o) { return GetBoolean(this, kConstantLengthMode, o); }
HRESULT Ext::SetConstantLengthMode(KVRBoolean i)
{
    return Migrated([&] { return SetBoolean(this, kConstantLengthMode, i); });
}

// The formula has no flag of its own: the answer is whether the relation stored under kFormula is
// activated. active starts false and the helper's status is ignored, so a feature without a
// relation gives FALSE and S_OK.
HRESULT Ext::GetFormula(KVRBoolean& o)
{
    bool active = false;
    IsRelationActivated(FeatureValue(this, kFormula), active);
    o = active ? TRUE : FALSE;
    return S_OK;
}

// The second length follows the first through the stored relation while that relation drives it;
// a relation that no longer does is left off and detached, and a new one takes its place. A
// relation that cannot be made leaves the formula as it was.
HRESULT Ext::SetFormula(KVRBoolean i)
{
    // Unlike the option setters above, this starts without a migration; GetLengthAt finds the
    // lengths in either layout.
    const KVRPylMirroredExtent::Formula formula(this, kFormula);
    KVRIKpvParm_var second;
    GetLengthAt(2, second);
    bool needNew = false;
    // The helper settles what becomes of the stored relation and reports through needNew whether
    // another has to be made; if not, the call is done and the first length is not read.
    UpdateMirroredExtentRelation(i, formula.Stored(), second, formula.Owner(), needNew);
    if (!needNew) return S_OK;
    KVRIKpvParm_var first;
    GetLengthAt(1, first);
    return formula.CreateAndStore(KVRPylMirroredExtent::kMirroredExtentName, first, second);
}

// Unset, or without access to the attributes, the mode reads as 1. A stored 0 or 1 is returned as
// it is; any other stored value leaves o unchanged, still with S_OK, so a caller should give o a
// value beforehand.
HRESULT Ext::GetExactBoundariesMode(int& o)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) {
        o = 1;
        return S_OK;
    }
    int stored = kUnvalued;
    GetInteger(this, kExactBoundariesMode, stored, Keeps());
    if (stored == 0)
        o = 0;
    else if (stored == 1 || stored == kUnvalued)
        o = 1;
    return S_OK;
}
HRESULT Ext::SetExactBoundariesMode(int i) { return SetInteger(this, kExactBoundariesMode, i); }

// --- the private interface: the deviation ---

HRESULT PrivateExt::GetDeviation(KVRIKpvParm_var& o) { return GetParameter(this, kDeviation, o); }
HRESULT PrivateExt::SetDeviation(const KVRIKpvParm_var& i) { return SetParameter(this, kDeviation, i); }
HRESULT PrivateExt::GetDeviationActivity(KVRBoolean& o)
{
    // With Keeps(), an activity that was not stored leaves the caller's value in o, so it has to
    // be set before the call.
    return GetBoolean(this, kDeviationActivity, o, Keeps());
}
HRESULT PrivateExt::SetDeviationActivity(const KVRBoolean& i)
{
    return SetBoolean(this, kDeviationActivity, i);
}
