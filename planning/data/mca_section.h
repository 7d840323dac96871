// The MCA part of the user-selections file (items 7-15), written and read by the MCA
// layer through this interface so that the planning data knows nothing of it.
#pragma once

#include "common/core/object_stream.h"

namespace planning {

class PlanningObjects;

class McaSection {
  public:
    virtual ~McaSection() = default;
    virtual void Store(core::StreamWriter& w) const = 0;  // items 7-15
    // Parses items 7-15 into a staged copy (the live state is untouched); the parsed
    // planning objects are given for the alternatives' case references. On damage it
    // fails the reader (r.Fail) and returns false.
    virtual bool Parse(core::StreamReader& r, const PlanningObjects& parsed) = 0;
    virtual void CommitParsed() = 0;    // the staged copy becomes the live state
    virtual void ResetToBuiltIn() = 0;  // the built-in hierarchy (after a failed start-up load)
};

}  // namespace planning
