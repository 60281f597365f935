/*
 * Holds the process-wide table of late types and the ids of attribute names. The table is filled
 * from the catalog on first use and extended by DeclareLateType; both go through Add, which drops
 * the cached chains and bumps the generation. FindAttr walks a late type's chain from the nearest
 * type outward, AllAttrs from the root inward. Pointers and references to declarations and chains
 * point into the table or its cache, so a later declaration can invalidate them.
 */
#include "KVRSchema.h"

#include "KVRDictionary.h"

#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>

namespace kvr::schema {
namespace {

struct Schema {
    std::vector<LateTypeDecl> lateTypes;
    std::map<std::string, std::size_t> byName;
    std::map<std::string, std::vector<std::string>> chains; // cache, cleared on change
    unsigned generation = 0;
};

void Add(Schema& s, LateTypeDecl decl)
{
    if (const auto it = s.byName.find(decl.name); it != s.byName.end()) {
        // Redeclaring overwrites in place, so the type keeps its index and its position in
        // LateTypes().
        s.lateTypes[it->second] = std::move(decl);
    } else {
        s.byName[decl.name] = s.lateTypes.size();
        s.lateTypes.push_back(std::move(decl));
    }
    s.chains.clear();
    ++s.generation;
}

// at() throws when the name is unknown, so the catalog must list a late type before its
// attributes.
LateTypeDecl& Current(Schema& s, const char* lateType) { return s.lateTypes[s.byName.at(lateType)]; }

Schema Build()
{
    Schema s;
#define WFX_LATE_TYPE(name, parent, kind)                                                                    \
    Add(s, LateTypeDecl{#name, std::string(#parent) == "None" ? "" : #parent, LateTypeKind::kind, {}});
// The optional last argument sets the initial activity: Off gives 0, anything else or nothing
// gives 1.
#define WFX_ATTR(lateType, attr, cls, mult, access, ...)                                                     \
    Current(s, #lateType)                                                                                    \
        .attrs.push_back(AttrDecl{#attr, AttrClass::cls, std::string(#mult) == "List",                       \
                                  std::string(#access) == "Key", std::string(#__VA_ARGS__) == "Off" ? 0 : 1, \
                                  #lateType});
#include "catalog/catalog.def"
#undef WFX_LATE_TYPE
#undef WFX_ATTR
    return s;
}

Schema& TheSchema()
{
    // Built on first use, so static initializers elsewhere may call in, and never deleted, so it
    // outlasts static destruction.
    static Schema* schema = new Schema(Build());
    return *schema;
}
} // namespace

ValueClass ValueClassOf(AttrClass c)
{
    switch (c) {
    case AttrClass::Int:
    case AttrClass::Bool:
        return ValueClass::Numeric;
    case AttrClass::Real:
        return ValueClass::Real;
    case AttrClass::Str:
        return ValueClass::String;
    case AttrClass::Obj:
    case AttrClass::Sub:
        return ValueClass::Object;
    }
    return ValueClass::Numeric;
}

const LateTypeDecl* FindLateType(const std::string& name)
{
    Schema& s = TheSchema();
    const auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : &s.lateTypes[it->second];
}

const std::vector<std::string>& Chain(const std::string& lateType)
{
    Schema& s = TheSchema();
    // For B with parent A this caches {B, A, root}; an undeclared name caches just {root}. A cycle
    // stops at 64 names, then the root is added.
    auto [it, inserted] = s.chains.try_emplace(lateType);
    if (inserted) {
        // A parent cycle in a test declaration ends the walk instead of looping.
        for (const LateTypeDecl* d = FindLateType(lateType); d && it->second.size() < 64;
             d = d->parent.empty() ? nullptr : FindLateType(d->parent))
            it->second.push_back(d->name);
        it->second.push_back(KVRImplicitRootLateType);
    }
    return it->second;
}

const AttrDecl* FindAttr(const std::string& lateType, const std::string& attr)
{
    for (const auto& lt : Chain(lateType)) {
        const LateTypeDecl* d = FindLateType(lt);
        if (!d) continue;
        for (const auto& a : d->attrs)
            if (a.name == attr) return &a;
    }
    return nullptr;
}

std::vector<const AttrDecl*> AllAttrs(const std::string& lateType)
{
    std::vector<const AttrDecl*> out;
    const auto& chain = Chain(lateType);
    // Walking backwards puts ancestors first. A name declared by both an ancestor and a descendant
    // appears twice here, while FindAttr gives the nearer one.
    for (auto lt = chain.rbegin(); lt != chain.rend(); ++lt) {
        const LateTypeDecl* d = FindLateType(*lt);
        if (!d) continue;
        for (const auto& a : d->attrs)
            out.push_back(&a);
    }
    return out;
}

const std::vector<LateTypeDecl>& LateTypes() { return TheSchema().lateTypes; }

unsigned Generation() { return TheSchema().generation; }

namespace {
struct Names {
    std::deque<std::string> byId; // a deque keeps the views of `ids` valid as it grows
    std::unordered_map<std::string_view, int> ids;
};
Names& TheNames()
{
    static auto* names = new Names();
    return *names;
}
} // namespace

int NameId(const std::string& name)
{
    Names& n = TheNames();
    if (const auto it = n.ids.find(name); it != n.ids.end()) return it->second;
    const int id = static_cast<int>(n.byId.size());
    // The view must point at the deque's own copy, not at the caller's string, which may die
    // first.
    n.ids.emplace(n.byId.emplace_back(name), id);
    return id;
}

int FindNameId(const std::string& name)
{
    const Names& n = TheNames();
    const auto it = n.ids.find(name);
    return it == n.ids.end() ? -1 : it->second;
}

// at() throws for an id never issued; -1 from FindNameId becomes a huge index and throws too.
const std::string& NameOf(int id) { return TheNames().byId.at(static_cast<std::size_t>(id)); }

void DeclareLateType(const std::string& name, const std::string& parent, std::vector<AttrDecl> attrs,
                     LateTypeKind kind)
{
    // Only empty owners are filled; a catalog key takes its declaring late type from this field.
    for (auto& a : attrs)
        if (a.lateType.empty()) a.lateType = name;
    Add(TheSchema(), LateTypeDecl{name, parent, kind, std::move(attrs)});
}

} // namespace kvr::schema
