#pragma once
// Result codes and the small scalar types every platform library shares.

#include <compare>
#include <cstddef>
#include <cstdint>

using HRESULT = std::int32_t;
using KVRBoolean = unsigned char;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

inline constexpr KVRBoolean TRUE = 1;
inline constexpr KVRBoolean FALSE = 0;

// Interface and class identifiers: a fixed hash of the name, so they are compile-time constants
// that stay the same from one build to the next.
struct KVRGUID {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
    friend constexpr auto operator<=>(const KVRGUID&, const KVRGUID&) = default;
};
using IID = KVRGUID;
using CLSID = KVRGUID;

constexpr KVRGUID KVRMakeGUID(const char* name)
{
    std::uint64_t h1 = 0xcbf29ce484222325ull; // FNV-1a, two seeds
    std::uint64_t h2 = 0x84222325cbf29ce4ull;
    for (const char* p = name; *p; ++p) {
        h1 = (h1 ^ static_cast<unsigned char>(*p)) * 0x100000001b3ull;
        h2 = (h2 ^ static_cast<unsigned char>(*p)) * 0x100000001b3ull;
        h2 ^= h2 >> 29;
    }
    return {h1, h2};
}

struct KVRGUIDHash {
    std::size_t operator()(const KVRGUID& g) const noexcept
    {
        return static_cast<std::size_t>(g.hi ^ (g.lo * 31));
    }
};

// Everything the stand-in platform offers to the module is exported by name: the module is built
// with hidden visibility, so its references to platform symbols must say where they come from.
#define KVR_PLATFORM_API __attribute__((visibility("default")))
