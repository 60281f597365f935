/*
 * Reads and edits a stored list, and tells the feature's notifier when an edit touches position 1.
 * Each operation gets the list through Reach, then reports a plain outcome or hands over to Tell.
 * Removal and positional write must read the old first entry before they write, since afterwards
 * the store may hold another one there.
 */
#include "KVRPylFirstElement.h"

#include "KVRError.h"
#include "KVRPylNotifier.h"

namespace KVRPylFirstElement {
namespace {

HRESULT Outcome(const List& list, bool succeeded, int line)
{
    return KVRError::GetReturn(succeeded ? 1 : 0, nullptr, nullptr, list.source, line);
}
HRESULT Failure(const List& list, const Lines& lines) { return Outcome(list, false, lines.failure); }
HRESULT Success(const List& list, const Lines& lines) { return Outcome(list, true, lines.success); }

// The list reached with access, set and a resolved key, or nothing to edit.
KVRPylAttr::ListFrame Reach(const KVRBaseUnknown* ext, const List& list)
{
    KVRPylAttr::ListFrame frame = KVRPylAttr::ReachList(ext, list.key);
    // Clearing the whole frame lets one test of the frame in each caller cover an unresolved key
    // too.
    if (!frame.key) frame = {};
    return frame;
}

// The notifier's answer on a changed first entry; a feature that answers no notifier fails with
// the edit left done, as the notice could not be given.
HRESULT Tell(const KVRBaseUnknown* ext, const List& list, const Lines& lines, const KVRISpecObject_var& old,
             const KVRISpecObject_var& first)
{
    const KVRPylNotifier::Told told =
        KVRPylNotifier::Replace(ext, KVRBaseUnknown_var(old), KVRBaseUnknown_var(first));
    return told.sent ? told.result : Failure(list, lines);
}

} // namespace

HRESULT Read(const KVRBaseUnknown* ext, const List& list, KVRListValKVRISpecObject_var& out)
{
    // Comes before the list is reached, so a failed read also leaves the caller's list empty when
    // the flag is set.
    if (list.readEmptiesFirst) out.RemoveAll();
    const KVRPylAttr::ListFrame frame = Reach(ext, list);
    if (!frame) return Failure(list, list.read);
    const int count = frame.set->GetValueCount(frame.key);
    for (int i = 1; i <= count; ++i)
        out.Append(frame.set->GetSpecObject(frame.key, i));
    return Success(list, list.read);
}

HRESULT Add(const KVRBaseUnknown* ext, const List& list, const KVRISpecObject_var& element)
{
    const KVRPylAttr::ListFrame frame = Reach(ext, list);
    if (!frame || FAILED(frame.set->SetSpecObject(frame.key, element, 0))) return Failure(list, list.add);
    // Counted after the append: 1 means the list was empty before, so the new element is now
    // first. With 2 or more, the first entry is one that stood there already.
    if (frame.set->GetValueCount(frame.key) != 1) return Success(list, list.add);
    return Tell(ext, list, list.add, nullptr, element);
}

HRESULT Remove(const KVRBaseUnknown* ext, const List& list, int position)
{
    const KVRPylAttr::ListFrame frame = Reach(ext, list);
    if (!frame) return Failure(list, list.remove);
    const int count = frame.set->GetValueCount(frame.key);
    if (position < 1 || position > count) return Failure(list, list.remove);
    const KVRISpecObject_var old = frame.set->GetSpecObject(frame.key, 1);
    if (FAILED(frame.set->RemoveValueAt(frame.key, position))) return Failure(list, list.remove);
    if (position != 1) return Success(list, list.remove);
    // count predates the removal. With 3 entries the former second now stands at 1 and is read
    // back; with 1 the list is now empty and the notifier gets null.
    const KVRISpecObject_var first =
        count > 1 ? frame.set->GetSpecObject(frame.key, 1) : KVRISpecObject_var();
    return Tell(ext, list, list.remove, old, first);
}

HRESULT Set(const KVRBaseUnknown* ext, const List& list, int position, const KVRISpecObject_var& element)
{
    const KVRPylAttr::ListFrame frame = Reach(ext, list);
    if (!frame) return Failure(list, list.set);
    if (position < 1 || position > frame.set->GetValueCount(frame.key)) return Failure(list, list.set);
    const KVRISpecObject_var old = frame.set->GetSpecObject(frame.key, 1);
    if (FAILED(frame.set->SetSpecObject(frame.key, element, position))) return Failure(list, list.set);
    if (position != 1) return Success(list, list.set);
    // The new first entry is read back from the store rather than taken from element.
    return Tell(ext, list, list.set, old, frame.set->GetSpecObject(frame.key, 1));
}

} // namespace KVRPylFirstElement
