/*
 * Owns the hierarchy nodes in a vector and keeps beside it a growth limit that goes into the
 * stream but never restricts the vector. Single insertions grow the limit directly, while a
 * rebuild goes through TakeItems and then ReplaceItems, which rely on the count remembered between
 * them. Store and Load handle the same sequence of type ids, header and records, so a change to
 * one needs the same change in the other.
 */
#include "planning/mca/node_list.h"

#include <utility>

namespace mca {

int NodeList::IndexOf(const HierarchyNode* node) const {
    for (int i = 0; i < Count(); ++i) {
        if (items_[static_cast<std::size_t>(i)].get() == node)
            return i;
    }
    return -1;
}

HierarchyNode* NodeList::InsertAt(int index, std::unique_ptr<HierarchyNode> node) {
    // An index outside the list appends instead of failing.
    if (index < 0 || index > Count())
        index = Count();
    GrowLimit(Count(), Count() + 1);
    HierarchyNode* raw = node.get();
    items_.insert(items_.begin() + index, std::move(node));
    return raw;
}

void NodeList::GrowLimit(int from, int to) {
    for (int c = from; c < to; ++c) {
        // With limit 40 and delta 5, going from 40 to 41 items raises the limit to 45. The second
        // test stops growth before the 16-bit value would overflow.
        if (c >= limit_ && limit_ <= INT16_MAX - delta_)
            limit_ = static_cast<std::int16_t>(limit_ + delta_);
    }
}

std::vector<std::unique_ptr<HierarchyNode>> NodeList::TakeItems() {
    takenCount_ = Count();
    return std::exchange(items_, {});
}

void NodeList::ReplaceItems(std::vector<std::unique_ptr<HierarchyNode>> items) {
    // Counts from the size at TakeItems, since the list is empty by now: 38 taken and 47 put back
    // turns limit 40 into 50.
    GrowLimit(takenCount_, static_cast<int>(items.size()));
    items_ = std::move(items);
}

void NodeList::RemoveAt(int index) {
    if (index >= 0 && index < Count())
        items_.erase(items_.begin() + index);
}

int NodeList::FindNodeByName(std::string_view name) const {
    int found = -1;
    for (int i = 0; i < Count(); ++i) {
        if (items_[static_cast<std::size_t>(i)]->Name() == name)
            found = i;
    }
    return found;
}

HierarchyNode* NodeList::FindNodeById(std::int16_t id) const {
    HierarchyNode* found = nullptr;
    for (const auto& n : items_) {
        if (n->Id == id)
            found = n.get();
    }
    return found;
}

void NodeList::Store(core::StreamWriter& w) const {
    w.PutTypeId(kTypeId);
    w.PutCollectionHeader(Count(), limit_, delta_);
    for (const auto& n : items_) {
        w.PutTypeId(HierarchyNode::kTypeId);
        n->Store(w);
    }
}

bool NodeList::Load(core::StreamReader& r) {
    items_.clear();
    if (!r.ExpectTypeId(kTypeId))
        return false;
    const auto h = r.Collection(2 + HierarchyNode::kMinRecordBytes);
    if (!h)
        return false;
    limit_ = h->limit;
    delta_ = h->delta;
    for (int i = 0; i < h->count; ++i) {
        if (!r.ExpectTypeId(HierarchyNode::kTypeId))
            break;
        auto n = HierarchyNode::Load(r);
        if (!n)
            break;
        items_.push_back(std::move(n));
    }
    // A partly read list is dropped as a whole, though the limit and delta from the header stay.
    if (!r.Ok()) {
        items_.clear();
        return false;
    }
    return true;
}

}  // namespace mca
