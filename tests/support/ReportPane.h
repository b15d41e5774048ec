// The report pane's bytes after a report ran on a pane that held an older one.
#pragma once

#include <string>

#include "core/text/TextLines.h"

// The report pane's bytes after `report(pane)` ran on a pane that held an
// older report, so that a report which forgets to clear its pane shows.
template <typename Report>
std::string reportPaneAfter(Report&& report)
{
    nuvrek::TextLines pane("previous report\r\n");
    report(pane);
    return pane.bytes();
}
