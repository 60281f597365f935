// A threshold held by a sub-feature of the extended feature: the accessors work on the holder, the
// switch-off asks the holder alone for an update, and a missing holder (a position out of range)
// gets the rule's answers without anything written.

#include "KVRLiteral.h"
#include "KVRPylThresholdActivity.h"
#include "test_attr_support.h"

namespace {

using namespace KVRPylThreshold;

// Tests the threshold accessors when the attribute sits on a sub-feature and not on the feature
// the extension is bound to. An Owner pairs the bound extension with the holder, and every
// accessor gets that pair together with the threshold's key, magnitude and rule. The first test
// checks that reads, writes and update flags land on the holder and not on the extended feature.
// The second passes a null holder and expects the failure answers, cleared outputs and no write to
// the store.
constexpr ThresholdRule kHeldRule{FlagOff::Always, UpdateFlagOn::Constraint, E_FAIL, S_OK};
const char* const kAttr = "AngularThreshold";

class ThresholdOwnerTest : public FrameworkAttrFixture {
protected:
    void SetUp() override
    {
        FrameworkAttrFixture::SetUp();
        feature_ = Make("WFXExtract");
        holder_ = Make("WFXExtract");
        ext_ = Bind(feature_);
    }
    void TearDown() override
    {
        ext_ = nullptr;
        feature_ = holder_ = nullptr;
        FrameworkAttrFixture::TearDown();
    }
    KVRIKpvParm_var Literal(double value, bool enabled)
    {
        // The new literal goes through a KVRISpecObject handle, from which its parameter interface
        // is then asked. SetEnabled sets the parameter's own state, which is separate from the
        // activity planted on the attribute.
        const KVRIKpvParm_var p(
            KVRISpecObject_var(kvr::MakeLiteral(container_.get(), kvr::Magnitude::Angle, value, "T").get()));
        p->SetEnabled(enabled ? KVRKpv::True : KVRKpv::False);
        return p;
    }
    // Holds plain pointers, so the result must not be used once ext_ or holder_ has been let go in
    // TearDown.
    Owner Held() const { return {ext_.get(), holder_.get()}; }
    // The parameter read as a class hands it to the other accessors.
    auto Read(const Owner& owner)
    {
        // The owner is copied into the callback, which may then outlive the argument; it still
        // needs the fixture for threshold_.
        return [this, owner](KVRIKpvParm_var& p) { return GetParameter(owner, threshold_, p); };
    }

    const Threshold threshold_{WFX_KEY(Extract, AngularThreshold), KVRPylAttr::StoredMagnitude::Angle,
                               kHeldRule};
    KVRISpecObject_var feature_, holder_;
    TestAttrExt_var ext_;
};

TEST_F(ThresholdOwnerTest, AccessorsWorkOnTheHolderAndFlagItAlone)
{
    const auto p = Literal(1.0, true);
    KVRPlatformTest::PlantObject(holder_, kAttr, p);
    KVRPlatformTest::PlantActivity(holder_, kAttr, 1);
    // Cleared after the planting, so that the journal holds just what the accessors do.
    KVRPlatformTest::ClearJournal();

    KVRBoolean active = FALSE;
    EXPECT_EQ(IsActive(Held(), threshold_, active, Read(Held())), S_OK);
    EXPECT_EQ(active, TRUE);
    EXPECT_EQ(SetActivity(Held(), threshold_, false, Read(Held())), S_OK);
    EXPECT_EQ(p->IsEnabled(), KVRKpv::False);
    EXPECT_EQ(KVRPlatformTest::Activity(holder_, kAttr), 0);
    // The flags are sorted by the identity of the object they were raised on. A flag raised on the
    // extended feature would count as elsewhere.
    int onHolder = 0, elsewhere = 0;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "KVRISpecObject::SetUpdateFlag")
            ++(e.subject == KVRIdentity(holder_.get()) ? onHolder : elsewhere);
    EXPECT_EQ(onHolder, 1);
    EXPECT_EQ(elsewhere, 0) << "not the extended feature";

    double v = 0;
    EXPECT_EQ(SetValue(Held(), threshold_, 2.5), S_OK);
    EXPECT_EQ(GetValue(v, Read(Held())), S_OK);
    EXPECT_EQ(v, 2.5);
    const auto next = Literal(3.0, true);
    // The activity is 0 at this point, from the switch-off above. The new parameter is enabled, so
    // the callback is asked to switch on, which explains the 1 read from the holder below.
    EXPECT_EQ(SetParameter(Held(), threshold_, next,
                           [&](bool on) { SetActivity(Held(), threshold_, on, Read(Held())); }),
              S_OK);
    EXPECT_TRUE(KVRPlatformTest::Object(holder_, kAttr) == KVRISpecObject_var(next));
    EXPECT_EQ(KVRPlatformTest::Activity(holder_, kAttr), 1) << "switched on before the new one is stored";
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, kAttr), KVRPlatformTest::State::Unvalued)
        << "the extended feature's own attribute is not touched";
}

TEST_F(ThresholdOwnerTest, NoHolderGetsTheRuleAnswers)
{
    const Owner none{ext_.get(), nullptr};
    // Every output starts with a value other than the expected one: a set parameter here, then
    // TRUE, and 5 for the real. Each call must therefore write its answer even without a holder.
    KVRIKpvParm_var p = Literal(1.0, true);
    const auto given = Literal(2.0, false);
    KVRPlatformTest::ClearJournal();
    // Turned on after both literals are made, so their own writes are not counted by StoreWrites
    // below.
    KVRPlatformTest::TraceStore(true);
    KVRBoolean active = TRUE;
    EXPECT_EQ(IsActive(none, threshold_, active, Read(none)), S_OK);
    EXPECT_EQ(active, FALSE);
    EXPECT_EQ(SetActivity(none, threshold_, false, Read(none)), E_FAIL);
    EXPECT_EQ(GetParameter(none, threshold_, p), E_FAIL);
    EXPECT_FALSE(p);
    double v = 5;
    EXPECT_EQ(GetValue(v, Read(none)), E_FAIL);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(SetValue(none, threshold_, 1.0), E_FAIL);
    bool activated = false;
    // The callback must not run: without a holder there is nothing to activate, even though a
    // parameter is given.
    EXPECT_EQ(SetParameter(none, threshold_, given, [&](bool) { activated = true; }), E_FAIL);
    EXPECT_FALSE(activated);
    EXPECT_EQ(StoreWrites(), 0);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRISpecObject::SetUpdateFlag"), 0);
}

} // namespace
