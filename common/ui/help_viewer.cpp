#include "common/ui/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "common/core/file_io.h"

namespace ui {

namespace {

struct Viewer {
    QPointer<QWidget> window;
    QPointer<QTextBrowser> browser;
    HelpState state;
};

Viewer& TheViewer() {
    static Viewer viewer;
    return viewer;
}

QString NoTopicPage(const QString& helpFile, int context) {
    return QString(
               "<html><body><h2>No help for this topic</h2><p>The help file %1 has no topic "
               "for context %2.</p></body></html>")
        .arg(helpFile.toHtmlEscaped())
        .arg(context);
}

}  // namespace

QString HelpPageName(const QString& helpFile) {
    return "help/" + QFileInfo(helpFile).completeBaseName() + ".html";
}

QString HelpAnchor(int context) {
    return QString::number(context);
}

bool PageHasAnchor(const QString& html, const QString& anchor) {
    const QRegularExpression re(
        QString("<a\\s[^>]*(id|name)\\s*=\\s*\"%1\"").arg(QRegularExpression::escape(anchor)),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(html).hasMatch();
}

void ShowHelp(QWidget* caller, const QString& helpFile, int context) {
    Viewer& v = TheViewer();
    QWidget* owner = caller ? caller->window() : nullptr;
    if (!v.window) {
        v.window = new QWidget(owner, Qt::Window);
        v.window->setAttribute(Qt::WA_DeleteOnClose);
        v.window->setObjectName("ui_help_viewer");
        v.window->resize(520, 440);
        auto* layout = new QVBoxLayout(v.window);
        layout->setContentsMargins(0, 0, 0, 0);
        v.browser = new QTextBrowser(v.window);
        v.browser->setOpenLinks(true);
        layout->addWidget(v.browser);
    } else if (v.window->parentWidget() != owner) {
        v.window->setParent(owner, Qt::Window);
    }
    v.window->setWindowTitle(helpFile);

    QString html;
    QString pagePath;
    if (const auto found = core::FindDataFile(HelpPageName(helpFile).toStdString())) {
        pagePath = QString::fromStdString(found->string());
        QFile file(pagePath);
        if (file.open(QIODevice::ReadOnly))
            html = QString::fromUtf8(file.readAll());
    }
    const QString anchor = HelpAnchor(context);
    const bool topicFound = !html.isEmpty() && PageHasAnchor(html, anchor);
    if (topicFound) {
        v.browser->setSearchPaths({QFileInfo(pagePath).absolutePath()});
        v.browser->setHtml(html);
        v.browser->scrollToAnchor(anchor);
    } else {
        v.browser->setHtml(NoTopicPage(helpFile, context));
    }
    v.state = {true, helpFile, context, topicFound};
    v.window->show();
    v.window->raise();
}

void CloseHelp(const QString& helpFile) {
    Viewer& v = TheViewer();
    if (v.window && v.state.helpFile.compare(helpFile, Qt::CaseInsensitive) == 0)
        v.window->close();
    v.state = {};
}

HelpState CurrentHelp() {
    Viewer& v = TheViewer();
    if (!v.window)
        return {};
    return v.state;
}

QTextBrowser* HelpBrowser() {
    return TheViewer().window ? TheViewer().browser.data() : nullptr;
}

}  // namespace ui
