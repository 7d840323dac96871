/*
 * Keeps one flag for the whole process and a replaceable opener; EnsureChartServer calls the
 * opener until it succeeds or the user stops retrying, and once the flag is set it returns without
 * calling it.
 */
#include "common/charts/ui/chart_server.h"

#include "common/ui/message_box.h"

namespace charts {
namespace {

bool serverOpen = false;

// A local static, so the opener exists whenever it is first asked for.
std::function<bool()>& Opener() {
    static std::function<bool()> opener = [] { return true; };
    return opener;
}

}  // namespace

bool ChartServerOpen() {
    return serverOpen;
}

bool EnsureChartServer(QWidget* owner) {
    while (!serverOpen) {
        serverOpen = Opener()();
        if (serverOpen)
            break;
        if (ui::ShowMessage(owner, "Graphics Server not opened", "", ui::Buttons::RetryCancel) !=
            ui::Answer::Retry)
            break;
    }
    return serverOpen;
}

void SetChartServerOpener(std::function<bool()> opener) {
    Opener() = std::move(opener);
}

void ResetChartServer() {
    serverOpen = false;
}

}  // namespace charts
