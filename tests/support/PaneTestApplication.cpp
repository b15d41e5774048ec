// The one application of a test program of the pane alone, without the window.
#include <QApplication>

#include <memory>

#include "QtTestSupport.h"

namespace {

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(
    new uitest::TestApplication([](int& argc, char** argv) { return std::make_unique<QApplication>(argc, argv); }));

}  // namespace
