// The line interfaces as platform rows on "WFXLine": each answers from the line's table, which the
// host kit plants and the setters write. Every setter call is journaled with its arguments.

#include "KVRIWFXLine.h"

#include "KVRDictionary.h"
#include "KVRLive.h"
#include "KVRMetaClass.h"
#include "KVRPlatformRow.h"
#include "KVRStoreObjects.h"

#include <string>
#include <vector>

KVR_DEFINE_INTERFACE(KVRIWFXLine, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXLineBiTangent, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXLineBisecting, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXLineAngle, KVRBaseUnknown)

namespace kvr {
namespace {

inline constexpr IID IID_LineTableFacet = KVRMakeGUID("kvr::LineTableFacet");

// The table rides on the line as a facet, so it goes with the line.
class LineTableFacet final : public KVRBaseUnknown {
public:
    LineTableFacet() { SetLiveCategory(KVRLiveCategory::Facet); }
    LineTable table;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_LineTableFacet || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

} // namespace

LineTable* LineTableOf(const KVRBaseUnknown* line)
{
    SpecFeature* f = AsSpecFeature(line);
    if (!f) return nullptr;
    auto it = f->facets.find(IID_LineTableFacet);
    if (it == f->facets.end()) {
        auto facet = KVRBaseUnknown_var::Adopt(new LineTableFacet());
        if (!facet) return nullptr;
        it = f->facets.emplace(IID_LineTableFacet, facet).first;
    }
    return &static_cast<LineTableFacet*>(it->second.get())->table;
}

} // namespace kvr

namespace {

// The common frame of the four rows: the line's table, and the journaled setter calls.
template <class I, class Row> class LineRow : public kvr::PlatformRow<I, Row> {
public:
    static constexpr const char* kLateType = "WFXLine";
    static constexpr const char* kFramework = "ShapeContracts";

protected:
    // What the getters read: the line's table, or the defaults when none can be planted.
    kvr::LineTable Read() const
    {
        const kvr::LineTable* t = kvr::LineTableOf(this->GetImpl(0));
        return t ? *t : kvr::LineTable{};
    }
    // Journals the call, then hands the table to `store` unless the setters are refused.
    template <class F> HRESULT Store(const char* method, std::vector<int> values, F&& store) const
    {
        std::vector<std::string> args;
        for (int v : values)
            args.push_back(std::to_string(v));
        kvr::JournalRecord({std::string(I::InterfaceName()) + "::" + method, KVRIdentity(this), false, args});
        kvr::LineTable* t = kvr::LineTableOf(this->GetImpl(0));
        if (!t) return E_FAIL;
        if (SUCCEEDED(t->setResult)) store(*t);
        return t->setResult;
    }
};

class LineTypeRow final : public LineRow<KVRIWFXLine, LineTypeRow> {
public:
    static constexpr const char* kClassName = "KVRPlatformLineTypeRow";

    HRESULT GetType(int& oType) override
    {
        oType = Read().kind;
        return S_OK;
    }
};

class LineBiTangentRow final : public LineRow<KVRIWFXLineBiTangent, LineBiTangentRow> {
public:
    static constexpr const char* kClassName = "KVRPlatformLineBiTangentRow";

    HRESULT GetSolutionChoice(int& oIndex, int& oO1, int& oO2, int& oO3, int& oO4) override
    {
        const kvr::LineTable t = Read();
        oIndex = t.biTangentIndex;
        int* out[] = {&oO1, &oO2, &oO3, &oO4};
        for (int i = 0; i < 4; ++i)
            *out[i] = t.biTangentOrientations[i];
        return S_OK;
    }
    HRESULT SetSolutionChoice(int iIndex, int iO1, int iO2, int iO3, int iO4) override
    {
        return Store("SetSolutionChoice", {iIndex, iO1, iO2, iO3, iO4}, [&](kvr::LineTable& t) {
            t.biTangentIndex = iIndex;
            const int in[] = {iO1, iO2, iO3, iO4};
            for (int i = 0; i < 4; ++i)
                t.biTangentOrientations[i] = in[i];
        });
    }
};

class LineBisectingRow final : public LineRow<KVRIWFXLineBisecting, LineBisectingRow> {
public:
    static constexpr const char* kClassName = "KVRPlatformLineBisectingRow";

    int GetSolutionChoice() override { return Read().bisectingChoice; }
    HRESULT SetSolutionChoice(int iChoice) override
    {
        return Store("SetSolutionChoice", {iChoice}, [&](kvr::LineTable& t) { t.bisectingChoice = iChoice; });
    }
};

class LineAngleRow final : public LineRow<KVRIWFXLineAngle, LineAngleRow> {
public:
    static constexpr const char* kClassName = "KVRPlatformLineAngleRow";

    HRESULT GetSolutionChoice(int& oChoice) override
    {
        oChoice = Read().angleChoice;
        return S_OK;
    }
    HRESULT SetSolutionChoice(int iChoice) override
    {
        return Store("SetSolutionChoice", {iChoice}, [&](kvr::LineTable& t) { t.angleChoice = iChoice; });
    }
};

// Platform rows, registered when the platform loads.
const KVRFillDictionary lineTypeRow(LineTypeRow::Meta(), KVRIWFXLine::MetaObject(), &LineTypeRow::Create);
const KVRFillDictionary lineBiTangentRow(LineBiTangentRow::Meta(), KVRIWFXLineBiTangent::MetaObject(),
                                         &LineBiTangentRow::Create);
const KVRFillDictionary lineBisectingRow(LineBisectingRow::Meta(), KVRIWFXLineBisecting::MetaObject(),
                                         &LineBisectingRow::Create);
const KVRFillDictionary lineAngleRow(LineAngleRow::Meta(), KVRIWFXLineAngle::MetaObject(),
                                     &LineAngleRow::Create);

} // namespace
