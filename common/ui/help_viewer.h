// Context help: a help file name ("TRV-HLP.HLP") is served by our HTML page
// "help/<base name>.html" beside the program; a context number is an anchor of that
// page (<a id="18">). A missing page or anchor shows a short "no help for this topic"
// page instead. One viewer window serves the whole program; it is placed over the
// window that asked, so it stays usable while that dialog runs modally.
#pragma once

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
// The viewer's text browser while it is open (tests read what it shows).
[[nodiscard]] QTextBrowser* HelpBrowser();

// The page and anchor for a help file and context (pure, for tests).
[[nodiscard]] QString HelpPageName(const QString& helpFile);
[[nodiscard]] QString HelpAnchor(int context);
[[nodiscard]] bool PageHasAnchor(const QString& html, const QString& anchor);

}  // namespace ui
