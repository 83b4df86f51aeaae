/*
 * Reads the command line, then builds the settings and the desktop host and runs the application
 * on them. A standard exception on the way becomes one line on the error stream and a failing exit
 * code.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/Application.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: client [--config FILE]\n"
    "\n"
    "Starts the game client. No server is needed.\n"
    "\n"
    "  --config FILE  lay the settings of this JSON file over the defaults (see docs/settings.md)\n"
    "  --help         show this text\n";

constexpr int kBadUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<std::string> configPath;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
        // Reached by an unknown argument and by a --config that comes last; `known` only picks the
        // message.
        if (arguments[i] != "--config" || i + 1 == arguments.size()) {
            const bool known = arguments[i] == "--config";
            std::cerr << "client: " << arguments[i] << (known ? " needs a file\n" : " is not an option\n")
                      << kUsage;
            return kBadUsage;
        }
        // Steps over the file name. If the option is repeated, the last file counts.
        configPath = arguments[++i];
    }

    try {
        const ui::Config config = configPath ? ui::Config::load(*configPath) : ui::Config();
        // Outlives the application, a temporary that is destroyed when the return statement ends.
        const std::unique_ptr<platform::Host> host = platform::createDesktopHost();
        return app::Application(*host, config).run();
    } catch (const std::exception& fault) {
        std::cerr << "client: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
