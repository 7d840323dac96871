// Context help: a help file name ("TRV-HLP.HLP") is served by our HTML page
// "help/<base name>.html" beside the program; a context number is an anchor of that
// page (<a id="18">). A missing page or anchor shows a short "no help for this topic"
// page instead. One viewer window serves the whole program: a top-level window owned
// by no dialog, titled with the page's <title>, placed beside the window that asked,
// shown with the topic at the top of the view, closed by Escape or by CloseHelp. It
// is a transient of the window that asked, so it stays usable while that dialog runs
// modally, and outlives it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QTextBrowser;
class QWidget;

namespace ui {

struct HelpState {
    bool open = false;
    QString helpFile;
    int context = 0;
    bool topicFound = false;
};

void ShowHelp(QWidget* caller, const QString& helpFile, int context);
// The help-quit request: closes the viewer if it shows that file.
void CloseHelp(const QString& helpFile);
[[nodiscard]] HelpState CurrentHelp();
// The viewer's window and text browser while it is open (tests read what it shows).
[[nodiscard]] QWidget* HelpWindow();
[[nodiscard]] QTextBrowser* HelpBrowser();

// The page and anchor for a help file and context (pure, for tests).
[[nodiscard]] QString HelpPageName(const QString& helpFile);
[[nodiscard]] QString HelpAnchor(int context);
[[nodiscard]] bool PageHasAnchor(const QString& html, const QString& anchor);
// The page's <title>; empty when it has none.
[[nodiscard]] QString PageTitle(const QString& html);

// Where the viewer goes for a caller's frame on a screen's available area: beside the
// caller (right, left, below, above, in that order) where there is room for at least
// `minimum`, narrowed to the room there; otherwise at `preferred` size inside the screen,
// on the side with the most room.
[[nodiscard]] QRect HelpPlacement(const QRect& caller, const QSize& preferred, const QSize& minimum,
                                  const QRect& screen);

}  // namespace ui
