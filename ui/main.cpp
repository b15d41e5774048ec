// nuvrek's entry point: answers --help and --version, or starts the three windows on the verse file.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/text/TableGrowth.h"
#include "ui/GuardedApplication.h"
#include "ui/StartOptions.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"

namespace {

std::optional<nuvrek::ui::StartOptions> readStartOptions(const std::vector<std::string>& arguments)
{
    try {
        return nuvrek::ui::parseStartOptions(arguments);
    } catch (const nuvrek::ui::StartOptionsError& error) {
        std::fprintf(stderr, "nuvrek: %s\nTry 'nuvrek --help'.\n", error.what());
        return std::nullopt;
    }
}

int printHelpOrVersion(const nuvrek::ui::StartOptions& options)
{
    const std::string text = options.help ? nuvrek::ui::startUsageText() : nuvrek::ui::startVersionText();
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Help and version need no display, so they are answered before the
    // toolkit starts.
    if (const std::vector<std::string> arguments(argv + 1, argv + argc); nuvrek::ui::asksForHelpOrVersion(arguments)) {
        const auto options = readStartOptions(arguments);
        return options ? printHelpOrVersion(*options) : 2;
    }

    // The toolkit takes its own options (-platform, -style, ...) out of argv.
    nuvrek::ui::GuardedApplication application(argc, argv, nuvrek::ui::endForLackOfMemory);
    // A table that cannot grow ends the window as any other lack of memory does.
    nuvrek::setTableMemoryEnding(nuvrek::ui::endForLackOfMemory);
    const auto options = readStartOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options)
        return 2;
    // The window speaks the system's language when it has a translation for it.
    nuvrek::ui::installTranslations();
    return nuvrek::ui::runApplication(options->verseFile.empty() ? std::string(nuvrek::ui::verseFileName)
                                                                 : options->verseFile);
}
