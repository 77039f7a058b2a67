/*
 * Opens web addresses through the current platform shell and builds the program's own from the
 * base VEXLIN_SITE_BASE.
 */
#include "editor/modGoToWeb.h"

#include "platform/Shell.h"

namespace vexlin {

void GoToWeb(const std::string& Address) { platform::CurrentShell().OpenAddress(Address); }

std::string SiteAddress() { return std::string(VEXLIN_SITE_BASE) + "/gp32/"; }

std::string GuideAddress() { return std::string(VEXLIN_SITE_BASE) + "/gp32/vxguide.html"; }

}  // namespace vexlin
