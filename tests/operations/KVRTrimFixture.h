#pragma once
// A trim and the elements it trims (points "A" .. "E"), with its lists read back as text:
// "Trimmed" as names, a trim element as "#k" (the position it names in "PiecesSupport", "#0" for
// none); boolean and integer lists as "+ - +" and "1 2"; "~" for an unvalued attribute, "0" for a
// valued null one.

#include "KVRIWFXTrim.h"
#include "KVRListText.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCurves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KVRTrimFixture : public KVRFeatureFixture<KVRIWFXTrim> {
protected:
    KVRTrimFixture() : KVRFeatureFixture("WFXTrim") {}

    void SetUp() override
    {
        KVRFeatureFixture::SetUp();
        for (const char* name : {"A", "B", "C", "D", "E"})
            elements_.push_back(Make("WFXPoint", name));
        KVRPlatformTest::AttachNotifier(feature_);
    }
    void TearDown() override
    {
        elements_.clear();
        KVRFeatureFixture::TearDown();
    }

    const KVRISpecObject_var& E(char name) const { return elements_[static_cast<std::size_t>(name - 'A')]; }

    // A new trim in place of the fixture's: a feature's own fault switches stay with it.
    void Fresh()
    {
        feature_ = Make(lateType_);
        interface_ = KVR_var<KVRIWFXTrim>(feature_);
        KVRPlatformTest::AttachNotifier(feature_);
    }
    // The list form from appends of the named elements.
    void List(const std::string& names)
    {
        for (const char name : names)
            ASSERT_EQ(interface_->AppendTrimmed(E(name)), S_OK) << name;
    }
    // The piece form from appends of the named elements.
    void Pieces(const std::string& names)
    {
        ASSERT_EQ(interface_->SetMode(2), S_OK);
        List(names);
    }
    // An orientation list planted from "+-" text (an empty text plants an empty list).
    void PlantBools(const std::string& attr, const std::string& signs)
    {
        KVRPlatformTest::PlantEmptyList(feature_, attr);
        for (std::size_t i = 0; i < signs.size(); ++i)
            KVRPlatformTest::PlantBoolean(feature_, attr, signs[i] == '+', static_cast<int>(i) + 1);
    }

    static std::string NameOf(const KVRISpecObject_var& f) { return KVRListText::NameOf(f, "0"); }
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        return KVRListText::Names(list, "0");
    }
    static std::string Entries(const KVRISpecObject_var& owner, const std::string& attr)
    {
        using namespace KVRPlatformTest;
        if (StateOf(owner, attr) == State::Unvalued) return "~";
        std::string text;
        for (int i = 1; i <= Count(owner, attr); ++i) {
            const KVRISpecObject_var v = Object(owner, attr, i);
            if (!text.empty()) text += ' ';
            text += v && v->GetLateTypeName() == "WFXTrimElement"
                        ? "#" + std::to_string(Integer(v, "ElementIdx"))
                        : NameOf(v);
        }
        return text;
    }
    static std::string Bools(const KVRISpecObject_var& owner, const std::string& attr)
    {
        using namespace KVRPlatformTest;
        if (StateOf(owner, attr) == State::Unvalued) return "~";
        std::string text;
        for (int i = 1; i <= Count(owner, attr); ++i)
            text += std::string(i > 1 ? " " : "") + (Integer(owner, attr, i) ? "+" : "-");
        return text;
    }
    static std::string Ints(const KVRISpecObject_var& owner, const std::string& attr)
    {
        using namespace KVRPlatformTest;
        if (StateOf(owner, attr) == State::Unvalued) return "~";
        std::string text;
        for (int i = 1; i <= Count(owner, attr); ++i)
            text += (i > 1 ? " " : "") + std::to_string(Integer(owner, attr, i));
        return text;
    }
    // A single feature attribute: its name, "0" when valued null, "~" when unvalued.
    std::string Single(const std::string& attr) const
    {
        if (KVRPlatformTest::StateOf(feature_, attr) == KVRPlatformTest::State::Unvalued) return "~";
        return NameOf(KVRPlatformTest::Object(feature_, attr));
    }

    std::string Trimmed() const { return Entries(feature_, "Trimmed"); }
    std::string Next() const { return Bools(feature_, "OrientationNext"); }
    std::string Previous() const { return Bools(feature_, "OrientationPrevious"); }
    std::string Support() const { return Entries(feature_, "PiecesSupport"); }
    KVRISpecObject_var TrimElement(int position) const
    {
        return KVRPlatformTest::Object(feature_, "Trimmed", position);
    }
    KVRISpecObject_var At(int position)
    {
        KVRISpecObject_var element;
        interface_->GetTrimmed(element, position);
        return element;
    }
    // The replacement notices sent on the trim, as "old>new".
    std::vector<std::string> Replaced() const
    {
        std::vector<std::string> notices;
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "KVRIMMNotifier::NotifyReplace") notices.push_back(e.args[0] + ">" + e.args[1]);
        return notices;
    }
    int Created() const { return KVRPlatformTest::JournalCount("KVRIMMNotifier::NotifyCreate"); }
    static KVRRawCollint Collint(std::initializer_list<int> values)
    {
        KVRRawCollint list;
        for (const int v : values)
            list.Append(v);
        return list;
    }

    std::vector<KVRISpecObject_var> elements_;
};
