// What every test of a Qt widget shares: printing texts, letting events run.
#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest print texts in its failure messages.
void PrintTo(const QString& text, std::ostream* out);

namespace uitest {

// Lets queued events run.
void processEvents();

}  // namespace uitest
