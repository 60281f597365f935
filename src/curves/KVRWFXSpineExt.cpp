#include "KVRWFXSpineExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSpineExt, KVRIWFXSpine, TypeOfClass_CodeExtension, KVRIWFXSpine::MetaObject(),
                        "WFXSpine")
KVRPYL_BOA_CREATOR(KVRIWFXSpine, KVRWFXSpineExt)

using namespace KVRPylAttr;
using Ext = KVRWFXSpineExt;

namespace {
const Key kSections = WFX_KEY(Spine, Sections);
const Key kGuides = WFX_KEY(Spine, Guides);
const Key kStartTangent = WFX_KEY(Spine, StartSectionTangent);
const Key kEndTangent = WFX_KEY(Spine, EndSectionTangent);
const Key kStartPoint = WFX_KEY(Spine, StartPoint);
const Key kOrientation = WFX_KEY(Spine, Orientation);

constexpr int kAppend = 1;
constexpr int kAfter = 2;
constexpr int kBefore = 3;
constexpr int kUnvaluedOrientation = 2;

// One list of the spine, reached once per call: the access, the attribute set and the list's key.
struct List {
    List(const KVRBaseUnknown* ext, const Key& key) : frame(ext), set(AttrSet(ext))
    {
        if (frame.access) k = key.Resolve(frame.access.get());
    }
    bool Usable() const { return frame.access && set && k; }
    // The stored position of the entry's first occurrence; 0 when it is not listed.
    int Locate(const KVRISpecObject_var& entry) const
    {
        return frame.access->LocateSpecObject(k, entry.get());
    }

    Frame frame;
    KVRISpecAttrSet_var set;
    KVRISpecAttrKey* k = nullptr;
};

// The insertion rule of both lists. A reference that is given must be listed.
HRESULT Add(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& entry, int mode,
            const KVRISpecObject_var& reference)
{
    const List list(ext, key);
    if (!list.Usable()) return E_FAIL;
    if (mode != kAppend && mode != kAfter && mode != kBefore) return E_FAIL;
    if (mode == kAppend || (mode == kAfter && !reference)) return list.set->SetSpecObject(list.k, entry, 0);
    if (!reference) {
        // Before the last entry; on an empty list there is none, and an insert at 0 would be refused
        // with the entry lost, so it is appended.
        const int count = list.frame.access->GetValueCount(list.k);
        if (count == 0) return list.set->SetSpecObject(list.k, entry, 0);
        return list.set->InsertValueBefore(list.k, entry, count);
    }
    const int position = list.Locate(reference);
    if (position == 0) return E_FAIL;
    return mode == kAfter ? list.set->InsertValueAfter(list.k, entry, position)
                          : list.set->InsertValueBefore(list.k, entry, position);
}

// The replacement rule of both lists: nothing to do for a null or unchanged entry.
HRESULT Replace(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& oldEntry,
                const KVRISpecObject_var& newEntry)
{
    if (!oldEntry || !newEntry || oldEntry == newEntry) return S_OK;
    const List list(ext, key);
    if (!list.Usable()) return E_FAIL;
    const int position = list.Locate(oldEntry);
    if (position == 0) return E_FAIL;
    const HRESULT hr = list.set->SetSpecObject(list.k, newEntry, position);
    return FAILED(hr) ? hr : S_OK;
}

// What removing a section needs to know, found in one pass: its stored position, its rank among
// the sections still there, and how many there are.
struct SectionPlace {
    int position = 0;
    int rank = 0;
    int count = 0;
};
SectionPlace Place(const List& list, const KVRISpecObject_var& section)
{
    SectionPlace place;
    const int entries = list.set->GetValueCount(list.k);
    for (int i = 1; i <= entries; ++i) {
        const KVRISpecObject_var entry = list.set->GetSpecObject(list.k, i);
        if (!entry) continue;
        ++place.count;
        if (place.position == 0 && entry == section) {
            place.position = i;
            place.rank = place.count;
        }
    }
    return place;
}

} // namespace

HRESULT Ext::AddSection(KVRISpecObject_var section, int mode, KVRISpecObject_var reference)
{
    return Add(this, kSections, section, mode, reference);
}

