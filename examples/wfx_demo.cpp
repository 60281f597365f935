// A small host: it loads the module as the application does, lists the extensions the module
// registered, builds a part with two points and a translation, and edits the translation through
// the module's interface in each of its modes, printing what it reads back.

#include "KVRDictionary.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXTransfo.h"
#include "KVRIWFXTranslate.h"
#include "KVRPlatformTest.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* ModulePath()
{
    // The environment variable WFX_MODULE wins over the path compiled in, so another build of the
    // module can be tried without rebuilding the host.
    if (const char* path = std::getenv("WFX_MODULE")) return path;
    return WFX_MODULE_PATH;
}

void ListRows(const void* moduleAddress)
{
    // The dictionary can hold rows of other libraries, the platform's own among them, so rows are
    // picked by load address: a creator in the same image as moduleAddress has the same dli_fbase.
    // If this lookup fails, the zeroed base stays null and no row matches.
    Dl_info module{};
    dladdr(moduleAddress, &module);
    for (const auto& row : kvr::DictionaryRows()) {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<const void*>(row.creator), &info) || info.dli_fbase != module.dli_fbase)
            continue;
        std::printf("  %-22s %-18s on", row.classMeta->ClassName(), row.interfaceMeta->ClassName());
        for (const auto& lt : row.classMeta->LateTypes())
            std::printf(" %s", lt.c_str());
        std::printf("\n");
    }
}

std::string NameOf(const KVRISpecObject_var& f) { return f ? f->GetFeatureName().str() : "(none)"; }

void Show(const KVRIWFXTranslate_var& translate)
{
    // These starting values are what gets printed if a getter leaves its output untouched; -1 is
    // none of the modes used below.
    int type = -1;
    translate->GetType(type);
    KVRISpecObject_var first, second;
    translate->GetFirstPoint(first);
    translate->GetSecondPoint(second);
    double distance = 0, x = 0, y = 0, z = 0;
    translate->GetDistanceValue(distance);
    translate->GetCoordXValue(x);
    translate->GetCoordYValue(y);
    translate->GetCoordZValue(z);
    KVRIKpvParm_var length;
    translate->GetDistance(length);
    std::printf("  mode %d | distance %g (%s) | points %s -> %s | coordinates (%g, %g, %g)\n", type, distance,
                length ? length->GetName().ConvertToChar() : "no parameter", NameOf(first).c_str(),
                NameOf(second).c_str(), x, y, z);
}

} // namespace

int main()
{
    // Loading runs the module's static initializers, which register its rows. RTLD_NOW makes an
    // unresolved function fail here, not at its first call.
    void* module = dlopen(ModulePath(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "cannot load %s: %s\n", ModulePath(), dlerror());
        return 1;
    }
    // The name is the one WFX_BOA_ROW builds for position 128. The address only identifies the
    // module, first for listing its rows and later for dropping them.
    void* creator = dlsym(module, "CreateBOAKVRIWFXTranslateKVRWFXTranslateExt");
    std::printf("loaded %s; registered extensions:\n", ModulePath());
    ListRows(creator);
    {
        // The inner block ends the handles' lives before the module is unloaded; an extension
        // released after dlclose could run code that is no longer mapped.
        auto part = KVRPlatformTest::CreateContainer();
        KVRISpecObject_var p1 = KVRPlatformTest::CreateFeature(part, "WFXPoint");
        KVRISpecObject_var p2 = KVRPlatformTest::CreateFeature(part, "WFXPoint");
        KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(part, "WFXTranslate");

        // The host asks the feature for the module's interface; the dictionary builds the extension.
        KVRIWFXTranslate_var translate(feature);
        if (!translate) {
            std::fprintf(stderr, "WFXTranslate does not answer KVRIWFXTranslate\n");
            return 1;
        }
        std::printf("\n%s as created:\n", NameOf(feature).c_str());
        Show(translate);

        std::printf("mode 0, direction and distance 25:\n");
        translate->SetType(0);
        translate->SetDistanceValue(25.0);
        Show(translate);

        std::printf("mode 1, from %s to %s:\n", NameOf(p1).c_str(), NameOf(p2).c_str());
        translate->SetType(1);
        translate->SetFirstPoint(p1);
        translate->SetSecondPoint(p2);
        Show(translate);

        std::printf("mode 2, coordinates (10, 20, 30):\n");
        translate->SetType(2);
        translate->SetCoordXValue(10.0);
        translate->SetCoordYValue(20.0);
        translate->SetCoordZValue(30.0);
        Show(translate);

        // A second interface on the same feature; volume starts at 0, so a printed 1 shows that
        // the value was read back.
        KVRIWFXTransfo_var transfo(feature);
        unsigned char volume = 0;
        transfo->SetVolumeResult(1);
        transfo->GetVolumeResult(volume);
        std::printf("the same feature as a transformation: volume result %d, activity of CoordX %d\n", volume,
                    KVRPlatformTest::Activity(feature, "CoordX"));
    }
    // The rows point to creators inside the module, so they go before dlclose can unmap them.
    kvr::DictionaryDropRowsOf(creator);
    dlclose(module);
    return 0;
}
