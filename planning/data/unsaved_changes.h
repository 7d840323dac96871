// Whether the user selections hold changes the last load or save did not see: a
// comparison of what the user defined (everything the file stores except the results
// the engine computes and their "calculated" flags) with a copy taken at that load or
// save. Computed, not counted, so no operation can forget to report a change, and
// changing a value back is no change.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/data/mca_section.h"
#include "planning/data/planning_objects.h"

namespace planning {

// The user-defined content of the user selections, in the file's form without the
// computed results.
[[nodiscard]] std::vector<std::uint8_t> DefinedContent(const PlanningObjects& objects,
                                                       const McaSection& mca);

class UnsavedChanges {
  public:
    // After a load or a save (and at start): the current content is what is on file.
    void MarkSaved(const PlanningObjects& objects, const McaSection& mca);
    // True when the content differs from the one marked; true before any mark.
    [[nodiscard]] bool Changed(const PlanningObjects& objects, const McaSection& mca) const;

  private:
    std::vector<std::uint8_t> saved_;
    bool marked_ = false;
};

}  // namespace planning
