#pragma once
// Boilerplate of the module's extension classes.
//
// An extension implements one interface on features of one or more late types. It holds no
// feature data: GetImpl(0) is the feature it extends. To write one:
//
//     // KVRWFXFooExt.h
//     class KVRWFXFooExt : public KVRIWFXFoo {
//         KVRPYL_DECLARE_EXTENSION(KVRWFXFooExt)
//     public:
//         KVR_DECLARE_OVERRIDES(KVRIWFXFoo_METHODS) // every method of the interface's table
//     };
//
//     // KVRWFXFooExt.cpp
//     KVRPYL_DEFINE_EXTENSION(KVRWFXFooExt, KVRIWFXFoo, TypeOfClass_CodeExtension,
//                             KVRIWFXFoo::MetaObject(), "WFXFoo")
//     KVRPYL_BOA_CREATOR(KVRIWFXFoo, KVRWFXFooExt)
//     HRESULT KVRWFXFooExt::GetBar(int& oBar) { return KVRPylAttr::GetInteger(this, WFX_KEY(Foo, Bar), oBar);
//     }
//
// and one row in module/KVRWFXModelRegistrations.cpp. Further late types follow the first one
// in KVRPYL_DEFINE_EXTENSION; they are declared when the meta-object is first built.

#include "KVRBaseUnknown.h"
#include "KVRDictionary.h"
#include "KVRMetaClass.h"
#include "KVRTie.h"

#include <initializer_list>

// Only the creators, the kind predicates and the exported adapter leave the module.
#define KVRPYL_EXPORT __attribute__((visibility("default")))

#define KVRPYL_DECLARE_EXTENSION(Class)                                                                      \
public:                                                                                                      \
    static KVRMetaClass* MetaObject();                                                                       \
    static const char* ClassName() { return MetaObject()->ClassName(); }                                     \
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }                                    \
    const char* IsA() const override { return ClassName(); }                                                 \
    int IsAKindOf(const char* name) const override { return KVRMetaClass::IsAKindOf(MetaObject(), name); }   \
    /* Allocates one object; null when the allocation fails. */                                              \
    static KVRBaseUnknown* ConstructorFunction();                                                            \
                                                                                                             \
protected:                                                                                                   \
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;                                               \
                                                                                                             \
private:                                                                                                     \
    static KVRMetaClass* metaObjectCache_;

#define KVRPYL_DEFINE_EXTENSION(Class, Interface, classKind, baseMeta, lateType, ...)                        \
    KVRPYL_DEFINE_EXTENSION_TYPE(Class, Interface, classKind, baseMeta, lateType, __VA_ARGS__)               \
    KVRBaseUnknown* Class::ConstructorFunction() { return new Class(); }

// The same without the constructor function, for a class that builds its objects its own way.
#define KVRPYL_DEFINE_EXTENSION_TYPE(Class, Interface, classKind, baseMeta, lateType, ...)                   \
    KVRMetaClass* Class::metaObjectCache_ = nullptr;                                                         \
    KVRMetaClass* Class::MetaObject()                                                                        \
    {                                                                                                        \
        if (!metaObjectCache_) {                                                                             \
            metaObjectCache_ =                                                                               \
                fct_RetrieveMetaObject(#Class, classKind, baseMeta, lateType, "WFXModel", sizeof(Class));    \
            for (const char* further : std::initializer_list<const char*>{__VA_ARGS__})                      \
                metaObjectCache_->SetExtensionOf(fct_FindMetaObject(further));                               \
        }                                                                                                    \
        return metaObjectCache_;                                                                             \
    }                                                                                                        \
    KVRBaseUnknown* Class::FindOwnInterface(const IID& iid)                                                  \
    {                                                                                                        \
        return iid == Interface::ClassId() || iid == IID_KVRBaseUnknown ? this : nullptr;                    \
    }

// The creator the dictionary calls: builds the extension bound to `object`, handing out `Interface`.
#define KVRPYL_BOA_CREATOR(Interface, Class)                                                                 \
    extern "C" KVRPYL_EXPORT KVRBaseUnknown* CreateBOA##Interface##Class(KVRBaseUnknown* object,             \
                                                                         KVRBaseUnknown* context)            \
    {                                                                                                        \
        return ToCreateBOA(object, context, Class::MetaObject(), Interface::ClassId(),                       \
                           &Class::ConstructorFunction);                                                     \
    }

#define KVRPYL_DECLARE_BOA_CREATOR(Interface, Class)                                                         \
    extern "C" KVRPYL_EXPORT KVRBaseUnknown* CreateBOA##Interface##Class(KVRBaseUnknown* object,             \
                                                                         KVRBaseUnknown* context);

// Tie creators: the tie object implements `Interface` and forwards each call to a `Class` object
// that the runtime builds with the class's constructor function. `linkFirst` returns the live tie of
// the feature when there is one (only the coupling ties always allocate); `tieKind` is recorded in
// the tie's meta-object (6 for the coupling ties, 7 for the others).
namespace KVRPylTie {
template <class Interface, class Class, template <class> class Tie>
KVRBaseUnknown* Create(KVRBaseUnknown* object, KVRBaseUnknown* context, int tieKind, bool linkFirst)
{
    if (linkFirst)
        if (KVRBaseUnknown* live = Tie_Link(object, context, Interface::ClassId())) return live;
    auto* tie = new Tie<Class>();
    if (!tie) return nullptr;
    // Built once per tie class, on its first creation.
    static KVRMetaClass tieMeta(Interface::ClassId(), Interface::InterfaceName(), Interface::MetaObject(),
                                Class::MetaObject(), tieKind);
    KVRMetaClass* classMeta = Class::MetaObject();
    Tie<Class>::classContext = Tie_Construct(
        tie, &tieMeta, &tie->implementation_, 1, object, classMeta->GetClassId(), classMeta->GetTypeOfClass(),
        Tie<Class>::classContext, &Class::ConstructorFunction, context, &tie->tieData_);
    return tie;
}
} // namespace KVRPylTie

#define KVRPYL_TIE_CREATOR(Interface, Class, tieKind, linkFirst)                                             \
    extern "C" KVRPYL_EXPORT KVRBaseUnknown* CreateTIE##Interface##Class(KVRBaseUnknown* object,             \
                                                                         KVRBaseUnknown* context)            \
    {                                                                                                        \
        return KVRPylTie::Create<Interface, Class, TIE_##Interface>(object, context, tieKind, linkFirst);    \
    }

#define KVRPYL_DECLARE_TIE_CREATOR(Interface, Class)                                                         \
    extern "C" KVRPYL_EXPORT KVRBaseUnknown* CreateTIE##Interface##Class(KVRBaseUnknown* object,             \
                                                                         KVRBaseUnknown* context);
