/*
 * Builds, throws, catches and returns platform errors as counted objects. Throw hands the caller's
 * reference to a ThrowSmartPtr, and KVRXHContextCxx takes a reference of its own on the catch
 * side. GetReturn is the route without an exception: it turns a mode into an HRESULT and can park
 * the error in g_lastReturned, which holds one error at a time.
 */
#include "KVRError.h"

#include "KVR_var.h"

#include <cstdio>

KVRMetaClass* KVRError::MetaObject()
{
    static KVRMetaClass* meta =
        fct_RetrieveMetaObject("KVRError", TypeOfClass_Implementation, KVRBaseUnknown::MetaObject(),
                               "KVRNull", "CoreRuntime", sizeof(KVRError));
    return meta;
}

KVR_DEFINE_ERROR_CLASS(KVRNullVarError, KVRError)
KVR_DEFINE_ERROR_CLASS(KVRMathError, KVRError)
KVR_DEFINE_ERROR_CLASS(KVRIndexError, KVRError)
KVR_DEFINE_ERROR_CLASS(KVRToleranceError, KVRError)
KVR_DEFINE_ERROR_CLASS(KVRWQBnullError, KVRError)

KVRError::KVRError(const char* catalog, const char* messageId)
    : catalog_(catalog ? catalog : ""), messageId_(messageId ? messageId : "")
{
    // The base constructor has counted the object as an extension; this moves it to the errors.
    SetLiveCategory(KVRLiveCategory::Error);
}

KVRError::~KVRError() = default;

KVRError::ThrowSmartPtr::ThrowSmartPtr(const ThrowSmartPtr& o) noexcept : err_(o.err_)
{
    // C++ may copy a thrown object, so each copy owns a reference and the error lives until the
    // last copy is gone.
    if (err_) err_->AddRef();
}

KVRError::ThrowSmartPtr::~ThrowSmartPtr()
{
    if (err_) err_->Release();
}

void KVRError::Throw(KVRError* err, const char* file, int line)
{
    // A null error, as after a failed allocation in the helpers below, is still thrown, as an
    // empty pointer.
    if (err) {
        err->file_ = file ? file : "";
        err->line_ = line;
    }
    throw ThrowSmartPtr(err);
}

void KVRError::SetNLSDiagnosticParams(int count, const char* p1, const char* p2, const char* p3,
                                      const char* p4)
{
    params_.clear();
    const char* given[] = {p1, p2, p3, p4};
    // A null within count becomes an empty string, so later parameters keep their places: count 3
    // with p2 null gives p1, "", p3. Anything beyond four is ignored.
    for (int i = 0; i < count && i < 4; ++i)
        params_.emplace_back(given[i] ? given[i] : "");
}

namespace {
KVRError* g_lastReturned = nullptr;
}

namespace kvr {
KVRError* LastReturnedError() { return g_lastReturned; }
void ClearLastReturnedError()
{
    if (KVRError* e = g_lastReturned) {
        g_lastReturned = nullptr;
        e->Release();
    }
}
} // namespace kvr

HRESULT KVRError::GetReturn(int mode, KVRError* err, KVRBaseUnknown* object, const char* file, int line)
{
    kvr::JournalRecord({"KVRError::GetReturn",
                        object,
                        false,
                        {std::to_string(mode), file ? file : "", std::to_string(line)}});
    if (mode == 1) return S_OK;
    if (mode == 2 && err) {
        kvr::ClearLastReturnedError();
        // No AddRef: the caller's reference passes to the runtime, and the error kept before has
        // just been released.
        g_lastReturned = err;
    }
    return E_FAIL;
}

void KVRThrowMathError(const char* what, const char* file, int line)
{
    KVRError::Throw(new KVRMathError("KVRMathError", what), file, line);
}

void KVRThrowIndexError(const char* what, const char* file, int line)
{
    KVRError::Throw(new KVRIndexError("KVRIndexError", what), file, line);
}

namespace kvr {
void ThrowErrorNullVar()
{
    KVRError::Throw(new KVRNullVarError("KVRNullVarError", "NullVar"), __FILE__, __LINE__);
}
} // namespace kvr

KVRError* KVRXHContextCxx::CatchBlockProlog(const KVRError::ThrowSmartPtr& caught)
{
    Flush();
    err_ = caught.get();
    // The caught pointer's reference ends with its handler; this one keeps the returned error
    // valid until Flush or the frame's end.
    if (err_) err_->AddRef();
    return err_;
}

void KVRXHContextCxx::Flush()
{
    if (KVRError* e = err_) {
        err_ = nullptr;
        e->Release();
    }
}

void KVRFatalError(const char* text, const char* file, int line)
{
    kvr::JournalRecord(
        {"KVRFatalError", nullptr, false, {text ? text : "", file ? file : "", std::to_string(line)}});
    throw KVRFatalErrorException(text ? text : "");
}

void KVRSysLogAbend(const char* text)
{
    kvr::JournalRecord({"KVRSysLogAbend", nullptr, false, {text ? text : "(null)"}});
}
