/*
 * Saves and restores a scenario as a fixed sequence of fields, and turns its species trend into a
 * factor. The record carries no field tags, so Store and Load must keep the same order.
 */
#include "ecology/model/eco_scenario.h"

#include "ecology/model/stream_flags.h"

namespace ecology {

double TrendFactorOf(SpeciesTrend trend) {
    switch (trend) {
        case SpeciesTrend::Negative:
            return 0.8;
        case SpeciesTrend::Positive:
            return 1.2;
        case SpeciesTrend::NoTrend:
            break;
    }
    return 1.0;
}

void EcoScenario::Store(core::StreamWriter& w, const EcoStreamOptions& options) const {
    NamedObject::Store(w);
    w.PutByte(options.define || predefined_ ? 1 : 0);
    w.PutReal(economy_);
    w.PutByte(static_cast<std::uint8_t>(trend_));
    w.PutReal(pollution_);
    w.PutReal(seaLevelRise_);
}

std::unique_ptr<EcoScenario> EcoScenario::Load(core::StreamReader& r,
                                               const EcoStreamOptions& options) {
    auto s = std::make_unique<EcoScenario>();
    s->NamedObject::Load(r);
    // The flag is read even when define discards it, to keep the reader in step with the record.
    const bool predefined = ReadFlag(r, "scenario Predefined flag");
    s->predefined_ = predefined && !options.define;
    s->economy_ = r.Real();
    const std::uint8_t trend = r.Byte();
    if (r.Ok() && trend > 2)
        r.Fail("species trend " + std::to_string(trend) + " out of range");
    // An out-of-range byte becomes 1, so trend_ holds a valid enumerator until the failed reader
    // makes Load return nullptr.
    s->trend_ = static_cast<ecology::SpeciesTrend>(trend > 2 ? 1 : trend);
    s->pollution_ = r.Real();
    s->seaLevelRise_ = r.Real();
    if (!r.Ok())
        return nullptr;
    return s;
}

}  // namespace ecology
