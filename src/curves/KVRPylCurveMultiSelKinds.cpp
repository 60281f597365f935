/*
 * Supplies what the shared multi-selection access needs for three curve operations: the lists of
 * their further inputs, the intersection's two inputs by position, and the test that the
 * projections of a container agree. For that test Project::Check reads the feature's settings
 * once, then CompareOperations is given a callback that compares a child with them. The
 * container's version decides whether elements are compared by identity or tolerantly.
 */
#include "KVRPylCurveMultiSelKinds.h"

namespace KVRPylCurveMSKind {

using KVRPylTransfoMS::AppendInput;
using KVRPylTransfoMS::SameReference;
using KVRPylTransfoMS::Strength;

// --- curve smoothing ---

void CurveSmooth::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    KVRISpecObject_var support;
    f.GetSupport(support);
    AppendInput(inputs, KVRBaseUnknown_var(support));
    // Vertices go before edges. The list is declared inside the loop, so vertices left in it
    // cannot be appended again with the edges. It is indexed from 1.
    for (auto list : {&Interface::GetFixedVertices, &Interface::GetFixedEdges}) {
        KVRListValKVRISpecObject_var fixed;
        (f.*list)(fixed);
        for (int i = 1; i <= fixed.Size(); ++i)
            inputs.Append(fixed[i]);
    }
    for (auto threshold : {&Interface::GetTangencyThreshold, &Interface::GetCurvatureThreshold,
                           &Interface::GetMaximumDeviation}) {
        // A new handle for each threshold, so a getter that sets nothing cannot repeat the one
        // before.
        KVRIKpvParm_var parameter;
        (f.*threshold)(parameter);
        AppendInput(inputs, KVRBaseUnknown_var(parameter));
    }
}

// --- intersection ---

HRESULT Intersect::SetInput(Interface& f, const KVRISpecObject_var& element, int position)
{
    // Any position but 1 means the second input; Accepts admits only 1 and 2.
    return position == 1 ? f.SetToIntersect1(element) : f.SetToIntersect2(element);
}

HRESULT Intersect::GetInput(Interface& f, KVRISpecObject_var& element, int position)
{
    return position == 1 ? f.GetToIntersect1(element) : f.GetToIntersect2(element);
}

void Intersect::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    for (int position : {1, 2}) {
        // Declared inside the loop because GetInput does not clear the handle it is given.
        KVRISpecObject_var input;
        GetInput(f, input, position);
        AppendInput(inputs, KVRBaseUnknown_var(input));
    }
}

HRESULT Intersect::AppendParts(Interface& f, KVRListValKVRISpecObject_var& part1,
                               KVRListValKVRISpecObject_var& part2)
{
    KVRISpecObject_var input;
    GetInput(f, input, 1);
    part1.Append(input);
    // Without this, a second read that sets nothing would put the first input into part2 as well.
    input = nullptr;
    GetInput(f, input, 2);
    part2.Append(input);
    return S_OK;
}

// --- projection ---

void Project::AppendInputs(Interface& f, KVRListValKVRISpecObject_var& inputs)
{
    KVRISpecObject_var support;
    f.GetSupport(support);
    AppendInput(inputs, KVRBaseUnknown_var(support));
    // Starts as FALSE, so if the flag cannot be read and is left alone, the direction is still
    // listed.
    unsigned char normal = FALSE;
    f.GetNormal(normal);
    if (!normal) {
        KVRIWFXDirection_var direction;
        f.GetDirection(direction);
        AppendInput(inputs, KVRBaseUnknown_var(direction));
    }
    KVRIKpvParm_var deviation;
    f.GetTMDeviation(deviation);
    AppendInput(inputs, KVRBaseUnknown_var(deviation));
}

