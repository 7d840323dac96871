#include "common/ui/accessible_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "common/ui/adaptation.h"

namespace ui {

namespace {

bool IsLabel(const ControlLayout& c) {
    return c.kind == ControlKind::StaticText && !SpokenText(c.text).empty();
}

// A control the user moves to with Tab, named by a label.
bool NeedsLabel(ControlKind k) {
    switch (k) {
        case ControlKind::TextField:
        case ControlKind::RealField:
        case ControlKind::IntegerField:
        case ControlKind::MultiLineText:
        case ControlKind::List:
        case ControlKind::ComboBox:
        case ControlKind::Grid:
        case ControlKind::ScrollBar:
            return true;
        default:
            return false;
    }
}

bool TakesFocus(const ControlLayout& c) {
    return NeedsLabel(c.kind) || c.kind == ControlKind::Button ||
           c.kind == ControlKind::PictureButton || c.kind == ControlKind::Radio ||
           c.kind == ControlKind::CheckBox;
}

int Bottom(const DesignRect& r) {
    return r.y + r.height;
}
int Right(const DesignRect& r) {
    return r.x + r.width;
}
bool RowsOverlap(const DesignRect& a, const DesignRect& b) {
    return std::min(Bottom(a), Bottom(b)) - std::max(a.y, b.y) > std::min(a.height, b.height) / 2;
}
bool ColumnsOverlap(const DesignRect& a, const DesignRect& b) {
    return std::min(Right(a), Right(b)) > std::max(a.x, b.x);
}
bool Inside(const DesignRect& inner, const DesignRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && Right(inner) <= Right(outer) &&
           Bottom(inner) <= Bottom(outer);
}

// The line of text that continues `r` just below it, starting at about its left edge.
bool Continues(const DesignRect& below, const DesignRect& r) {
    const int gap = below.y - Bottom(r);
    return gap >= -4 && gap <= 6 && below.x >= r.x - 4 && below.x <= r.x + 30;
}

// How well label `l` sits to name control `c`: 0 beside on the left, 1 above, 2 beside
// on the right, 3 below; nothing when it is elsewhere.
std::optional<int> Placement(const DesignRect& l, const DesignRect& c) {
    const int near = 24;
    if (RowsOverlap(l, c) && Right(l) <= c.x + 4 && c.x - Right(l) <= 3 * near)
        return 0;
    if (ColumnsOverlap(l, c) && Bottom(l) <= c.y + 4 && c.y - Bottom(l) <= near)
        return 1;
    if (RowsOverlap(l, c) && l.x >= Right(c) - 4 && l.x - Right(c) <= near)
        return 2;
    if (ColumnsOverlap(l, c) && l.y >= Bottom(c) - 4 && l.y - Bottom(c) <= near / 2)
        return 3;
    return std::nullopt;
}

// Two or more fields side by side on the row of control i.
bool InTableRow(const std::vector<ControlLayout>& cs, std::size_t i) {
    for (std::size_t k = 0; k < cs.size(); ++k) {
        const bool field = cs[k].kind == ControlKind::RealField ||
                           cs[k].kind == ControlKind::IntegerField ||
                           cs[k].kind == ControlKind::TextField;
        // Side by side: not two fields of two groups that happen to share a row.
        const bool near = std::abs(cs[k].rect.x - cs[i].rect.x) <= 160;
        if (k != i && field && near && cs[i].kind == cs[k].kind &&
            RowsOverlap(cs[k].rect, cs[i].rect))
            return true;
    }
    return false;
}

std::string Joined(const std::string& a, const std::string& b) {
    std::string joined = a;
    joined.append(1, ' ').append(b);
    return SpokenText(joined);
}

}  // namespace

std::string SpokenText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                ++i;
            } else {
                continue;
            }
        }
        if (ch == '\n' || ch == '\t')
            ch = ' ';
        if (ch == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += ch;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::map<int, ControlNaming> NameControls(const DialogLayout& layout) {
    const std::vector<ControlLayout>& cs = layout.controls;
    std::map<int, ControlNaming> names;
    std::vector<bool> used(cs.size(), false);  // labels that name a control already

    // A label and the lines that continue it below, in layout order. A label beside a
    // field may run on under the field ("% Increase sand" over "extraction from the
    // sea"): its second line starts at the field's left edge.
    const auto labelText = [&](std::size_t at, const DesignRect& named) {
        std::string text = cs[at].text;
        DesignRect last = cs[at].rect;
        for (std::size_t k = at + 1; k < cs.size() && IsLabel(cs[k]); ++k) {
            DesignRect from = last;
            if (k == at + 1 && Placement(last, named) == 2)
                from.x = std::min(from.x, named.x);
            if (!Continues(cs[k].rect, from))
                break;
            text.append(1, ' ').append(cs[k].text);
            last = cs[k].rect;
            used[k] = true;
        }
        return SpokenText(text);
    };

    for (std::size_t i = 0; i < cs.size(); ++i) {
        const ControlLayout& c = cs[i];
        ControlNaming& n = names[c.id];
        int best = -1;
        DesignRect frame{};
        for (const ControlLayout& f : cs) {
            if (f.kind == ControlKind::Frame && f.id != c.id && Inside(c.rect, f.rect) &&
                (!n.frame || f.rect.width * f.rect.height < frame.width * frame.height)) {
                n.frame = f.id;
                frame = f.rect;
            }
        }
        if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::Radio) {
            std::string text = c.text;
            DesignRect last = c.rect;
            for (std::size_t k = i + 1; k < cs.size() && IsLabel(cs[k]); ++k) {
                if (!Continues(cs[k].rect, last) || cs[k].rect.x <= c.rect.x)
                    break;
                text.append(1, ' ').append(cs[k].text);
                last = cs[k].rect;
                used[k] = true;
            }
            n.name = SpokenText(text);
        } else if (IsPictureButton(c) && c.kind != ControlKind::Picture &&
                   (!c.rules.bitmap.empty() || !c.rules.icon.empty())) {
            n.name = SpokenText(!c.rules.statusLine.empty() ? c.rules.statusLine : c.text);
        } else if (c.kind == ControlKind::Button || c.kind == ControlKind::PictureButton ||
                   c.kind == ControlKind::Frame || c.kind == ControlKind::StaticText) {
            n.name = SpokenText(c.text);
        } else if (c.kind == ControlKind::Picture) {
            n.name = SpokenText(!c.text.empty() ? c.text : c.rules.statusLine);
        } else if (NeedsLabel(c.kind) && InTableRow(cs, i)) {
            // A field of a table of fields: its row's label and its column's heading.
            std::string row;
            std::string column;
            int rowGap = 1 << 30;
            int columnGap = 1 << 30;
            for (const ControlLayout& l : cs) {
                if (!IsLabel(l))
                    continue;
                if (RowsOverlap(l.rect, c.rect) && Right(l.rect) <= c.rect.x + 4 &&
                    c.rect.x - Right(l.rect) < rowGap) {
                    rowGap = c.rect.x - Right(l.rect);
                    row = SpokenText(l.text);
                }
                if (ColumnsOverlap(l.rect, c.rect) && Bottom(l.rect) <= c.rect.y + 4 &&
                    c.rect.y - Bottom(l.rect) < columnGap) {
                    columnGap = c.rect.y - Bottom(l.rect);
                    column = SpokenText(l.text);
                }
            }
            n.name = row.empty() || column.empty() ? row + column : row + ", " + column;
        } else if (NeedsLabel(c.kind)) {
            // Labels next to it in the layout (no other control between) come first.
            for (const bool adjacentOnly : {true, false}) {
                int bestPlace = 99;
                for (std::size_t k = 0; k < cs.size(); ++k) {
                    if (k == i || !IsLabel(cs[k]) || used[k])
                        continue;
                    if (adjacentOnly) {
                        const std::size_t lo = std::min(i, k) + 1;
                        const std::size_t hi = std::max(i, k);
                        bool between = false;
                        for (std::size_t m = lo; m < hi; ++m)
                            between = between || TakesFocus(cs[m]);
                        if (between)
                            continue;
                    }
                    const auto place = Placement(cs[k].rect, c.rect);
                    if (place && *place < bestPlace) {
                        bestPlace = *place;
                        best = static_cast<int>(k);
                    }
                }
                if (best >= 0)
                    break;
            }
            if (best >= 0) {
                used[static_cast<std::size_t>(best)] = true;
                n.label = cs[static_cast<std::size_t>(best)].id;
                n.name = labelText(static_cast<std::size_t>(best), c.rect);
            }
        }
        if (n.name.empty() && !c.rules.statusLine.empty())
            n.name = SpokenText(c.rules.statusLine);
        if (n.name.empty() && n.frame && NeedsLabel(c.kind))
            n.name = SpokenText(layout.Find(*n.frame)->text);
        // A text below a list says about its entry.
        if (n.name.empty() && c.kind == ControlKind::MultiLineText) {
            for (const ControlLayout& o : cs) {
                if ((o.kind == ControlKind::List || o.kind == ControlKind::ComboBox) &&
                    ColumnsOverlap(o.rect, c.rect) && Bottom(o.rect) <= c.rect.y &&
                    c.rect.y - Bottom(o.rect) <= 40 && !names[o.id].name.empty())
                    n.name = names[o.id].name + ", description";
            }
        }
        // The one table or text of a dialog is what the dialog shows.
        if (n.name.empty() && NeedsLabel(c.kind)) {
            n.name = SpokenText(layout.caption);
            n.byCaption = true;
        }
    }
    // Buttons of one text (a "Set" on each row, an "Add" under each list) are told apart
    // by the frame on their row or the control above them: every one of them, the last
    // too (so the names are counted before any gets its context).
    const auto isButton = [](const ControlLayout& o) {
        return o.kind == ControlKind::Button || o.kind == ControlKind::PictureButton;
    };
    std::map<std::string, int> buttonsNamed;
    for (const ControlLayout& c : cs) {
        if (isButton(c))
            ++buttonsNamed[names[c.id].name];
    }
    for (const ControlLayout& c : cs) {
        if (!isButton(c))
            continue;
        const std::string name = names[c.id].name;
        if (buttonsNamed[name] < 2 || name.empty())
            continue;
        std::string context;
        int gap = 1 << 30;
        for (const ControlLayout& o : cs) {
            const std::string& on = names[o.id].name;
            if (o.id == c.id || on.empty())
                continue;
            if (o.kind == ControlKind::Frame && RowsOverlap(o.rect, c.rect) &&
                Right(o.rect) <= c.rect.x + 4 && c.rect.x - Right(o.rect) < gap) {
                gap = c.rect.x - Right(o.rect);
                context = on;
            }
        }
        for (const ControlLayout& o : cs) {
            if (!context.empty())
                break;
            if (NeedsLabel(o.kind) && ColumnsOverlap(o.rect, c.rect) &&
                Bottom(o.rect) <= c.rect.y && c.rect.y - Bottom(o.rect) <= 12)
                context = names[o.id].name;
        }
        if (!context.empty())
            names[c.id].name = name + " (" + context + ")";
    }
    // A help picture without a text of its own ("Help", "?") is named by the control it
    // explains: the next one in the layout, on its row.
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const ControlLayout& c = cs[i];
        if (c.kind != ControlKind::Picture || !c.rules.helpContext)
            continue;
        for (std::size_t k = i + 1; k < cs.size(); ++k) {
            if (!TakesFocus(cs[k]) || !RowsOverlap(cs[k].rect, c.rect) ||
                names[cs[k].id].name.empty())
                continue;
            names[c.id].explains = cs[k].id;
            const std::string own = SpokenText(c.text);
            if (own.empty() || own == "Help" || own == "?")
                names[c.id].name = Joined("Help on", names[cs[k].id].name);
            break;
        }
    }
    // What is still named alike among controls of one kind is numbered: "Whelk",
    // "Whelk 2".
    std::map<std::tuple<ControlKind, int, std::string>, int> seen;
    for (const ControlLayout& c : cs) {
        std::string& name = names[c.id].name;
        if (name.empty() || c.kind == ControlKind::StaticText || c.kind == ControlKind::Frame)
            continue;
        const int n = ++seen[{c.kind, names[c.id].frame.value_or(0), name}];
        if (n > 1)
            name += " " + std::to_string(n);
    }
    return names;
}

