/*
 * Answers the group-result services from planted tables kept in one static object. The functions
 * at the end fill those tables, and each service consults its failure switch before it looks
 * anything up. Objects are matched by KVRIdentity rather than by handle, so different interfaces
 * of one object count as the same.
 */
#include "KVRSymbolicGroupResultServices.h"

#include "KVRLive.h"

#include <map>
#include <set>
#include <tuple>

namespace {

// One planted path, searched both ways: from the names to `reference`, and from either object back
// to the names.
struct PathEntry {
    KVRBaseUnknown_var element;
    std::vector<std::string> path;
    KVRISpecObject_var reference;
};

// Tables hold their objects, so no address is reused while they are planted.
struct Tables {
    std::vector<PathEntry> paths;
    std::map<int, bool> authorized;
    std::vector<std::tuple<KVRBaseUnknown_var, int, int, kvr::DefaultGeometryValidity>> validity;
    std::vector<std::pair<KVRBaseUnknown_var, KVRISpecObject_var>> masters;
    std::set<kvr::GroupResultService> failing;
};

// The function-local static is built on first use, so it is ready even for a caller that runs
// during static initialisation.
Tables& T()
{
    static Tables tables;
    return tables;
}

bool Fails(kvr::GroupResultService service) { return T().failing.count(service) != 0; }

// Null maps to nullptr, and two nulls would compare equal, so the path lookups drop a null id
// before matching.
const KVRBaseUnknown* Id(const KVRBaseUnknown_var& object)
{
    return object ? KVRIdentity(object.get()) : nullptr;
}

const PathEntry* FindByElementOrReference(const KVRBaseUnknown_var& object)
{
    const KVRBaseUnknown* id = Id(object);
    if (!id) return nullptr;
    // The first planted entry that matches wins, whether the object is its element or its
    // reference.
    for (const auto& entry : T().paths)
        if (Id(entry.element) == id || Id(KVRBaseUnknown_var(entry.reference)) == id) return &entry;
    return nullptr;
}

// An object that is no feature reads "null" in the journal, just as a null one does.
std::string NameOf(const KVRBaseUnknown_var& object)
{
    const KVRISpecObject_var feature(object);
    return feature ? feature->GetFeatureName().str() : std::string("null");
}

} // namespace

HRESULT KVRWFXSymbolicGroupResultServices::GetSymbolicPathName(const KVRBaseUnknown_var& element,
                                                               KVRListValKVRUnicodeString& oPath)
{
    if (Fails(kvr::GroupResultService::PathName)) return E_FAIL;
    const PathEntry* entry = FindByElementOrReference(element);
    if (!entry) return E_FAIL;
    // Names are appended, so whatever `oPath` already holds stays in front; the string overload
    // replaces its output instead.
    for (const auto& name : entry->path)
        oPath.Append(KVRUnicodeString(name.c_str()));
    return S_OK;
}

HRESULT KVRWFXSymbolicGroupResultServices::GetSymbolicPathName(const KVRBaseUnknown_var& element,
                                                               KVRUnicodeString& oPath)
{
    if (Fails(kvr::GroupResultService::PathName)) return E_FAIL;
    const PathEntry* entry = FindByElementOrReference(element);
    if (!entry) return E_FAIL;
    std::string joined;
    // The separator is left out while nothing has been joined yet: names "Body" and "Face" give
    // "Body/Face".
    for (const auto& name : entry->path)
        joined += (joined.empty() ? "" : "/") + name;
    oPath = KVRUnicodeString(joined.c_str());
    return S_OK;
}

HRESULT KVRWFXSymbolicGroupResultServices::GetSymbolicReference(const KVRBaseUnknown_var& group,
                                                                const KVRListValKVRUnicodeString& path,
                                                                KVRISpecObject_var& oReference)
{
    // Cleared first, so a failed call cannot leave the caller with an old reference.
    oReference = nullptr;
    // The group has to be non-null but does not narrow the search, which covers every planted
    // path.
    if (Fails(kvr::GroupResultService::Reference) || !group) return E_FAIL;
    std::vector<std::string> wanted;
    for (int i = 1; i <= path.Size(); ++i)
        wanted.push_back(path[i].str());
    // The whole path must agree in length, order and spelling. The first match ends the search,
    // and if its reference is null the call still fails.
    for (const auto& entry : T().paths)
        if (entry.path == wanted) {
            oReference = entry.reference;
            break;
        }
    return oReference ? S_OK : E_FAIL;
}

HRESULT KVRWFXSymbolicGroupResultServices::GetAllTargets(const KVRListValKVRISpecObject_var& references,
                                                         KVRListValKVRBaseUnknown_var& oTargets)
{
    if (Fails(kvr::GroupResultService::AllTargets)) return E_FAIL;
    for (int i = 1; i <= references.Size(); ++i) {
        const KVRBaseUnknown* id = Id(KVRBaseUnknown_var(references[i]));
        // A null or unplanted reference adds nothing and is no failure, so `oTargets` may come out
        // shorter: three references with one unknown give two targets, and positions no longer
        // correspond.
        for (const auto& entry : T().paths)
            if (id && Id(KVRBaseUnknown_var(entry.reference)) == id) {
                oTargets.Append(entry.element);
                break;
            }
    }
    return S_OK;
}

