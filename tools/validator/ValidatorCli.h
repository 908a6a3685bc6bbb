#pragma once
// The command line of bellacove-validate:
//   bellacove-validate [--content DIR] [--resources]
// prints one line per problem ("file:line:column: what") on `out`, a summary on `err`, and
// returns the exit status: 0 when the content is sound, 1 when a problem was found, 2 for a
// usage error.

#include <ostream>
#include <string>
#include <vector>

namespace bellacove::validator {

class ValidatorCli {
public:
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace bellacove::validator
