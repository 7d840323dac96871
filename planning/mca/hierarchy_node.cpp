/*
 * Copies, writes and reads a single node record. Store and Load handle the same fields in the same
 * order and width, so a change to one needs the same change in the other and in kMinRecordBytes. A
 * loaded node has its link ids but null pointers until McaModel::Relink resolves them.
 */
#include "planning/mca/hierarchy_node.h"

namespace mca {

std::unique_ptr<HierarchyNode> HierarchyNode::CloneFields() const {
    auto n = std::make_unique<HierarchyNode>(*this);
    // The copy constructor also copied the pointers into the source's tree; the ids are kept.
    n->Parent = n->FirstChild = n->PrevSibling = n->NextSibling = nullptr;
    return n;
}

void HierarchyNode::Store(core::StreamWriter& w) const {
    NamedObject::Store(w);
    for (const std::int16_t v : {Id, Level, ParentId, FirstChildId, PrevSiblingId, NextSiblingId,
                                 LayoutX, LayoutY, LayoutSpare}) {
        w.PutInt16(v);
    }
    w.PutReal(LocalWeight);
    w.PutReal(GlobalWeight);
    w.PutInt16(SpareWord);
    w.PutText(ScenarioName);
    w.PutText(StrategyName);
    w.PutByte(CriterionCode);
    w.PutReal(RoughValue);
    w.PutInt16(ClassIndex);
    for (const double b : ClassBorders)
        w.PutReal(b);
}

std::unique_ptr<HierarchyNode> HierarchyNode::Load(core::StreamReader& r) {
    auto n = std::make_unique<HierarchyNode>();
    n->NamedObject::Load(r);
    for (std::int16_t* v : {&n->Id, &n->Level, &n->ParentId, &n->FirstChildId, &n->PrevSiblingId,
                            &n->NextSiblingId, &n->LayoutX, &n->LayoutY, &n->LayoutSpare}) {
        *v = r.Int16();
    }
    n->LocalWeight = r.Real();
    n->GlobalWeight = r.Real();
    n->SpareWord = r.Int16();
    n->ScenarioName = r.Text();
    n->StrategyName = r.Text();
    n->CriterionCode = r.Byte();
    n->RoughValue = r.Real();
    n->ClassIndex = r.Int16();
    for (double& b : n->ClassBorders)
        b = r.Real();
    // One check after the last read: a node whose record failed is dropped, not returned half
    // filled.
    if (!r.Ok())
        return nullptr;
    return n;
}

}  // namespace mca