std::map<int, std::string> ButtonMnemonics(const DialogLayout& layout) {
    std::map<int, std::string> texts;
    std::string taken;
    const auto lower = [](char ch) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    };
    const auto marked = [](const std::string& t) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] == '&' && t[i + 1] == '&') {
                ++i;
            } else if (t[i] == '&') {
                return i + 1;
            }
        }
        return std::nullopt;
    };
    // The mnemonics of the other controls are theirs.
    for (const ControlLayout& c : layout.controls) {
        if (c.kind != ControlKind::Button && c.kind != ControlKind::PictureButton) {
            if (const auto at = marked(c.text))
                taken += lower(c.text[*at]);
        }
    }
    for (const ControlLayout& c : layout.controls) {
        if (c.kind != ControlKind::Button && c.kind != ControlKind::PictureButton)
            continue;
        std::string text = c.text;
        const auto free = [&](std::size_t i) {
            const char ch = text[i];
            return std::isalnum(static_cast<unsigned char>(ch)) &&
                   taken.find(lower(ch)) == std::string::npos;
        };
        if (const auto at = marked(text)) {
            if (free(*at)) {
                taken += lower(text[*at]);
                texts[c.id] = text;
                continue;
            }
            text.erase(*at - 1, 1);
        }
        std::optional<std::size_t> pick;
        for (std::size_t i = 0; i < text.size() && !pick; ++i) {
            if ((i == 0 || text[i - 1] == ' ') && free(i))
                pick = i;
        }
        for (std::size_t i = 0; i < text.size() && !pick; ++i) {
            if (free(i))
                pick = i;
        }
        // A picture shows no letter: what its status line says gives one.
        if (!pick && IsPictureButton(c) && !c.rules.statusLine.empty()) {
            const std::string line = c.rules.statusLine;
            for (const char ch : line) {
                if (std::isalnum(static_cast<unsigned char>(ch)) &&
                    taken.find(lower(ch)) == std::string::npos) {
                    taken += lower(ch);
                    text = text + "&" + ch;
                    break;
                }
            }
        }
        if (pick) {
            taken += lower(text[*pick]);
            text = text.substr(0, *pick) + '&' + text.substr(*pick);
        }
        texts[c.id] = text;
    }
    return texts;
}

}  // namespace ui
