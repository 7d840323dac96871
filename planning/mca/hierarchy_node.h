// One node of the MCA objectives hierarchy: the goal (level 1), objectives (2), criteria
// (3) and alternatives under criteria (4); level 0 for entries of the criteria catalogue
// and of the alternatives list.
//
// Stored record (after type id 1014), little-endian:
//   text Name, text Description, int16 Id, Level, ParentId, FirstChildId, PrevSiblingId,
//   NextSiblingId, LayoutX, LayoutY, LayoutSpare, double LocalWeight, GlobalWeight,
//   int16 SpareWord, text ScenarioName, text StrategyName, uint8 CriterionCode,
//   double RoughValue, int16 ClassIndex, 5 x double ClassBorders.
// The four node references are in memory only; they are rebuilt from the ids on load.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/core/named_object.h"
#include "common/core/object_stream.h"

namespace mca {

inline constexpr std::uint16_t kHierarchyNodeTypeId = 1014;
// Criterion code meaning "no computed criterion".
inline constexpr std::uint8_t kNoCriterion = 41;

class HierarchyNode : public core::NamedObject {
  public:
    static constexpr std::uint16_t kTypeId = kHierarchyNodeTypeId;
    // Smallest stored record: four empty texts, 11 int16, 3 doubles, 1 byte, 5 borders.
    static constexpr std::size_t kMinRecordBytes = 4 * 2 + 11 * 2 + 3 * 8 + 1 + 5 * 8;

    HierarchyNode() = default;
    HierarchyNode(std::string_view name, std::string_view description)
        : NamedObject(name, description) {}

    std::int16_t Id = 0;
    std::int16_t Level = 0;
    HierarchyNode* Parent = nullptr;
    HierarchyNode* FirstChild = nullptr;
    HierarchyNode* PrevSibling = nullptr;
    HierarchyNode* NextSibling = nullptr;
    std::int16_t ParentId = -1;
    std::int16_t FirstChildId = -1;
    std::int16_t PrevSiblingId = -1;
    std::int16_t NextSiblingId = -1;
    std::int16_t LayoutX = 0;
    std::int16_t LayoutY = 0;
    std::int16_t LayoutSpare = 0;
    double LocalWeight = 1.0;
    double GlobalWeight = 1.0;
    std::int16_t SpareWord = 0;
    std::string ScenarioName;
    std::string StrategyName;
    std::uint8_t CriterionCode = kNoCriterion;
    double RoughValue = 0.0;
    std::int16_t ClassIndex = 0;
    std::array<double, 5> ClassBorders{};

    // A copy of the stored fields; references are not copied.
    [[nodiscard]] std::unique_ptr<HierarchyNode> CloneFields() const;

    void Store(core::StreamWriter& w) const;
    static std::unique_ptr<HierarchyNode> Load(core::StreamReader& r);
};

}  // namespace mca
