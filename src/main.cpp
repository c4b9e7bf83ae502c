/*
 * Reads the command line, then either plays the game in a desktop host or ends with the exit code
 * that the parser returned instead of options.
 */
#include "host/CommandLine.h"
#include "host/Host.h"
#include "host/alerts/FailureMessage.h"

#include <iostream>

namespace {

host::ExitCode play(const host::Options& options) {
    try {
        // Declared inside the try block, so the host is already destroyed when the handler reports
        // the failure.
        host::Host desktop(options);
        desktop.launch();
        desktop.run();
        return host::ExitCode::Success;
    } catch (const std::exception& error) {
        std::cerr << host::ProgramName << ": " << error.what() << '\n';
        host::showFailure(error);
        return host::ExitCode::Failure;
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto request = host::parseCommandLine(argc, argv, std::cout, std::cerr);
    const auto* options = std::get_if<host::Options>(&request);
    return static_cast<int>(options ? play(*options) : *std::get_if<host::ExitCode>(&request));
}
