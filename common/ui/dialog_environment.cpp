#include "common/ui/dialog_environment.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace ui {

namespace {
DialogEnvironment& Mutable() {
    static DialogEnvironment environment;
    return environment;
}
}  // namespace

const DialogEnvironment& Environment() {
    return Mutable();
}

void SetEnvironment(const DialogEnvironment& environment) {
    Mutable() = environment;
}

QFont DialogFont(const Adaptation& adaptation) {
    // The ecology variant's dialog font was a narrow bitmap sans; without it the
    // platform's default sans (much wider) would cut the texts its layouts were made for.
    static const bool substituted = [] {
        QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromStdString(adaptation.fontFamily));
    font.setPointSize(std::max(1, adaptation.fontSize));
    return font;
}

ScreenMetrics CurrentScreenMetrics() {
    if (Environment().screen)
        return *Environment().screen;
    ScreenMetrics m;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m.width = screen->size().width();
        m.height = screen->size().height();
        m.availableWidth = screen->availableGeometry().width();
        m.availableHeight = screen->availableGeometry().height();
        m.largeFonts = screen->logicalDotsPerInch() >= 120.0;
    }
    return m;
}

}  // namespace ui
