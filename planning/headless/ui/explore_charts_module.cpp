// The module that draws the charts of --explore: offscreen whatever the display, since
// the pictures are files and a headless run may have no display at all.
#include <QApplication>
#include <memory>
#include <type_traits>

#include "common/cli/module_entry.h"
#include "planning/headless/explore_charts.h"
#include "planning/headless/ui/explore_chart_builder.h"

namespace {

int DrawChartsEntry(const workbench::ExploreChart* charts, int count, workbench::ChartPngSink* sink,
                    void* context, char* error, std::size_t errorSize) {
    static int argc = 3;
    static char program[] = "kavratrv";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {program, option, platform, nullptr};
    // Qt's own notes (a missing runtime folder and the like) are not the run's messages.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    struct Restore {
        QtMessageHandler handler;
        ~Restore() { qInstallMessageHandler(handler); }
    } restore{previous};
    std::unique_ptr<QApplication> app;
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QApplication>(argc, argv);
    return workbench::DrawExploreChartPngs(charts, count, sink, context, error, errorSize);
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(DrawChartsEntry), workbench::DrawChartsFunction>);

}  // namespace

KAVRA_MODULE_ENTRY(KavratrvDrawCharts, DrawChartsEntry);
