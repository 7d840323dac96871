// The MCA state as a section of the user-selections file: stores the live model, parses
// into a staged model (validated) and makes it live only on commit.
#pragma once

#include <optional>

#include "planning/data/mca_section.h"
#include "planning/mca/mca_model.h"

namespace planning {
class PlanningObjects;
}

namespace mca {

class McaFileSection : public planning::McaSection {
  public:
    explicit McaFileSection(McaModel& live) : live_(live) {}

    void Store(core::StreamWriter& w) const override { live_.Store(w); }
    bool Parse(core::StreamReader& r, const planning::PlanningObjects& parsed) override;
    void CommitParsed() override;
    void ResetToBuiltIn() override;

  private:
    McaModel& live_;
    std::optional<McaModel> staged_;
};

// Rough values from the cases of the planning objects (a case not calculated yet is
// calculated first through its calculator).
CaseValueLookup RoughValuesFrom(const planning::PlanningObjects& objects);

}  // namespace mca