HRESULT KVRPylSymbolicGroupResultServices::AuthorizeDefaultGeometry(int buildMode, KVRBoolean& oAuthorized)
{
    kvr::JournalRecord({"KVRPylSymbolicGroupResultServices::AuthorizeDefaultGeometry",
                        nullptr,
                        false,
                        {std::to_string(buildMode)}});
    if (Fails(kvr::GroupResultService::Authorize)) return E_FAIL;
    const auto found = T().authorized.find(buildMode);
    // A build mode missing from the table counts as authorized; just a mode explicitly set to
    // false is refused.
    oAuthorized = found == T().authorized.end() || found->second ? TRUE : FALSE;
    return S_OK;
}

HRESULT KVRPylSymbolicGroupResultServices::IsValidDefaultGeometry(const KVRBaseUnknown_var& candidate,
                                                                  int dimension, int buildMode,
                                                                  KVRBoolean& oValid, int& oDimension,
                                                                  KVRBoolean& oHint, KVRBody*)
{
    // Journaled before the checks, so calls that end in E_FAIL leave a record as well.
    kvr::JournalRecord({"KVRPylSymbolicGroupResultServices::IsValidDefaultGeometry",
                        Id(candidate),
                        false,
                        {NameOf(candidate), std::to_string(dimension), std::to_string(buildMode)}});
    if (Fails(kvr::GroupResultService::Validity) || !candidate) return E_FAIL;
    // Without a planted answer the candidate is valid, in the dimension asked for, with no hint.
    kvr::DefaultGeometryValidity answer{true, dimension, false};
    // The loop runs to the end, so the latest answer planted for the same object, dimension and
    // build mode overrides earlier ones.
    for (const auto& [object, d, m, planted] : T().validity)
        if (Id(object) == Id(candidate) && d == dimension && m == buildMode) answer = planted;
    oValid = answer.valid ? TRUE : FALSE;
    oDimension = answer.dimension;
    oHint = answer.hint ? TRUE : FALSE;
    return S_OK;
}

HRESULT KVRPylSymbolicGroupResultServices::SameContainer(const KVRBaseUnknown_var& first,
                                                         const KVRBaseUnknown_var& second, KVRBoolean& oSame)
{
    oSame = FALSE;
    if (Fails(kvr::GroupResultService::SameContainer)) return E_FAIL;
    const KVRISpecObject_var a(first), b(second);
    if (!a || !b) return E_FAIL;
    const KVRBaseUnknown_var ca = KVRBaseUnknown_var::Adopt(a->GetFeatureContainer());
    const KVRBaseUnknown_var cb = KVRBaseUnknown_var::Adopt(b->GetFeatureContainer());
    // Requiring a non-null container keeps two features that have none from being reported as
    // sharing one.
    oSame = ca && ca.get() == cb.get() ? TRUE : FALSE;
    return S_OK;
}

HRESULT KVRPylSymbolicGroupResultServices::GetVisibleSelectingMasterFeatureFromSelectionObject(
    const KVRBaseUnknown_var& selection, KVRISpecObject_var& oMaster)
{
    oMaster = nullptr;
    if (Fails(kvr::GroupResultService::SelectingMaster)) return E_FAIL;
    // Here the last match wins, unlike the path lookups, so planting a selection again replaces
    // its master; planting a null master makes the call fail.
    for (const auto& [object, master] : T().masters)
        if (Id(object) == Id(selection)) oMaster = master;
    return oMaster ? S_OK : E_FAIL;
}

namespace kvr {

void PlantSymbolicPath(const KVRBaseUnknown_var& element, std::vector<std::string> path,
                       const KVRISpecObject_var& reference)
{
    T().paths.push_back({element, std::move(path), reference});
}

// Setting a mode again overwrites its earlier value.
void SetDefaultGeometryAuthorized(int buildMode, bool authorized) { T().authorized[buildMode] = authorized; }

void PlantDefaultGeometryValidity(const KVRBaseUnknown_var& candidate, int dimension, int buildMode,
                                  DefaultGeometryValidity answer)
{
    T().validity.emplace_back(candidate, dimension, buildMode, answer);
}

void PlantSelectingMaster(const KVRBaseUnknown_var& selection, const KVRISpecObject_var& master)
{
    T().masters.emplace_back(selection, master);
}

void FailGroupResultService(GroupResultService service, bool on)
{
    // Switches form a set, not a count: turning one on twice still takes a single call to turn it
    // off.
    if (on)
        T().failing.insert(service);
    else
        T().failing.erase(service);
}

// Assigning empty tables releases the held objects and also turns off the failure switches.
void ClearGroupResultTables() { T() = Tables(); }

} // namespace kvr
