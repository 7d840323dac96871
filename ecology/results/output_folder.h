// The folder of a chart or demonstration mode, written whole or not at all: every file
// goes to a temporary file beside its target as it is made, and Commit puts them all in
// place together, so that a failed or interrupted run (Ctrl-C) leaves the files of an
// earlier run as they were. A folder the run made and put nothing in is removed again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "common/core/file_io.h"

class QImage;

namespace ecoresults {

class OutputFolder {
  public:
    // `interrupted` is asked between files (it may be empty); the outcome goes to
    // `status` (1 output failed, 130 interrupted) and `messages`.
    OutputFolder(std::string dir, std::function<bool()> interrupted, int& status,
                 std::vector<std::string>& messages);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // Makes the folder when missing; false (told) when it cannot be.
    [[nodiscard]] bool Make();
    // True (told) once the run is interrupted.
    [[nodiscard]] bool Interrupted();
    // False (told) when the file cannot be written or the run was interrupted.
    [[nodiscard]] bool Add(const QString& name, const QImage& image);
    [[nodiscard]] bool Add(const QString& name, std::string_view text);
    // Puts every file in place.
    void Commit();

  private:
    bool Failed(const std::string& file, const core::IoStatus& status);

    std::string dir_;
    std::function<bool()> interrupted_;
    int& status_;
    std::vector<std::string>& messages_;
    std::unique_ptr<core::FileSetWriter> files_ = std::make_unique<core::FileSetWriter>();
    bool made_ = false;
};

}  // namespace ecoresults
