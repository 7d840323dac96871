// Plain owning list of hierarchy nodes (stream type 1015): Count, Limit, Delta, then each
// node as type id 1014 + record. Kept in insertion order (the hierarchy's pre-order).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "planning/mca/hierarchy_node.h"

namespace mca {

inline constexpr std::uint16_t kNodeListTypeId = 1015;

class NodeList {
  public:
    static constexpr std::uint16_t kTypeId = kNodeListTypeId;

    explicit NodeList(std::int16_t limit = 40, std::int16_t delta = 5)
        : limit_(limit), delta_(delta) {}

    [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] HierarchyNode* At(int index) const {
        return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].get()
                                             : nullptr;
    }
    [[nodiscard]] int IndexOf(const HierarchyNode* node) const;

    HierarchyNode* InsertAt(int index, std::unique_ptr<HierarchyNode> node);
    HierarchyNode* Append(std::unique_ptr<HierarchyNode> node) {
        return InsertAt(Count(), std::move(node));
    }
    void RemoveAt(int index);
    void Clear() { items_.clear(); }

    // For operations that rebuild the whole list in one pass: the items are taken out,
    // and put back with the limit grown as if each new item had been inserted singly.
    [[nodiscard]] std::vector<std::unique_ptr<HierarchyNode>> TakeItems();
    void ReplaceItems(std::vector<std::unique_ptr<HierarchyNode>> items);

    // Exact (case-sensitive) name match; the last matching item wins. -1 when none.
    [[nodiscard]] int FindNodeByName(std::string_view name) const;
    // The last item with that id, or nullptr.
    [[nodiscard]] HierarchyNode* FindNodeById(std::int16_t id) const;

    [[nodiscard]] std::int16_t Limit() const { return limit_; }
    [[nodiscard]] std::int16_t Delta() const { return delta_; }

    // Object form: type id 1015, header, the nodes.
    void Store(core::StreamWriter& w) const;
    bool Load(core::StreamReader& r);

  private:
    // The limit as it grows by one delta whenever an item is added to a full list, for
    // the count going from `from` to `to`.
    void GrowLimit(int from, int to);

    std::vector<std::unique_ptr<HierarchyNode>> items_;
    std::int16_t limit_;
    std::int16_t delta_;
    int takenCount_ = 0;
};

}  // namespace mca
