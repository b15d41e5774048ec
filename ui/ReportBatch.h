// A report written into a pane in one batch, so that its lines cost one layout.
#pragma once

#include "core/text/TextLines.h"
#include "ui/pane/PaneLines.h"

namespace nuvrek::ui {

// Runs `report` on an in-memory line list and puts what it wrote into `pane`
// as one text, so that a report of thousands of lines costs one layout, not
// one a line. Every report clears its pane before it writes, so the list
// starts empty. When the report stops with an error, the lines it wrote
// before it stay in the pane, and the error goes on to the caller's guard.
template <typename Report>
void writeInOneBatch(PaneLines& pane, Report&& report)
{
    TextLines written;
    try {
        report(written);
    } catch (...) {
        pane.setText(written.bytes());
        throw;
    }
    pane.setText(written.bytes());
}

}  // namespace nuvrek::ui