// Adjusts the tangents: the first section takes the start tangent with it, and when one section is
// left the end tangent becomes its tangent; the last section takes the end tangent with it. The
// section and its tangents go together: a tangent write the store refuses puts back the section and
// the tangents already written. A tangent that holds nothing has nothing to lose to a refused clear.
HRESULT Ext::RemoveSection(KVRISpecObject_var section)
{
    if (!section) return E_FAIL;
    const List sections(this, kSections);
    if (!sections.Usable()) return E_FAIL;
    KVRISpecAttrAccess* access = sections.frame.access.get();
    KVRISpecAttrKey* start = kStartTangent.Resolve(access);
    KVRISpecAttrKey* end = kEndTangent.Resolve(access);
    if (!start || !end) return E_FAIL;
    const SectionPlace place = Place(sections, section);
    if (place.position == 0) return E_FAIL;
    const auto clear = [&](KVRISpecAttrKey* k) {
        const bool valued = access->IsValuated(k) != FALSE;
        const HRESULT hr = sections.set->ClearValue(k);
        return valued ? hr : S_OK;
    };

    Undo undo;
    undo.Save(this, kSections, Held::Features);
    if (const HRESULT hr = sections.set->RemoveValueAt(sections.k, place.position); FAILED(hr)) return hr;
    if (place.rank == 1) {
        undo.Save(this, kStartTangent, Held::Feature);
        if (const HRESULT hr = clear(start); FAILED(hr)) return hr;
        const KVRISpecObject_var endTangent =
            place.count == 2 ? sections.set->GetSpecObject(end, 0) : KVRISpecObject_var();
        if (!endTangent) return undo.Kept(S_OK);
        if (const HRESULT hr = sections.set->SetSpecObject(start, endTangent, 0); FAILED(hr)) return hr;
        undo.Save(this, kEndTangent, Held::Feature);
        return undo.Kept(clear(end));
    }
    if (place.rank == place.count) return undo.Kept(clear(end));
    return undo.Kept(S_OK);
}

HRESULT Ext::ReplaceSection(KVRISpecObject_var oldSection, KVRISpecObject_var newSection)
{
    return Replace(this, kSections, oldSection, newSection);
}

HRESULT Ext::GetSections(KVRListValKVRISpecObject_var& oSections, KVRISpecObject_var& oStart,
                         KVRISpecObject_var& oEnd)
{
    oStart = nullptr;
    oEnd = nullptr;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    for (const Key& key : {kSections, kStartTangent, kEndTangent})
        if (!key.Resolve(access.get())) return E_FAIL;
    GetList(this, kSections, oSections);
    GetFeature(this, kStartTangent, oStart);
    GetFeature(this, kEndTangent, oEnd);
    return S_OK;
}

HRESULT Ext::AddGuide(KVRISpecObject_var guide, int mode, KVRISpecObject_var reference)
{
    return Add(this, kGuides, guide, mode, reference);
}

HRESULT Ext::ReplaceGuide(KVRISpecObject_var oldGuide, KVRISpecObject_var newGuide)
{
    return Replace(this, kGuides, oldGuide, newGuide);
}

HRESULT Ext::RemoveGuide(KVRISpecObject_var guide)
{
    if (!guide) return S_OK;
    const List guides(this, kGuides);
    if (!guides.Usable()) return E_FAIL;
    const int position = guides.Locate(guide);
    if (position == 0) return E_FAIL;
    return guides.set->RemoveValueAt(guides.k, position);
}

HRESULT Ext::GetGuides(KVRListValKVRISpecObject_var& o) { return GetList(this, kGuides, o); }
HRESULT Ext::SetStartPoint(KVRISpecObject_var i) { return SetFeature(this, kStartPoint, i, ClearsOnNull()); }
HRESULT Ext::GetStartPoint(KVRISpecObject_var& o) { return GetFeature(this, kStartPoint, o); }
HRESULT Ext::SetOrientation(int i) { return SetInteger(this, kOrientation, i); }
HRESULT Ext::GetOrientation(int& o)
{
    return GetInteger(this, kOrientation, o, DefaultsTo(kUnvaluedOrientation));
}
