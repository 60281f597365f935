/*
 * Turns the calls on a journal entry into records of the kit's own journal, and keeps the
 * process-wide flag that says whether the update journal is active. The recording methods do not
 * look at that flag: a caller that skips TstIsJournalActif gets its records written even while the
 * journal is off.
 */
#include "KVRWfxJournaling.h"

#include "KVRLive.h"

#include <string>

namespace {
bool g_active = false;

std::string NameOf(const KVRISpecObject_var& feature)
{
    // A missing feature still fills its argument, with the text "null".
    return feature ? feature->GetFeatureName().str() : std::string("null");
}
} // namespace

KVRWfxJournaling::~KVRWfxJournaling() = default;

int KVRWfxJournaling::TstIsJournalActif() { return g_active ? 1 : 0; }

void KVRWfxJournaling::ForceOpenLog()
{
    kvr::JournalRecord({"KVRWfxJournaling::ForceOpenLog", nullptr, false, {}});
}

void KVRWfxJournaling::RemiseAJourEtatLog()
{
    kvr::JournalRecord({"KVRWfxJournaling::RemiseAJourEtatLog", nullptr, false, {}});
}

HRESULT KVRWfxExtractJournaling::CreationExtract(const KVRISpecObject_var& iCreated,
                                                 const KVRISpecObject_var& iOther)
{
    // The created feature is recorded by identity, the other one by name only.
    kvr::JournalRecord(
        {"KVRWfxExtractJournaling::CreationExtract", KVRIdentity(iCreated.get()), false, {NameOf(iOther)}});
    return S_OK;
}

HRESULT KVRWfxBoundaryJournaling::CreationBoundary(const KVRISpecObject_var& iCreated,
                                                   const KVRISpecObject_var& iOther)
{
    kvr::JournalRecord(
        {"KVRWfxBoundaryJournaling::CreationBoundary", KVRIdentity(iCreated.get()), false, {NameOf(iOther)}});
    return S_OK;
}

namespace kvr {
void SetUpdateJournalActive(bool on) { g_active = on; }
} // namespace kvr
