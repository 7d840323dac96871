/*
 * Keeps one process-wide settings object, built on first use. Readers get a const reference to
 * that object, so SetEnvironment changes what references handed out earlier show.
 */
#include "common/ui/dialog_environment.h"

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

ScreenMetrics CurrentScreenMetrics() {
    if (Environment().screen)
        return *Environment().screen;
    ScreenMetrics m;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m.width = screen->size().width();
        m.height = screen->size().height();
        m.largeFonts = screen->logicalDotsPerInch() >= 120.0;
    }
    // Without a primary screen, m keeps ScreenMetrics' own defaults.
    return m;
}

}  // namespace ui
