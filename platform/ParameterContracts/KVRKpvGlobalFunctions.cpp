#include "KVRKpvGlobalFunctions.h"

KVRIParmDictionary::~KVRIParmDictionary() = default;

namespace {

class ParmDictionary final : public KVRIParmDictionary {
public:
    const char* GetReferenceParmType() const override { return referenceType; }
    const char* referenceType = nullptr;
};

ParmDictionary& TheDictionary()
{
    static ParmDictionary dictionary;
    return dictionary;
}

} // namespace

KVRIParmDictionary* KVRKpvGlobalFunctions::GetParmDictionary() { return &TheDictionary(); }

namespace kvr {
void SetReferenceParmType(const char* token) { TheDictionary().referenceType = token; }
} // namespace kvr
