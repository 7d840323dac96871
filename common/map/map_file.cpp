/*
 * Reads map text into a layer of regions made of parts, with points scaled to 16-bit drawing
 * units. The text is a series of records: a header line of three integers, the first being the
 * region id and the third the point count, then one line per point. A line reader feeds tokens to
 * the parser, which hands each converted point to a part builder, and finished parts move into the
 * region. The first error ends the reading, and the result still carries what was read before it.
 */
#include "common/map/map_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "common/core/file_io.h"

namespace maps {

namespace {

constexpr double kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr double kInt16Max = std::numeric_limits<std::int16_t>::max();

// A carriage return counts as blank, so lines ending in CR LF give the same tokens as lines ending
// in LF.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Walks the text line by line, splitting each line into blank-separated tokens.
class LineReader {
  public:
    // Keeps only a view, as do the tokens handed out, so the text must outlive the reader and its
    // tokens.
    explicit LineReader(std::string_view text) : text_(text) {}

    // Next line holding at least one token; false at the end of the text.
    bool NextLine(std::array<std::string_view, 3>& tokens, int& count) {
        while (pos_ < text_.size()) {
            std::size_t end = text_.find('\n', pos_);
            if (end == std::string_view::npos)
                end = text_.size();
            const std::string_view line = text_.substr(pos_, end - pos_);
            pos_ = end + 1;
            ++lineNumber_;
            count = 0;
            std::size_t i = 0;
            // Tokens after the third are ignored. Entries of the array from count onwards keep
            // their views of earlier lines, so callers must check count before using them.
            while (i < line.size() && count < static_cast<int>(tokens.size())) {
                while (i < line.size() && IsBlank(line[i]))
                    ++i;
                std::size_t j = i;
                while (j < line.size() && !IsBlank(line[j]))
                    ++j;
                if (j > i)
                    tokens[static_cast<std::size_t>(count++)] = line.substr(i, j - i);
                i = j;
            }
            if (count > 0)
                return true;
        }
        return false;
    }

