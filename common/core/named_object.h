// Base of every named object of both programs: a name (the sort key of its collection)
// and a free-text description. An empty text is the absent text of the stream form.
#pragma once

#include <string>
#include <string_view>

#include "object_stream.h"

namespace core {

class NamedObject {
  public:
    NamedObject() = default;
    NamedObject(std::string_view name, std::string_view description)
        : name_(name), description_(description) {}
    virtual ~NamedObject() = default;
    NamedObject(const NamedObject&) = default;
    NamedObject& operator=(const NamedObject&) = default;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::string& Description() const { return description_; }
    void SetName(std::string_view name) { name_ = name; }
    void SetDescription(std::string_view description) { description_ = description; }

    // The two texts in stream form, Name first.
    void Store(StreamWriter& w) const;
    void Load(StreamReader& r);

  private:
    std::string name_;
    std::string description_;
};

// Key order of every collection: ASCII a-z fold to A-Z, then unsigned byte order;
// a prefix sorts first. Returns <0, 0, >0.
int CompareNames(std::string_view a, std::string_view b);

inline bool SameName(std::string_view a, std::string_view b) {
    return CompareNames(a, b) == 0;
}

}  // namespace core
