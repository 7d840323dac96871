/*
 * Collects output files and puts them in place together. Make comes first, then an Add for each
 * file, then Commit; the destructor clears up whatever was not committed. Outcomes go to the
 * caller's status and messages, which are held by reference and must outlive this object.
 */
#include "ecology/results/output_folder.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include <QImage>

#include "common/ui/png_bytes.h"
#include "ecology/results/report_mode.h"

namespace ecoresults {

namespace fs = std::filesystem;

OutputFolder::OutputFolder(std::string dir, std::function<bool()> interrupted, int& status,
                           std::vector<std::string>& messages)
    : dir_(std::move(dir)),
      interrupted_(std::move(interrupted)),
      status_(status),
      messages_(messages) {}

OutputFolder::~OutputFolder() {
    files_.reset();  // the temporary files of what was not put in place go first
    std::error_code ec;
    // Temporary files still in the folder would make it count as not empty. A folder that was
    // there before the run stays, even when empty.
    if (made_ && fs::is_empty(dir_, ec))
        fs::remove(dir_, ec);
}

bool OutputFolder::Make() {
    std::error_code ec;
    // Must be asked before create_directories, after which the folder exists either way.
    made_ = !fs::exists(dir_, ec);
    fs::create_directories(dir_, ec);
    if (ec || !fs::is_directory(dir_, ec)) {
        made_ = false;
        status_ = 1;
        messages_.push_back("the folder \"" + dir_ + "\" cannot be made");
        return false;
    }
    return true;
}

bool OutputFolder::Interrupted() {
    if (!interrupted_ || !interrupted_())
        return false;
    status_ = kInterruptedStatus;
    // Replaces earlier messages instead of adding to them, so the interruption is the only thing
    // told.
    messages_ = {"interrupted; nothing was written to " + dir_};
    return true;
}

bool OutputFolder::Failed(const std::string& file, const core::IoStatus& status) {
    if (status.interrupted) {
        status_ = kInterruptedStatus;
        messages_ = {"interrupted; nothing was written to " + dir_};
    } else {
        status_ = 1;
        messages_.push_back("\"" + file + "\" cannot be written: " + status.message);
    }
    // Always false, so that Add can report and return in one statement.
    return false;
}

bool OutputFolder::Add(const QString& name, const QImage& image) {
    const std::string file = (fs::path(dir_) / name.toStdString()).string();
    const std::optional<std::string> png = ui::PngBytes(image);
    if (!png)
        return Failed(file, core::IoStatus::Failure("the picture cannot be made"));
    // The text overload checks for interruption, once the picture is already encoded.
    return Add(name, *png);
}

bool OutputFolder::Add(const QString& name, std::string_view text) {
    if (Interrupted())
        return false;
    const std::string file = (fs::path(dir_) / name.toStdString()).string();
    if (const core::IoStatus status = files_->Add(file, text); !status)
        return Failed(file, status);
    return true;
}

void OutputFolder::Commit() {
    // The last point at which an interruption is noticed; after it the files are put in place.
    if (Interrupted())
        return;
    if (const core::IoStatus status = files_->Commit(); !status)
        (void)Failed(dir_, status);
}

}  // namespace ecoresults
