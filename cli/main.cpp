// nuvrek-report's entry point: runs one report and maps its outcome to an exit status.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/ReportRunner.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return nuvrek::cli::runReportCommand(arguments, stdin, stdout, stderr);
}
