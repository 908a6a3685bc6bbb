/*
 * Parses the arguments, checks that the content folder exists, runs the validator once and turns
 * its report into output and an exit status. Problem lines go to one stream and everything meant
 * for a person to the other, so the first can be piped on.
 */
#include "validator/ValidatorCli.h"

#include <filesystem>

#include "validator/ContentValidator.h"

namespace bellacove::validator {

namespace {

constexpr const char* kUsage =
    "usage: bellacove-validate [--content DIR] [--resources]\n"
    "  --content DIR  the content folder to check (default: the repository's content/)\n"
    "  --resources    also require every sprite the tables name\n";

}  // namespace

int ValidatorCli::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ContentValidator::Options options;
    options.contentDir = BELLACOVE_CONTENT_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A trailing --content with no folder after it fails this test and ends in the usage error
        // below. The ++i consumes the folder, so it is not read as an argument.
        if (args[i] == "--content" && i + 1 < args.size()) {
            options.contentDir = args[++i];
        } else if (args[i] == "--resources") {
            options.resources = true;
        } else if (args[i] == "--help" || args[i] == "-h") {
            out << kUsage;
            return 0;
        } else {
            err << "bellacove-validate: unexpected argument " << args[i] << "\n" << kUsage;
            return 2;
        }
    }
    // With an error code the call returns false instead of throwing when the path cannot be
    // examined.
    std::error_code ec;
    if (!std::filesystem::is_directory(options.contentDir, ec)) {
        err << "bellacove-validate: " << options.contentDir.string() << " is not a folder\n";
        return 2;
    }

    const Report report = ContentValidator(options).run();
    for (const std::string& line : report.lines()) out << line << "\n";
    if (report.empty()) {
        err << "bellacove-validate: " << options.contentDir.string() << " is sound\n";
        return 0;
    }
    err << "bellacove-validate: " << report.size()
        << (report.size() == 1 ? " problem" : " problems") << " in " << options.contentDir.string()
        << "\n";
    return 1;
}

}  // namespace bellacove::validator
