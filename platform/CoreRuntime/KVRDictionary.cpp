/*
 * Records which creator serves an interface on a late type and runs it when a feature is asked for
 * that interface. Registrations go into rows; lookups go through an index from (late type,
 * interface) to a row slot. Changes to the rows or late types only set dirty, and the next reader
 * rebuilds the index before using it. Creators can build their object with ToCreateBOA, which
 * binds it to the feature.
 */
#include "KVRDictionary.h"

#include <dlfcn.h>

#include <map>
#include <utility>

namespace {
struct Dictionary {
    std::vector<kvr::DictionaryRow> rows;
    std::map<std::pair<std::string, IID>, std::size_t, std::less<>> index; // -> row slot
    bool dirty = true;
    int nextPosition = 1;
};

Dictionary& Dict()
{
    // Built on first use and never deleted, so registrations during static initialization find it
    // ready and calls during exit still can use it.
    static auto* dict = new Dictionary();
    return *dict;
}

// The first row to claim a (late type, interface) pair keeps it; later claimants are refused.
void Rebuild()
{
    Dictionary& d = Dict();
    d.index.clear();
    for (std::size_t i = 0; i < d.rows.size(); ++i) {
        auto& row = d.rows[i];
        row.refused = false;
        for (const auto& lt : row.classMeta->LateTypes()) {
            auto [it, inserted] = d.index.try_emplace({lt, row.interfaceMeta->GetClassId()}, i);
            // The mark covers the whole row, though the pairs it did win stay indexed: a class on
            // late types A and B that loses A still serves B.
            if (!inserted) row.refused = true;
        }
    }
    d.dirty = false;
}
} // namespace

namespace kvr {
void DictionaryLateTypesChanged() { Dict().dirty = true; }

const std::vector<DictionaryRow>& DictionaryRows()
{
    if (Dict().dirty) Rebuild();
    return Dict().rows;
}

HRESULT DictionaryCreate(KVRBaseUnknown* object, const std::vector<std::string>& chain, const IID& iid,
                         void** out)
{
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    Dictionary& d = Dict();
    if (d.dirty) Rebuild();
    for (const auto& lt : chain) {
        const auto it = d.index.find(std::pair<std::string, IID>{lt, iid});
        if (it == d.index.end()) continue;
        const DictionaryRow& row = d.rows[it->second];
        // A hidden row does not give way to a later claimant of the same pair; the search moves on
        // to the next late type.
        if (row.hidden) continue;
        if (row.condition && !row.condition(object)) continue;
        KVRBaseUnknown* created = row.creator(object, nullptr);
        // A creator that gives nothing ends the search; late types further up are not tried.
        if (!created) return E_FAIL;
        *out = created;
        return S_OK;
    }
    return E_NOINTERFACE;
}

int DictionaryDropRowsOf(const void* addressInModule)
{
    Dl_info target{};
    if (!dladdr(addressInModule, &target) || !target.dli_fbase) return 0;
    Dictionary& d = Dict();
    const auto before = d.rows.size();
    // Rows are matched by the load address of the object holding their creator, so this must run
    // while the module is still loaded.
    std::erase_if(d.rows, [&](const DictionaryRow& row) {
        Dl_info info{};
        return dladdr(reinterpret_cast<const void*>(row.creator), &info) &&
               info.dli_fbase == target.dli_fbase;
    });
    d.dirty = true;
    return static_cast<int>(before - d.rows.size());
}

void DictionaryHideRow(const char* lateType, const IID& iid, bool hidden)
{
    Dictionary& d = Dict();
    if (d.dirty) Rebuild();
    const auto it = d.index.find(std::pair<std::string, IID>{lateType ? lateType : "", iid});
    if (it != d.index.end()) d.rows[it->second].hidden = hidden;
}
} // namespace kvr

KVRFillDictionary::KVRFillDictionary(KVRMetaClass* classMeta, KVRMetaClass* interfaceMeta,
                                     KVRCreatorFn creator, KVRConditionFn condition, int flag)
{
    if (!classMeta || !interfaceMeta || !creator) return;
    Dictionary& d = Dict();
    d.rows.push_back({d.nextPosition++, classMeta, interfaceMeta, creator, condition, flag, false, false});
    d.dirty = true;
}

KVRBaseUnknown* ToCreateBOA(KVRBaseUnknown* object, KVRBaseUnknown*, KVRMetaClass*, const IID& iid,
                            KVRConstructorFn constructor)
{
    if (!constructor) return nullptr;
    KVRBaseUnknown* created = constructor();
    if (!created) return nullptr;
    created->SetImpl(object);
    void* out = nullptr;
    // The count goes from 1 to 2 here and back to 1 below. If the query fails, out stays null and
    // the release deletes the object, which also drops its reference to the feature.
    created->QueryInterface(iid, &out);
    created->Release(); // the interface reference, if any, now keeps it alive
    return static_cast<KVRBaseUnknown*>(out);
}
