/*
 * Keeps one help window in a function-local static and loads topics into it from HTML pages.
 * ShowHelp creates the window on demand, ties it to the asking window, places it, fills the
 * browser and records the state that CurrentHelp and CloseHelp read. Closing the window by hand
 * only hides it, while CloseHelp deletes it, after which the next ShowHelp builds a new one. The
 * page, anchor and placement functions touch none of that shared state.
 */
#include "common/ui/help_viewer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "common/core/file_io.h"

namespace ui {

namespace {

constexpr QSize kPreferredSize{520, 440};
constexpr QSize kMinimumSize{300, 200};

// A browser whose page ends with a blank of one view's height, so that any anchor,
// the last one too, can be scrolled to the top of the view.
class TopicBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    // setHtml rebuilds the document, so the bottom margin is set again after each load and before
    // ShowHelp scrolls to an anchor.
    void SetPage(const QString& html) {
        setHtml(html);
        PadBottom();
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        PadBottom();
    }

  private:
    void PadBottom() {
        QTextFrame* root = document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        const int height = viewport()->height();
        // Setting the frame format lays the document out again, which may change the scroll bars
        // and lead back here through resizeEvent. Writing only a changed height ends that loop.
        if (format.bottomMargin() != height) {
            format.setBottomMargin(height);
            root->setFrameFormat(format);
        }
    }
};

// Closing hides the window; it is kept for the next topic until CloseHelp.
class HelpWindowWidget : public QWidget {
  public:
    HelpWindowWidget() : QWidget(nullptr, Qt::Window) {
        setObjectName("ui_help_viewer");
        resize(kPreferredSize);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser = new TopicBrowser(this);
        browser->setOpenLinks(true);
        layout->addWidget(browser);
    }
    TopicBrowser* browser = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

struct Viewer {
    // Guarded pointers turn null when their widget is deleted, so neither is left dangling by
    // CloseHelp or by a caller that goes away.
    QPointer<HelpWindowWidget> window;
    QPointer<QWidget> caller;  // the window it was last placed beside
    QMetaObject::Connection callerLink;
    HelpState state;
};

Viewer& TheViewer() {
    static Viewer viewer;
    return viewer;
}

// Runs while the application object shuts down, because a widget must not outlive it. After
// CloseHelp the pointer is null and the delete does nothing.
void DeleteViewerAtExit() {
    delete TheViewer().window.data();
}

QString NoTopicPage(const QString& helpFile, int context) {
    return QString(
               "<html><body><h2>No help for this topic</h2><p>The help file %1 has no topic "
               "for context %2.</p></body></html>")
        .arg(helpFile.toHtmlEscaped())
        .arg(context);
}

// A parentless window is blocked by a modal dialog unless it is that dialog's
// transient; the widget parent stays empty so the viewer outlives the dialog. When the
// caller goes, the viewer passes to the caller's own owner (the main window), so no
// window manager hides it with a window that is gone.
void FollowCaller(HelpWindowWidget& window, QWidget* caller, QMetaObject::Connection& link) {
    // Without a native window windowHandle() would return null, and the transient parent could not
    // be set.
    window.winId();  // the window handle exists from here on
    QWindow* help = window.windowHandle();
    QWindow* owner = caller ? caller->windowHandle() : nullptr;
    // Only the latest caller is followed; the link to the previous one is dropped first.
    QObject::disconnect(link);
    help->setTransientParent(owner);
    if (!owner)
        return;
    // Taken now, while the owner still has its parent; the guard yields null if that window is
    // gone when the lambda runs.
    QPointer<QWindow> next = owner->transientParent();
    // With the help window as context object, the connection ends when that window is destroyed,
    // so the captured raw pointer is not used afterwards.
    link = QObject::connect(owner, &QWindow::visibleChanged, help, [help, owner, next](bool shown) {
        if (!shown && help->transientParent() == owner)
            help->setTransientParent(next);
    });
}

void PlaceBeside(HelpWindowWidget& window, const QWidget& caller) {
    const QScreen* screen = caller.screen();
    if (!screen)
        return;
    const QRect frame = caller.frameGeometry();
    const QRect place =
        HelpPlacement(frame, kPreferredSize, kMinimumSize, screen->availableGeometry());
    window.resize(place.size());
    window.move(place.topLeft());
}

}  // namespace

QString HelpPageName(const QString& helpFile) {
    // Drops the folder and the last suffix only: "TRV-HLP.HLP" gives "help/TRV-HLP.html", and
    // "a.b.hlp" gives "help/a.b.html".
    return "help/" + QFileInfo(helpFile).completeBaseName() + ".html";
}

QString HelpAnchor(int context) {
    return QString::number(context);
}

bool PageHasAnchor(const QString& html, const QString& anchor) {
    // The closing quote is part of the pattern, so context 1 does not match an anchor "18". Only
    // double-quoted values inside an <a> tag count.
    const QRegularExpression re(
        QString("<a\\s[^>]*(id|name)\\s*=\\s*\"%1\"").arg(QRegularExpression::escape(anchor)),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(html).hasMatch();
}

QString PageTitle(const QString& html) {
    // A temporary document parses the page, so the title is known before the browser is touched.
    // Empty HTML gives an empty title, and ShowHelp then uses the help file name.
    QTextDocument document;
    document.setHtml(html);
    return document.metaInformation(QTextDocument::DocumentTitle).trimmed();
}

// Tries each side in turn and returns at the first with enough room. On a 1920x1080 screen at 0,0,
// a caller at 100,100 sized 800x600 leaves 1920 - 900 - 8 = 1012 on its right, so a 520x440 viewer
// goes to 908,100. With the caller at x 700 the room is 412, and the viewer is narrowed to that
// width.
QRect HelpPlacement(const QRect& caller, const QSize& preferred, const QSize& minimum,
                    const QRect& screen) {
    constexpr int kGap = 8;
    // Edges are x + width, one past the last pixel; QRect::right() would give one less.
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    const int callerRight = caller.x() + caller.width();
    const int callerBottom = caller.y() + caller.height();
    // Limiting the size to the screen also keeps the upper bounds of the clamps below from falling
    // under their lower bounds, which std::clamp does not allow.
    const int width = std::min(preferred.width(), screen.width());
    const int height = std::min(preferred.height(), screen.height());
    const int alignedY = std::clamp(caller.y(), screen.y(), screenBottom - height);
    const int alignedX = std::clamp(caller.x(), screen.x(), screenRight - width);

    const int right = screenRight - callerRight - kGap;
    const int left = caller.x() - screen.x() - kGap;
    const int below = screenBottom - callerBottom - kGap;
    const int above = caller.y() - screen.y() - kGap;
    if (right >= minimum.width())
        return {callerRight + kGap, alignedY, std::min(width, right), height};
    if (left >= minimum.width()) {
        const int w = std::min(width, left);
        return {caller.x() - kGap - w, alignedY, w, height};
    }
    if (below >= minimum.height())
        return {alignedX, callerBottom + kGap, width, std::min(height, below)};
    if (above >= minimum.height()) {
        const int h = std::min(height, above);
        return {alignedX, caller.y() - kGap - h, width, h};
    }
    // No room beside it: cover the side of the caller away from the screen's larger margin.
    const int x = right >= left ? screenRight - width : screen.x();
    return {x, alignedY, width, height};
}

void ShowHelp(QWidget* caller, const QString& helpFile, int context) {
    Viewer& v = TheViewer();
    QWidget* owner = caller ? caller->window() : nullptr;
    const bool opening = !v.window;
    if (opening) {
        // The static initializer runs once, so the cleanup is registered a single time even if the
        // window is created again after CloseHelp.
        static const bool cleanupAdded = [] {
            qAddPostRoutine(DeleteViewerAtExit);
            return true;
        }();
        (void)cleanupAdded;
        v.window = new HelpWindowWidget;
    }
    FollowCaller(*v.window, owner, v.callerLink);
    // A visible viewer stays where the user moved it while the same window keeps asking. The test
    // needs the previous caller, so v.caller is updated only afterwards.
    if (owner && (opening || !v.window->isVisible() || v.caller != owner))
        PlaceBeside(*v.window, *owner);
    v.caller = owner;

    QString html;
    QString pagePath;
    // A page that is missing or cannot be opened leaves html empty, which leads to the "no help"
    // page below.
    if (const auto found = core::FindDataFile(HelpPageName(helpFile).toStdString())) {
        pagePath = QString::fromStdString(found->string());
        QFile file(pagePath);
        if (file.open(QIODevice::ReadOnly))
            html = QString::fromUtf8(file.readAll());
    }
    const QString title = PageTitle(html);
    v.window->setWindowTitle(title.isEmpty() ? helpFile : title);

    TopicBrowser& browser = *v.window->browser;
    const QString anchor = HelpAnchor(context);
    const bool topicFound = !html.isEmpty() && PageHasAnchor(html, anchor);
    if (topicFound) {
        // Set before the page is loaded, so its relative links and pictures are found in the
        // page's own folder.
        browser.setSearchPaths({QFileInfo(pagePath).absolutePath()});
        browser.SetPage(html);
        browser.scrollToAnchor(anchor);
    } else {
        browser.SetPage(NoTopicPage(helpFile, context));
    }
    v.state = {true, helpFile, context, topicFound};
    v.window->show();
    v.window->raise();
    v.window->activateWindow();
}

void CloseHelp(const QString& helpFile) {
    Viewer& v = TheViewer();
    // A hidden viewer that last showed this file is deleted too. A viewer showing another file
    // stays open.
    if (v.window && v.state.helpFile.compare(helpFile, Qt::CaseInsensitive) == 0) {
        delete v.window.data();
        v.state = {};
    }
}

HelpState CurrentHelp() {
    Viewer& v = TheViewer();
    // A window hidden by Escape still holds its last state, so visibility decides whether help
    // counts as open.
    if (!v.window || !v.window->isVisible())
        return {};
    return v.state;
}

QWidget* HelpWindow() {
    return TheViewer().window.data();
}

QTextBrowser* HelpBrowser() {
    return TheViewer().window ? TheViewer().window->browser : nullptr;
}

}  // namespace ui
