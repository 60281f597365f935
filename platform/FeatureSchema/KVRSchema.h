#pragma once
// The stand-in schema of the catalog "KVRMixedForm": late types with their parents and ordered
// attribute declarations, generated from the catalog tables. Tests may declare late types of their own.

#include "KVRTypes.h"

#include <string>
#include <vector>

namespace kvr::schema {

enum class AttrClass { Int, Bool, Real, Str, Obj, Sub };
enum class LateTypeKind { Feature, SubFeature, External };

// Integers and booleans share one numeric value class; objects and sub-features another.
enum class ValueClass { Numeric, Real, String, Object };
KVR_PLATFORM_API ValueClass ValueClassOf(AttrClass c);

struct AttrDecl {
    std::string name;
    AttrClass cls = AttrClass::Int;
    bool list = false;
    bool keyed = true;
    int initialActivity = 1;
    std::string lateType; // the declaring late type
};

struct LateTypeDecl {
    std::string name;
    std::string parent; // "" when none
    LateTypeKind kind = LateTypeKind::Feature;
    std::vector<AttrDecl> attrs; // catalog order
};

KVR_PLATFORM_API const LateTypeDecl* FindLateType(const std::string& name);
// The late type then its ancestors, then the implicit root.
KVR_PLATFORM_API const std::vector<std::string>& Chain(const std::string& lateType);
// The declaration of `attr` on `lateType` or its nearest ancestor declaring it.
KVR_PLATFORM_API const AttrDecl* FindAttr(const std::string& lateType, const std::string& attr);
// The declared attributes of the late type's chain, ancestors' first, each in catalog order.
KVR_PLATFORM_API std::vector<const AttrDecl*> AllAttrs(const std::string& lateType);
KVR_PLATFORM_API const std::vector<LateTypeDecl>& LateTypes();
// Bumped by every declaration, so what is built from the schema knows when to build again.
KVR_PLATFORM_API unsigned Generation();

// Attribute names as dense ids: every key and slot of one name shares its id, so storage by name
// costs an index instead of a string comparison. Ids are never reused.
KVR_PLATFORM_API int NameId(const std::string& name);
// The id of a name already seen, else -1 (nothing is added).
KVR_PLATFORM_API int FindNameId(const std::string& name);
KVR_PLATFORM_API const std::string& NameOf(int id);

// Test late types. Redeclaring a name replaces it.
KVR_PLATFORM_API void DeclareLateType(const std::string& name, const std::string& parent,
                                      std::vector<AttrDecl> attrs, LateTypeKind kind = LateTypeKind::Feature);

} // namespace kvr::schema
