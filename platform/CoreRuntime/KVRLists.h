#pragma once
// The platform's lists, 1-based. Indexing outside 1..Size() throws KVRIndexError.

#include "KVRError.h"
#include "KVRUnicodeString.h"
#include "KVR_var.h"

#include <algorithm>
#include <vector>

namespace kvr {
// Lists are plain objects that callers delete; they are counted so leaks show in tests.
struct KVR_PLATFORM_API CountedList {
    CountedList() { LiveAdd(KVRLiveCategory::List, 1); }
    CountedList(const CountedList&) { LiveAdd(KVRLiveCategory::List, 1); }
    CountedList& operator=(const CountedList&) = default;
    ~CountedList() { LiveAdd(KVRLiveCategory::List, -1); }
};
} // namespace kvr

// A list of values (handles or plain values), 1-based.
template <class T> class KVRListVal : private kvr::CountedList {
public:
    KVRListVal() = default;

    int Size() const { return static_cast<int>(items_.size()); }
    void Append(const T& v) { items_.push_back(v); }
    void Append(const KVRListVal& other)
    {
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    }
    // v becomes entry `pos`; 1..Size()+1.
    void InsertAt(int pos, const T& v)
    {
        Check(pos, Size() + 1);
        items_.insert(items_.begin() + (pos - 1), v);
    }
    void RemovePosition(int pos)
    {
        Check(pos, Size());
        items_.erase(items_.begin() + (pos - 1));
    }
    void RemoveAll() { items_.clear(); }
    // Removes every entry that `other` holds; returns how many went.
    int Remove(const KVRListVal& other)
    {
        const auto before = items_.size();
        std::erase_if(items_, [&](const T& v) { return other.Locate(v) != 0; });
        return static_cast<int>(before - items_.size());
    }
    // Position of the first entry equal to `v` (handles: same identity) at or after `from`; 0 if none.
    int Locate(const T& v, int from = 1) const
    {
        for (int i = std::max(from, 1); i <= Size(); ++i)
            if (items_[static_cast<std::size_t>(i - 1)] == v) return i;
        return 0;
    }
    T& operator[](int pos)
    {
        Check(pos, Size());
        return items_[static_cast<std::size_t>(pos - 1)];
    }
    const T& operator[](int pos) const
    {
        Check(pos, Size());
        return items_[static_cast<std::size_t>(pos - 1)];
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static void Check(int pos, int last)
    {
        if (pos < 1 || pos > last) KVRThrowIndexError("list position out of range", __FILE__, __LINE__);
    }
    std::vector<T> items_;
};

// A list of plain numbers, 1-based.
template <class T> class KVRRawColl : public KVRListVal<T> {
public:
    // Removes exact repeats, keeping first occurrences; returns the number removed.
    int RemoveDuplicates()
    {
        KVRRawColl kept;
        int removed = 0;
        for (const T& v : *this) {
            if (kept.Locate(v))
                ++removed;
            else
                kept.Append(v);
        }
        *this = kept;
        return removed;
    }
};

using KVRListValKVRBaseUnknown_var = KVRListVal<KVRBaseUnknown_var>;
using KVRListValKVRUnicodeString = KVRListVal<KVRUnicodeString>;
using KVRRawCollint = KVRRawColl<int>;
using KVRRawColldouble = KVRRawColl<double>;

// A list of plain pointers, 1-based: it holds no reference, so what it lists must be kept alive by
// its owner.
template <class T> class KVRListPtr : public KVRListVal<T*> {
};

class KVRBody;
using KVRListPtrKVRBody = KVRListPtr<KVRBody>;
class KVRCell;
using KVRListPtrKVRCell = KVRListPtr<KVRCell>;
