/*
 * Maps a flat index in file order to a field of the constants, so that reading and writing share
 * one definition of the layout. Both directions build an array through Slot and hand it to the
 * constants-file functions: reading passes addresses to fill, writing passes copies of the values.
 * Changing the order here changes the file format for both.
 */
#include "ecology/model/eco_model_constants.h"

#include <vector>

namespace ecology {

namespace {

// Serves const and non-const constants alike, with Ptr becoming const double* or double*. Each
// block either takes the index or subtracts its own length and passes the rest on: 96 becomes 21,
// 15, 5 and then 0, which is TCC.
template <typename C>
auto* ModelConstantSlot(C& c, std::size_t index) {
    using Ptr = decltype(&c.HYF);
    constexpr std::size_t kA = kConstantsAreas;
    // Row-major by measure: index 52 is measure 10, area 2.
    if (index < 75)
        return &c.MeasureEffect[index / kA][index % kA];
    index -= 75;
    if (index < 6)
        return &c.Growth[index];
    index -= 6;
    if (index < 10) {
        const Ptr fields[] = {&c.HYF,  &c.EYF, &c.TYF, &c.TBF, &c.TWFv,
                              &c.TWFo, &c.FLC, &c.HLC, &c.ELC, &c.TLC};
        return fields[index];
    }
    index -= 10;
    if (index < 5)
        return &c.BaseYield[index];
    index -= 5;
    if (index < 9) {
        const Ptr fields[] = {&c.TCC,   &c.EPT, &c.G,      &c.DOLP, &c.A,
                              &c.HCRIT, &c.CRC, &c.SAFLEV, &c.CCAT};
        return fields[index];
    }
    index -= 9;
    if (index < 4) {
        const Ptr fields[] = {&c.CRT, &c.CHa, &c.CPRM, &c.CPT};
        return fields[index];
    }
    index -= 4;
    if (index < 15)
        return &c.MeasureCost[index];
    return static_cast<Ptr>(nullptr);
}

}  // namespace

double* EcoModelConstants::Slot(std::size_t index) {
    return ModelConstantSlot(*this, index);
}

const double* EcoModelConstants::Slot(std::size_t index) const {
    return ModelConstantSlot(*this, index);
}

ConstantsReadStatus ReadModelConstants(const std::filesystem::path& path,
                                       EcoModelConstants& constants) {
    std::array<double*, EcoModelConstants::kValueCount> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = constants.Slot(i);
    return ReadConstantsFile(path, slots);
}

core::IoStatus WriteModelConstants(const std::filesystem::path& path,
                                   const EcoModelConstants& constants) {
    std::array<double, EcoModelConstants::kValueCount> values{};
    // The block lengths add up to kValueCount, so Slot gives no null pointer in this range.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = *constants.Slot(i);
    return WriteConstantsFile(path, values);
}

}  // namespace ecology