    [[nodiscard]] int LineNumber() const { return lineNumber_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

// std::from_chars accepts no leading plus. A lone "+" is left as it is and then fails to parse.
std::string_view WithoutPlus(std::string_view t) {
    return (t.size() > 1 && t.front() == '+') ? t.substr(1) : t;
}

std::optional<long long> ParseInteger(std::string_view t) {
    t = WithoutPlus(t);
    long long v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole token must be consumed: "12.5" and "7a" are not integers.
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return v;
}

std::optional<double> ParseReal(std::string_view t) {
    t = WithoutPlus(t);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // std::from_chars also reads "inf" and "nan"; the finite check turns them away.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool Fits16(long long v) {
    return v >= kInt16Min && v <= kInt16Max;
}

// Collects the points of the part being read.
struct PartBuilder {
    MapPart part;
    double lastX = 0.0;  // last stored point before the division by s
    double lastY = 0.0;

    void Start(std::uint8_t flag, double x, double y) {
        part = MapPart{};
        part.flag = flag;
        part.firstX = static_cast<float>(x);
        part.firstY = static_cast<float>(y);
    }

    // The first two points of a part are stored unconditionally, so lastX and lastY left from an
    // earlier part do no damage. After that, a point equal to the previous one is not stored
    // again. The comparison uses the undivided values: with s = 10, 12 and 17 both become 1, yet
    // both points are kept.
    void Add(double bigX, double bigY, MapPoint p) {
        const bool moved = bigX != lastX || bigY != lastY;
        if (part.points.size() < 2 || moved)
            part.points.push_back(p);
        else
            part.points.back() = p;
        lastX = bigX;
        lastY = bigY;
    }

    // Appends the collected points (if any) to the region's parts.
    void Flush(MapRegion& region) {
        if (!part.points.empty())
            region.parts.push_back(std::move(part));
        part = MapPart{};
    }
};

class Parser {
  public:
    Parser(std::string_view text, const MapTransform& transform, std::string_view name)
        : lines_(text), transform_(transform), name_(name) {}

    MapReadResult Run() {
        if (!(transform_.s > 0.0) || !std::isfinite(transform_.dx) ||
            !std::isfinite(transform_.dy) || !std::isfinite(transform_.s)) {
            Fail(MapFileError::kOutOfRange, "invalid map transform");
            return Finish();
        }
        std::array<std::string_view, 3> tokens;
        int count = 0;
        while (result_.Ok() && lines_.NextLine(tokens, count))
            ReadRecord(tokens, count);
        return Finish();
    }

  private:
    // Sets the default colours and hatching on failure as well as success. It moves the result
    // out, so Run can be used once per Parser.
    MapReadResult Finish() {
        if (auto ramp = RampA(11))
            result_.layer.colours = std::move(*ramp);
        result_.layer.hatchStyle = kNoHatch;
        result_.layer.hatch = false;
        return std::move(result_);
    }

    void Fail(MapFileError error, const std::string& why) {
        result_.error = error;
        result_.line = lines_.LineNumber();
        result_.message =
            std::string(name_) + ", line " + std::to_string(result_.line) + ": " + why;
    }

    void ReadRecord(const std::array<std::string_view, 3>& tokens, int count) {
        std::array<long long, 3> header{};
        for (int k = 0; k < count; ++k) {
            const auto v = ParseInteger(tokens[static_cast<std::size_t>(k)]);
            if (!v) {
                Fail(MapFileError::kBadNumber, "a record header needs three integers");
                return;
            }
            header[static_cast<std::size_t>(k)] = *v;
        }
        // Checked after the tokens are parsed, so a short header holding a bad token is reported
        // as kBadNumber. A header is not continued on the next line.
        if (count < 3) {
            Fail(MapFileError::kReadPastEnd, "a record header needs three integers");
            return;
        }
        if (!Fits16(header[0])) {
            Fail(MapFileError::kOutOfRange, "region id out of range");
            return;
        }
        if (header[2] < 0 || !Fits16(header[2])) {
            Fail(MapFileError::kOutOfRange, "point count out of range");
            return;
        }
        const auto id = static_cast<std::int16_t>(header[0]);
        // A repeated id adds its parts to the region already in the layer. The pointer stays valid
        // below because no region is added while the points are read.
        MapRegion* region = FindRegion(result_.layer, id);
        if (region == nullptr) {
            result_.layer.regions.push_back(MapRegion{});
            region = &result_.layer.regions.back();
            region->id = id;
        }
        ReadPoints(*region, header[2]);
        // Runs after a failed read as well, so the geometry matches the parts that were kept.
        RecomputeGeometry(*region);
    }

    void ReadPoints(MapRegion& region, long long n) {
        PartBuilder builder;
        bool started = false;
        std::array<std::string_view, 3> tokens;
        int count = 0;
        for (long long i = 0; i < n; ++i) {
            if (!lines_.NextLine(tokens, count)) {
                Fail(MapFileError::kReadPastEnd, "the file ends after " + std::to_string(i) +
                                                     " of " + std::to_string(n) + " points");
                break;
            }
            const auto x = ParseReal(tokens[0]);
            // A missing second number gives kReadPastEnd, an unreadable one kBadNumber.
            const auto y = count >= 2 ? ParseReal(tokens[1]) : std::nullopt;
            if (!x || (count >= 2 && !y)) {
                Fail(MapFileError::kBadNumber, "a point needs two numbers");
                break;
            }
            if (!y) {
                Fail(MapFileError::kReadPastEnd, "a point needs two numbers");
                break;
            }
            double px = *x;
            // A negative x marks the start of a new part, and its magnitude is the coordinate. The
            // first point starts a part whatever its sign, so flag 0 can occur only on the first
            // part of a record.
            if (px < 0.0 || !started) {
                builder.Flush(region);
                px = std::fabs(px);
                builder.Start(*x < 0.0 ? 1 : 0, px, *y);
                started = true;
            }
            // The y axis is flipped, and the division truncates towards zero. With dx = 100, dy =
            // 500 and s = 10, the point -125 480 starts a part with flag 1, has bigX = 25 and bigY
            // = 20, and is stored as (2, 2).
            const double bigX = px - transform_.dx;
            const double bigY = transform_.dy - *y;
            const double sx = std::trunc(bigX / transform_.s);
            const double sy = std::trunc(bigY / transform_.s);
            // Must come before the casts, which are undefined for values that do not fit. The
            // negated form also refuses NaN.
            if (!(sx >= kInt16Min && sx <= kInt16Max && sy >= kInt16Min && sy <= kInt16Max)) {
                Fail(MapFileError::kOutOfRange, "a point lies outside the 16-bit drawing range");
                break;
            }
            builder.Add(bigX, bigY, {static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy)});
        }
        // Reached after a break too, so the points before an error stay in the region; a part
        // without points is dropped.
        builder.Flush(region);
    }

    LineReader lines_;
    MapTransform transform_;
    std::string_view name_;
    MapReadResult result_;
};

}  // namespace

MapReadResult ParseMapText(std::string_view text, const MapTransform& transform,
                           std::string_view name) {
    return Parser(text, transform, name).Run();
}

MapReadResult ReadMapFile(const std::filesystem::path& path, const MapTransform& transform) {
    std::string error;
    const auto bytes = core::ReadFileBytes(path, kMaxMapFileBytes, error);
    if (!bytes) {
        MapReadResult result;
        if (auto ramp = RampA(11))
            result.layer.colours = std::move(*ramp);
        result.error = MapFileError::kCannotOpen;
        result.message = error;
        return result;
    }
    // The parser works on this view of bytes, which lives until the return. Only the file name,
    // without its folder, appears in parse error messages.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return ParseMapText(text, transform, path.filename().string());
}

}  // namespace maps
