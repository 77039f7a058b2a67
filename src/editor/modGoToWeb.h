#pragma once
// The program's web links: the site named in the About box and the online guide.
#include <string>

namespace vexlin {

// Hands the address to the desktop and returns at once; a failure is neither waited for nor shown.
void GoToWeb(const std::string& Address);

std::string SiteAddress();   // the About box's link
std::string GuideAddress();  // Help > Online guide

}  // namespace vexlin
