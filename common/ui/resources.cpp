/*
 * Finds resources by name or number and turns their bytes into layouts, configurations, tables,
 * texts and pictures. The loaders for grids, strings and texts resolve the name with FindResource
 * and read it with ReadResource; dialog layouts go straight to a path built from their number.
 * Where a parser follows, its message is prefixed with the resource concerned.
 */
#include "common/ui/resources.h"

#include <algorithm>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/file_io.h"

namespace ui {

namespace {

std::optional<QByteArray> ReadResource(const QString& path) {
    QFile file(path);
    // FindResource returns an empty path when nothing matches, so its callers can pass the result
    // on unchecked. An empty file is no failure and yields an empty array.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

}  // namespace

QString FindResource(const QString& folder, const QString& fileName) {
    const QString exact = folder + "/" + fileName;
    // The exact spelling wins when two entries differ only in letter case, and it spares listing
    // the folder.
    if (QFile::exists(exact))
        return exact;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return folder + "/" + entry;
    }
    return {};
}

std::optional<DialogLayout> LoadDialogLayout(int dialogId, std::string& error) {
    const QString path = QString(":/dialogs/%1.dlg").arg(dialogId);
    const auto bytes = ReadResource(path);
    if (!bytes) {
        error = "no layout for dialog " + std::to_string(dialogId);
        return std::nullopt;
    }
    DialogLayoutParse parse = ParseDialogLayout(bytes->toStdString());
    if (!parse.layout) {
        error = path.toStdString() + ", " + parse.error;
        return std::nullopt;
    }
    // The number in the text must agree with the file name: 12.dlg declaring dialog 13 is refused.
    if (parse.layout->id != dialogId) {
        error = path.toStdString() + " declares dialog " + std::to_string(parse.layout->id);
        return std::nullopt;
    }
    return std::move(parse.layout);
}

std::optional<GridConfig> LoadGridConfig(const std::string& name, std::string& error) {
    const auto bytes = ReadResource(FindResource(":/grids", QString::fromStdString(name) + ".grd"));
    if (!bytes) {
        error = "no grid configuration " + name;
        return std::nullopt;
    }
    GridConfigParse parse = ParseGridConfig(bytes->toStdString());
    if (!parse.config) {
        error = "grid configuration " + name + ", " + parse.error;
        return std::nullopt;
    }
    return std::move(parse.config);
}

std::optional<StringTable> LoadStringTable(const QString& program, std::string& error) {
    const auto bytes = ReadResource(FindResource(":/strings", program + ".str"));
    if (!bytes) {
        error = "no string table " + program.toStdString();
        return std::nullopt;
    }
    StringTable::Parse parse = StringTable::FromText(bytes->toStdString());
    // No early return is needed: on failure the table is empty, and moving it out below yields
    // nullopt.
    if (!parse.table)
        error = "string table " + program.toStdString() + ", " + parse.error;
    return std::move(parse.table);
}

std::optional<QString> LoadNamedText(const QString& name) {
    const auto bytes = ReadResource(FindResource(":/texts", name + ".txt"));
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

QPixmap LoadPicture(const QString& name) {
    if (name.isEmpty())
        return {};
    // Any suffix is kept: "logo" becomes "logo.png", "logo.bmp" stays, and "v1.2" counts as having
    // the suffix "2".
    const QString file = QFileInfo(name).suffix().isEmpty() ? name + ".png" : name;
    QString path = FindResource(":/pictures", file);
    // The data folder is searched only when no compiled-in picture matches.
    if (path.isEmpty()) {
        if (const auto found = core::FindDataFile("pictures/" + file.toStdString()))
            path = QString::fromStdString(found->string());
    }
    QPixmap pixmap;
    if (!path.isEmpty())
        pixmap.load(path);
    return pixmap;
}

QList<int> DialogLayoutNumbers() {
    QList<int> numbers;
    for (const QString& entry : QDir(":/dialogs").entryList(QDir::Files)) {
        bool ok = false;
        const int n = QFileInfo(entry).baseName().toInt(&ok);
        // Entries whose name before the first dot is not a number are skipped.
        if (ok)
            numbers.append(n);
    }
    // The listing is ordered by name, which puts "10" before "9", so the numbers are sorted again
    // by value.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QStringList GridConfigNames() {
    QStringList names;
    for (const QString& entry : QDir(":/grids").entryList(QDir::Files))
        names.append(QFileInfo(entry).baseName());
    return names;
}

}  // namespace ui