namespace {

// What the check reads of a projection.
struct Settings {
    KVRIWFXDirection_var direction;
    int kind = 0;               // 0: given by a reference element
    KVRISpecObject_var element; // kind 0
    double x = 0, y = 0, z = 0;
    KVRISpecObject_var support;
    unsigned char normal = FALSE;
    int solution = 0;
    int smoothing = 0;
    double deviation = 0;
};

// The direction's kind and its element or components, as the tolerant rules compare them.
void ReadDirectionValues(Settings& s)
{
    // Without a direction the kind stays 0 and the element null.
    if (!s.direction) return;
    s.kind = s.direction->GetDirectionType();
    if (s.kind == 0)
        s.direction->GetReferenceElement(s.element);
    else
        s.direction->GetComponents(s.x, s.y, s.z);
}

bool SameSmoothing(KVRIWFXProject& f, const Settings& mine)
{
    int smoothing = 0;
    f.GetTMSmoothingType(smoothing);
    if (smoothing != mine.smoothing) return false;
    // The deviation counts only when there is smoothing, so two projections of type 0 match
    // whatever deviations they hold.
    if (mine.smoothing == 0) return true;
    double deviation = 0;
    f.GetTMDeviationValue(deviation);
    return deviation == mine.deviation; // exact; a NaN matches nothing
}

// Support, normal flag and solution type, in that order; a failed read is E_FAIL.
HRESULT ReadPlacement(KVRIWFXProject& f, Settings& s)
{
    if (FAILED(f.GetSupport(s.support)) || FAILED(f.GetNormal(s.normal)) ||
        FAILED(f.GetSolutionType(s.solution)))
        return E_FAIL;
    return S_OK;
}

HRESULT ReadReference(KVRIWFXProject& f, bool tolerant, Settings& s)
{
    if (FAILED(f.GetDirection(s.direction))) return E_FAIL;
    // The direction's values are read only for the tolerant rules; otherwise the handle itself is
    // compared.
    if (tolerant) ReadDirectionValues(s);
    if (FAILED(ReadPlacement(f, s))) return E_FAIL;
    // A failed smoothing read is not reported, unlike the reads above.
    f.GetTMSmoothingType(s.smoothing);
    if (s.smoothing != 0) f.GetTMDeviationValue(s.deviation);
    return S_OK;
}

bool SameDirection(const Settings& mine, const KVRIWFXDirection_var& theirs, bool tolerant)
{
    // A feature without a direction sets no condition here and matches any child.
    if (!mine.direction) return true;
    if (!tolerant) return KVRISpecObject_var(mine.direction) == KVRISpecObject_var(theirs);
    if (!theirs) return false;
    Settings other;
    other.direction = theirs;
    ReadDirectionValues(other);
    if (other.kind != mine.kind) return false;
    // Tolerant means by value, not within a margin: (0,0,1) and (0,0,0.9999999) differ.
    if (mine.kind != 0) return mine.x == other.x && mine.y == other.y && mine.z == other.z;
    return SameReference(mine.element, other.element, Strength::Full);
}

// S_OK alike, S_FALSE not, E_FAIL for a read that failed.
HRESULT Compare(const Settings& mine, const KVRISpecObject_var& child, bool tolerant)
{
    const KVRIWFXProject_var other(child);
    // A child that is no projection counts as different, not as a failure.
    if (!other) return S_FALSE;
    Settings theirs;
    if (FAILED(other->GetDirection(theirs.direction))) return E_FAIL;
    // Each difference returns at once, so a child that differs in direction or smoothing gives
    // S_FALSE even if its support could not be read.
    if (!SameDirection(mine, theirs.direction, tolerant)) return S_FALSE;
    if (!SameSmoothing(*other, mine)) return S_FALSE;
    if (FAILED(ReadPlacement(*other, theirs))) return E_FAIL;
    if (!SameReference(mine.support, theirs.support, tolerant ? Strength::Full : Strength::Identity))
        return S_FALSE;
    return theirs.normal == mine.normal && theirs.solution == mine.solution ? S_OK : S_FALSE;
}

} // namespace

HRESULT Project::Check(Interface& f, KVRISpecObject_var& container, unsigned char& consistent)
{
    int version = 0, count = 0;
    KVRPylTransfoMS::ContainerCounts(container, version, count);
    const bool tolerant = version == 0;
    Settings mine;
    // Read before any child is looked at; on failure `consistent` keeps the value it came with.
    if (FAILED(ReadReference(f, tolerant, mine))) return E_FAIL;
    return KVRPylTransfoMS::CompareOperations(
        container, count, consistent,
        [&](const KVRISpecObject_var& child) { return Compare(mine, child, tolerant); });
}

} // namespace KVRPylCurveMSKind
