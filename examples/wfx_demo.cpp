// A host-side walk-through of the stand-in platform: what the module will find when the host loads
// it. It builds a small part, reads and writes attributes the way extensions do, and prints what it
// sees.

#include "KVRDictionary.h"
#include "KVRIKpvParm.h"
#include "KVRISpecObject.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformTest.h"
#include "KVRWFXKeyToolKit.h"

#include <cstdio>

namespace {

void Section(const char* title) { std::printf("\n== %s\n", title); }

const char* StateName(KVRPlatformTest::State s)
{
    switch (s) {
    case KVRPlatformTest::State::Unvalued:
        return "unvalued";
    case KVRPlatformTest::State::Valued:
        return "valued";
    case KVRPlatformTest::State::ValuedNull:
        return "valued-null";
    case KVRPlatformTest::State::EmptyList:
        return "empty list";
    }
    return "?";
}

} // namespace

int main()
{
    auto part = KVRPlatformTest::CreateContainer();

    Section("features and late types");
    KVRISpecObject_var p1 = KVRPlatformTest::CreateFeature(part, "WFXPoint");
    KVRISpecObject_var p2 = KVRPlatformTest::CreateFeature(part, "WFXPoint");
    KVRISpecObject_var move = KVRPlatformTest::CreateFeature(part, "WFXTranslate");
    std::printf("%s, %s, %s\n", p1->GetFeatureName().ConvertToChar(), p2->GetFeatureName().ConvertToChar(),
                move->GetFeatureName().ConvertToChar());
    std::printf("%s is a WFXTransfo: %d, a WFXGeom: %d, a WFXRotate: %d\n",
                move->GetFeatureName().ConvertToChar(), move->IsOfLateType("WFXTransfo"),
                move->IsOfLateType("WFXGeom"), move->IsOfLateType("WFXRotate"));

    Section("attributes through the access and the attribute set");
    KVRISpecAttrAccess_var access(move);
    KVRISpecAttrSet_var set(move);
    KVRISpecAttrKey* type = KVRKeySetKVRMixedForm::GetCatalogKey(
        &KVRKeySetKVRMixedForm::_keyWFXTranslateType, "KVRMixedForm", "WFXTranslate", "Type", access.get());
    KVRISpecAttrKey* first =
        KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXTranslateFirstPoint,
                                             "KVRMixedForm", "WFXTranslate", "FirstPoint", access.get());
    KVRISpecAttrKey* distance =
        KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXTranslateDistance, "KVRMixedForm",
                                             "WFXTranslate", "Distance", access.get());
    std::printf("Type before any write: valued %d, reads %d\n", access->IsValuated(type),
                access->GetInteger(type));
    access->SetInteger(type, 1);
    set->SetSpecObject(first, p1);
    std::printf("Type now %d; FirstPoint holds %s\n", access->GetInteger(type),
                set->GetSpecObject(first)->GetFeatureName().ConvertToChar());

    Section("a length stored as a value creates a literal");
    set->SetLengthValue(distance, 25.0);
    KVRIKpvParm_var literal(set->GetSpecObject(distance));
    std::printf("Distance is %s = %g (read back %g)\n",
                literal ? literal->GetName().ConvertToChar() : "(none)", set->GetRealValue(distance),
                literal ? literal->GetValueObject()->ToReal() : 0.0);

    Section("access by name");
    KVRBaseUnknown_var orient(KVRPlatformTest::CreateFeature(part, "WFXOrient"));
    std::printf("set Orientation: %#x\n",
                static_cast<unsigned>(KVRWFXKeyToolKit::SetAttrInteger(orient, "Orientation", -1)));
    int orientation = 0;
    KVRWFXKeyToolKit::GetAttrInteger(orient, "Orientation", orientation);
    std::printf("read Orientation: %d; a misspelt name: %#x\n", orientation,
                static_cast<unsigned>(KVRWFXKeyToolKit::SetAttrInteger(orient, "Orientaton", 1)));

    Section("removal");
    KVRPlatformTest::Remove(p1);
    std::printf("after removing %s, FirstPoint is %s\n", p1->GetFeatureName().ConvertToChar(),
                StateName(KVRPlatformTest::StateOf(move, "FirstPoint")));

    Section("interface dictionary");
    std::printf("%zu rows registered (the module registers its own when the host loads it)\n",
                kvr::DictionaryRows().size());
    return 0;
}
