/*
 * Keeps a strategy's measures behind range-checked access and streams them as a fixed run of flag
 * and value pairs. SetMeasure and GetMeasure both force the value of an inactive measure to 0,
 * while Store and Load work on the raw array. Store and Load must keep the same field order.
 */
#include "ecology/model/eco_strategy.h"

#include "ecology/model/stream_flags.h"

namespace ecology {

namespace {
constexpr std::array<std::string_view, kMeasureCount> kMeasureLabels = {
    "M_NPi/ CNP/ Marine park",
    "  -  /  - / Fishing season",
    "M_FGi/ CFG/ Real. fish grounds",
    "SRFi / CSR/ Change ship route",
    "SSFi / CSS/ Incr surveillance",
    "SFFi / CSF/ Anti-fouling alt",
    "HSFi / CHS/ Harbour sanitation",
    "HBFi / CHB/ Bilgewater collect",
    "ESFi / CES/ Real sand extr sites",
    "  -  /  - / Incr sand extract",
    "  -  / CIS/ Reduc ind discharge",
    "  -  /  - / Incr tourism",
    "Not used",
    "Not used",
    "Not used",
};

bool InRange(int i) {
    return i >= 0 && i < kMeasureCount;
}
}  // namespace

// The returned view points at static text, so it stays valid for the whole run.
std::string_view MeasureLabel(int i) {
    return InRange(i) ? kMeasureLabels[static_cast<std::size_t>(i)] : std::string_view{};
}

void EcoStrategy::SetMeasure(int i, bool active, double value) {
    if (!InRange(i))
        return;
    measures_[static_cast<std::size_t>(i)] = {active, active ? value : 0.0};
}

EcoMeasure EcoStrategy::GetMeasure(int i) const {
    if (!InRange(i))
        return {};
    const EcoMeasure& m = measures_[static_cast<std::size_t>(i)];
    // Masks the value again because Load may have filled an inactive measure with a nonzero one: a
    // stored pair (0, 0.3) is returned as (false, 0).
    return {m.active, m.active ? m.value : 0.0};
}

void EcoStrategy::Store(core::StreamWriter& w, const EcoStreamOptions& options) const {
    NamedObject::Store(w);
    w.PutByte(options.define || predefined_ ? 1 : 0);
    for (const EcoMeasure& m : measures_) {
        w.PutByte(m.active ? 1 : 0);
        w.PutReal(m.value);
    }
}

std::unique_ptr<EcoStrategy> EcoStrategy::Load(core::StreamReader& r,
                                               const EcoStreamOptions& options) {
    auto s = std::make_unique<EcoStrategy>();
    s->NamedObject::Load(r);
    const bool predefined = ReadFlag(r, "strategy Predefined flag");
    s->predefined_ = predefined && !options.define;
    // The record holds no count of measures, so changing kMeasureCount changes its length and
    // breaks the reading of existing records.
    for (EcoMeasure& m : s->measures_) {
        m.active = ReadFlag(r, "measure Active flag");
        m.value = r.Real();
    }
    if (!r.Ok())
        return nullptr;
    return s;
}

}  // namespace ecology
