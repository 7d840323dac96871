// Qt warns on standard error when XDG_RUNTIME_DIR is not set (as under cron, sudo, ssh
// without a login session or a container), although nothing of ours uses that folder:
// a headless mode would then print a line on success. Installed before the
// application object is made, this filter drops that one warning and passes every other
// message on. Header-only, so that a module that links Qt alone can use it.
#pragma once

#include <QtGlobal>

namespace ui {

namespace detail {
inline QtMessageHandler& PreviousMessageHandler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                                     const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (QtMessageHandler previous = PreviousMessageHandler())
        previous(type, context, message);
}
}  // namespace detail

inline void QuietRuntimeFolderWarning() {
    static const bool installed = [] {
        detail::PreviousMessageHandler() = qInstallMessageHandler(detail::DropRuntimeFolderWarning);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
