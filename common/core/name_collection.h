// Sorted, owning collection of named objects keyed by name (case-insensitive on ASCII
// letters, no duplicates). Count, Limit and Delta follow the stored collection form:
// Limit grows by Delta when Count reaches it, and is written back as it was read, so a
// file round-trips byte for byte. Limit is bookkeeping only; storage is a vector.
//
// A collection read from a stream keeps the stored item order (it is not re-sorted); a
// stored collection whose names are not strictly ascending is refused as damaged.
//
// T derives from NamedObject and provides:
//   static constexpr std::uint16_t kTypeId;      stream type id of its record
//   void Store(StreamWriter&) const;             writes the record (after the type id)
// Loading takes a loader callable: std::unique_ptr<T>(StreamReader&).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "named_object.h"
#include "object_stream.h"

namespace core {

// A view of owned items as references, in order (a plain iterator: the standard range
// adaptors do not build with every compiler the fuzz targets use).
template <class T>
class ItemRange {
  public:
    using Base = typename std::vector<std::unique_ptr<T>>::const_iterator;
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;
        Iterator() = default;
        explicit Iterator(Base it) : it_(it) {}
        T& operator*() const { return **it_; }
        T* operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++it_;
            return old;
        }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }

      private:
        Base it_{};
    };
    explicit ItemRange(const std::vector<std::unique_ptr<T>>& items) : items_(&items) {}
    [[nodiscard]] Iterator begin() const { return Iterator(items_->begin()); }
    [[nodiscard]] Iterator end() const { return Iterator(items_->end()); }
    [[nodiscard]] std::size_t size() const { return items_->size(); }

  private:
    const std::vector<std::unique_ptr<T>>* items_;
};

template <class T>
class NameCollection {
  public:
    static constexpr std::uint16_t kTypeId = kNameCollectionTypeId;

    explicit NameCollection(std::int16_t limit = 10, std::int16_t delta = 5)
        : limit_(limit), delta_(delta) {}

    NameCollection(NameCollection&&) noexcept = default;
    NameCollection& operator=(NameCollection&&) noexcept = default;

    [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] bool Empty() const { return items_.empty(); }
    [[nodiscard]] std::int16_t Limit() const { return limit_; }
    [[nodiscard]] std::int16_t Delta() const { return delta_; }

    [[nodiscard]] T* At(int index) const {
        return (index >= 0 && index < Count()) ? items_[static_cast<std::size_t>(index)].get()
                                               : nullptr;
    }
    [[nodiscard]] T* First() const { return At(0); }

    // Items in collection order, as references.
    [[nodiscard]] ItemRange<T> Items() const { return ItemRange<T>(items_); }

    // Binary search: true when found; `index` is the first position whose key is not
    // less than `key`.
    bool Search(std::string_view key, int& index) const {
        int lo = 0;
        int hi = Count();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (CompareNames(items_[static_cast<std::size_t>(mid)]->Name(), key) < 0) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        index = lo;
        return lo < Count() && CompareNames(items_[static_cast<std::size_t>(lo)]->Name(), key) == 0;
    }

    [[nodiscard]] T* FindByName(std::string_view name) const {
        if (name.empty())
            return nullptr;
        int index = 0;
        return Search(name, index) ? At(index) : nullptr;
    }

    [[nodiscard]] int IndexOf(const T* item) const {
        for (int i = 0; i < Count(); ++i) {
            if (items_[static_cast<std::size_t>(i)].get() == item)
                return i;
        }
        return -1;
    }

    // The most items the stored form can count (a 16-bit count): a collection holds no
    // more, so that whatever it holds can be saved and read back.
    static constexpr int kMaxCount = INT16_MAX;

    // Places the item at its key position and takes ownership (item becomes null).
    // When the key is already held, or the collection is full, nothing happens and the
    // caller keeps the item. Returns the inserted item, or nullptr when rejected.
    T* Insert(std::unique_ptr<T>& item) {
        if (!item || Count() >= kMaxCount)
            return nullptr;
        int index = 0;
        if (Search(item->Name(), index))
            return nullptr;
        Grow();
        T* raw = item.get();
        items_.insert(items_.begin() + index, std::move(item));
        return raw;
    }
    T* Insert(std::unique_ptr<T>&& item) { return Insert(item); }

    // Appends without searching: for items read from a stream, which keep their order.
    T* Append(std::unique_ptr<T> item) {
        Grow();
        items_.push_back(std::move(item));
        return items_.back().get();
    }

    // Removes the item and hands it back (nullptr when it is not held).
    std::unique_ptr<T> Detach(const T* item) {
        const int i = IndexOf(item);
        if (i < 0)
            return nullptr;
        auto out = std::move(items_[static_cast<std::size_t>(i)]);
        items_.erase(items_.begin() + i);
        return out;
    }

    // Removes and destroys the item.
    void Remove(const T* item) { Detach(item); }

    void Clear() { items_.clear(); }

    // Object form: type id 998, header, each item as type id + record, Duplicates byte 0.
    void Store(StreamWriter& w) const {
        w.PutTypeId(kTypeId);
        w.PutCollectionHeader(Count(), limit_, delta_);
        for (const auto& item : items_) {
            w.PutTypeId(T::kTypeId);
            item->Store(w);
        }
        w.PutByte(0);
    }

    // Reads the object form written by Store. Every item must carry `itemTypeId`;
    // `minItemBytes` bounds the stored count by what remains of the input.
    // On failure the reader carries the reason and the collection is left empty.
    template <class Loader>
    bool Load(StreamReader& r, std::uint16_t itemTypeId, std::size_t minItemBytes, Loader&& load) {
        items_.clear();
        if (!r.ExpectTypeId(kTypeId))
            return false;
        const auto h = r.Collection(minItemBytes + 2);
        if (!h)
            return false;
        limit_ = h->limit;
        delta_ = h->delta;
        for (int i = 0; i < h->count && r.Ok(); ++i) {
            if (!r.ExpectTypeId(itemTypeId))
                break;
            std::unique_ptr<T> item = load(r);
            if (!item || !r.Ok()) {
                if (r.Ok())
                    r.Fail("unreadable collection item");
                break;
            }
            // Lookups and inserts search by name: items out of name order, or two of one
            // name, would hide items and let duplicates in. The program never writes them.
            if (!items_.empty() && CompareNames(items_.back()->Name(), item->Name()) >= 0) {
                r.Fail("collection items out of name order or repeated");
                break;
            }
            items_.push_back(std::move(item));
        }
        if (r.Ok() && r.Byte() != 0 && r.Ok())
            r.Fail("collection Duplicates flag set");
        if (!r.Ok()) {
            items_.clear();
            return false;
        }
        return true;
    }

  private:
    void Grow() {
        if (Count() >= limit_ && limit_ <= INT16_MAX - delta_) {
            limit_ = static_cast<std::int16_t>(limit_ + delta_);
        }
    }

    std::vector<std::unique_ptr<T>> items_;
    std::int16_t limit_;
    std::int16_t delta_;
};

}  // namespace core
