#pragma once
// Platform errors. An error is a counted object; throwing it throws a ThrowSmartPtr that owns one
// reference, and exception frames catch only that type.

#include "KVRBaseUnknown.h"
#include "KVRMetaClass.h"

#include <exception>
#include <string>
#include <vector>

class KVR_PLATFORM_API KVRError : public KVRBaseUnknown {
public:
    static KVRMetaClass* MetaObject();
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    explicit KVRError(const char* catalog = "", const char* messageId = "");
    // Out of line: the error's vtable and type information live in the platform only, also for
    // callers built with checks that name the type of each call.
    ~KVRError() override;

    // The thrown object: owns one reference to the error.
    class KVR_PLATFORM_API ThrowSmartPtr {
    public:
        explicit ThrowSmartPtr(KVRError* adopted) noexcept : err_(adopted) {}
        ThrowSmartPtr(const ThrowSmartPtr& o) noexcept;
        ThrowSmartPtr& operator=(const ThrowSmartPtr&) = delete;
        ~ThrowSmartPtr();
        KVRError* operator->() const noexcept { return err_; }
        KVRError* get() const noexcept { return err_; }

    private:
        KVRError* err_;
    };

    // Throws `err`, taking over the caller's reference.
    [[noreturn]] static void Throw(KVRError* err, const char* file, int line);
    // 1 gives S_OK; 2 gives E_FAIL and keeps `err` as the last returned error; any other mode E_FAIL.
    static HRESULT GetReturn(int mode, KVRError* err, KVRBaseUnknown* object, const char* file, int line);

    const std::string& GetMsgCatalog() const { return catalog_; }
    const std::string& GetMsgId() const { return messageId_; }
    void SetMsgId(const char* id) { messageId_ = id ? id : ""; }
    void SetNLSDiagnosticParams(int count, const char* p1 = nullptr, const char* p2 = nullptr,
                                const char* p3 = nullptr, const char* p4 = nullptr);
    const std::vector<std::string>& GetNLSDiagnosticParams() const { return params_; }
    const std::string& GetFile() const { return file_; }
    int GetLine() const { return line_; }

private:
    std::string catalog_;
    std::string messageId_;
    std::vector<std::string> params_;
    std::string file_;
    int line_ = 0;
};

// The error subclasses the platform raises.
#define KVR_DECLARE_ERROR_CLASS(Name, Base)                                                                  \
    class KVR_PLATFORM_API Name : public Base {                                                              \
    public:                                                                                                  \
        static KVRMetaClass* MetaObject();                                                                   \
        KVRMetaClass* GetMetaObject() const override { return MetaObject(); }                                \
        explicit Name(const char* catalog = #Name, const char* messageId = "") : Base(catalog, messageId) {} \
        /* Out of line: the class's vtable and type information live in the platform only. */                \
        ~Name() override;                                                                                    \
    };

KVR_DECLARE_ERROR_CLASS(KVRNullVarError, KVRError)
KVR_DECLARE_ERROR_CLASS(KVRMathError, KVRError)
KVR_DECLARE_ERROR_CLASS(KVRIndexError, KVRError)
KVR_DECLARE_ERROR_CLASS(KVRToleranceError, KVRError)
KVR_DECLARE_ERROR_CLASS(KVRWQBnullError, KVRError)

// In one platform source per class: its meta-object, based on the parent error's.
#define KVR_DEFINE_ERROR_CLASS(Name, Base)                                                                   \
    Name::~Name() = default;                                                                                 \
    KVRMetaClass* Name::MetaObject()                                                                         \
    {                                                                                                        \
        static KVRMetaClass* meta = fct_RetrieveMetaObject(                                                  \
            #Name, TypeOfClass_Implementation, Base::MetaObject(), "KVRNull", "CoreRuntime", sizeof(Name));  \
        return meta;                                                                                         \
    }

[[noreturn]] KVR_PLATFORM_API void KVRThrowMathError(const char* what, const char* file, int line);
[[noreturn]] KVR_PLATFORM_API void KVRThrowIndexError(const char* what, const char* file, int line);

// The catch side of an exception frame: CatchBlockProlog hands out the caught error, Flush
// discards it.
class KVR_PLATFORM_API KVRXHContextCxx {
public:
    KVRXHContextCxx() = default;
    KVRXHContextCxx(const KVRXHContextCxx&) = delete;
    KVRXHContextCxx& operator=(const KVRXHContextCxx&) = delete;
    ~KVRXHContextCxx() { Flush(); }

    KVRError* CatchBlockProlog(const KVRError::ThrowSmartPtr& caught);
    void Flush();

private:
    KVRError* err_ = nullptr;
};

// Runs `body` inside an exception frame: a platform error raised in it is caught and discarded.
// Returns true when the body ran to its end. Anything but a platform error passes.
// Inlined: on the accessor path the frame costs nothing until something is thrown.
template <class F> [[gnu::always_inline]] inline bool KVRRunInFrame(F&& body)
{
    try {
        body();
        return true;
    } catch (const KVRError::ThrowSmartPtr& caught) {
        KVRXHContextCxx frame;
        frame.CatchBlockProlog(caught);
        frame.Flush();
        return false;
    }
}

// A broken invariant: journaled, then thrown as something no exception frame swallows.
class KVR_PLATFORM_API KVRFatalErrorException : public std::exception {
public:
    explicit KVRFatalErrorException(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

[[noreturn]] KVR_PLATFORM_API void KVRFatalError(const char* text, const char* file, int line);
KVR_PLATFORM_API void KVRSysLogAbend(const char* text);

namespace kvr {
// The error kept by the last GetReturn in mode 2 (a reference owned by the runtime), for tests.
KVR_PLATFORM_API KVRError* LastReturnedError();
KVR_PLATFORM_API void ClearLastReturnedError();
} // namespace kvr
