/*
 * Publishes a parameter on a publisher, first journalling its identity and name when edits are
 * being journalled.
 */
#include "KVRIParmPublisher.h"

#include "KVRLive.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIParmPublisher, KVRBaseUnknown)

HRESULT KVRKpvSharedServices::AppendElement(const KVRIParmPublisher_var& publisher,
                                            const KVRIKpvParm_var& element)
{
    if (!publisher || !element) return E_FAIL;
    // Recorded before Publish runs, so the entry stands even if publishing fails.
    if (kvr::JournalEdits())
        kvr::JournalRecord({"KVRKpvSharedServices::AppendElement",
                            KVRIdentity(element.get()),
                            false,
                            {element->GetName().ConvertToChar()}});
    return publisher->Publish(element);
}
