// The window program of kavratrv: start-up, settings, the main step menu and its
// message loop.
#pragma once

namespace workbench {

int RunGui(int argc, char** argv);

}  // namespace workbench
