// The coupling of the cartesian grid's steps 3 and 4 to steps 1 and 2: two relations made once, on
// the first request, kept in "Formula" and "Formula2" and from then on only switched on and off.
#include "KVRWFXCartesianGridExt.h"

#include "KVRIKpvRelationFactory.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylMirroredExtent.h"

using Ext = KVRWFXCartesianGridExt;
using KVRPylMirroredExtent::Formula;

namespace {
const KVRPylAttr::Key kFormula = WFX_KEY(CartGrid, Formula);
const KVRPylAttr::Key kFormula2 = WFX_KEY(CartGrid, Formula2);

bool IsOn(const KVRIKpvRelation_var& relation)
{
    return relation && relation->IsSwitchedOn() == KVRKpv::True;
}

// The relations driving two steps, switched off together or not at all: a step driven alone keeps
// its driver.
struct Drivers {
    Drivers(const KVRIKpvParm_var& third, const KVRIKpvParm_var& fourth)
    {
        if (!third || !fourth) return;
        ofThird = third->GetDrivingRelation();
        ofFourth = fourth->GetDrivingRelation();
        if (!ofThird || !ofFourth) ofThird = ofFourth = nullptr;
    }
    void SwitchOff() const
    {
        if (!ofThird) return;
        ofThird->SwitchOff();
        ofFourth->SwitchOff();
    }
    void SwitchOn() const
    {
        if (!ofThird) return;
        ofThird->SwitchOn();
        ofFourth->SwitchOn();
    }
    KVRIKpvRelation_var ofThird, ofFourth;
};
// Makes the pair and stores it, or leaves the grid as it was: a step, the relation factory or a
// relation missing, or a write refused, the relations made are taken back (off, detached) and the
// former drivers of steps 3 and 4 drive again.
HRESULT Couple(Ext* grid, const Formula& first, const Formula& second)
{
    if (!first || !second) return E_FAIL;
    const KVRISpecObject_var self = KVRPylAttr::Query<KVRISpecObject>(KVRPylAttr::Feature(grid));
    const KVRBaseUnknown_var container =
        self ? KVRBaseUnknown_var::Adopt(self->GetFeatureContainer()) : KVRBaseUnknown_var();
    const KVRIKpvRelationFactory_var factory = KVRPylAttr::Query<KVRIKpvRelationFactory>(container.get());
    KVRIKpvParm_var steps[4];
    grid->GetStep1(steps[0]);
    grid->GetStep2(steps[1]);
    grid->GetStep3(steps[2]);
    grid->GetStep4(steps[3]);
    if (!factory || !steps[0] || !steps[1] || !steps[2] || !steps[3]) return E_FAIL;

    KVRPylAttr::Undo undo;
    const Drivers drivers(steps[2], steps[3]);
    drivers.SwitchOff();
    undo.Then([drivers] { drivers.SwitchOn(); });
    const KVRIDescendants_var owner = first.Owner();
    const auto make = [&](const char* name, const char* comment, const char* family, int from, int to) {
        const KVRIKpvRelation_var made =
            factory->CreateLinearRelation(name, comment, family, steps[from], steps[to], 1.0, 0.0);
        if (made) undo.Then([made, owner] { KVRPylMirroredExtent::Withdraw(made, owner); });
        return made;
    };
    const KVRIKpvRelation_var formula = make("SymRel", "comment", "family", 0, 2);
    if (!formula) return E_FAIL;
    const KVRIKpvRelation_var formula2 = make("SymRel2", "comment2", "family2", 1, 3);
    if (!formula2) return E_FAIL;
    // Switched on, the pair drives steps 3 and 4 at once: their values go back with the pair, for a
    // step that had no former driver to drive it again.
    undo.SaveParameter(steps[2]);
    undo.SaveParameter(steps[3]);
    formula->SwitchOn();
    formula2->SwitchOn();
    if (owner) {
        owner->AddChild(KVRPylAttr::Query<KVRISpecObject>(formula.get()).get());
        owner->AddChild(KVRPylAttr::Query<KVRISpecObject>(formula2.get()).get());
    }

    undo.Save(grid, kFormula, KVRPylAttr::Held::Feature);
    if (const HRESULT hr =
            KVRPylAttr::SetFeature(grid, kFormula, KVRPylAttr::Query<KVRISpecObject>(formula.get()));
        FAILED(hr))
        return hr;
    undo.Save(grid, kFormula2, KVRPylAttr::Held::Feature);
    return undo.Kept(
        KVRPylAttr::SetFeature(grid, kFormula2, KVRPylAttr::Query<KVRISpecObject>(formula2.get())));
}
} // namespace

KVRBoolean Ext::IsStepsCoupled()
{
    const KVRIKpvRelation_var first =
        KVRPylAttr::Query<KVRIKpvRelation>(KVRPylAttr::FeatureValue(this, kFormula).get());
    const KVRIKpvRelation_var second =
        KVRPylAttr::Query<KVRIKpvRelation>(KVRPylAttr::FeatureValue(this, kFormula2).get());
    return IsOn(first) && IsOn(second) ? TRUE : FALSE;
}

// Coupling means both relations on, whatever drove steps 3 and 4 before; uncoupling switches the
// two off and leaves the steps as they are.
HRESULT Ext::SetStepsCoupled(int iOn)
{
    const Formula first(this, kFormula);
    const Formula second(this, kFormula2);
    const KVRISpecObject_var storedFirst = first.Stored();
    const KVRISpecObject_var storedSecond = second.Stored();
    if (!storedFirst || !storedSecond) return iOn == 1 ? Couple(this, first, second) : S_OK;

    const KVRIKpvRelation_var formula = KVRPylAttr::Query<KVRIKpvRelation>(storedFirst.get());
    const KVRIKpvRelation_var formula2 = KVRPylAttr::Query<KVRIKpvRelation>(storedSecond.get());
    // Something else is stored where the relations belong: nothing can be coupled.
    if (!formula || !formula2) return iOn != 0 ? E_FAIL : S_OK;
    if (iOn == 0) {
        formula->SwitchOff();
        formula2->SwitchOff();
        return S_OK;
    }
    KVRIKpvParm_var third, fourth;
    GetStep3(third);
    GetStep4(fourth);
    Drivers(third, fourth).SwitchOff();
    formula->SwitchOn();
    formula2->SwitchOn();
    return S_OK;
}
