#pragma once
// The command line of bellacove-economy:
//   bellacove-economy [--content DIR] [--hearts AVG] [--ads on|off] [--session-every MIN]
//                     [--session-length MIN] [--seed N] [--runs K] [--check] ...
// plays the tables `runs` times (seeds N, N+1, ...) and prints one table row per shop, the
// means over the runs, as Markdown on `out`. Returns 0, or 1 with --check when a shop's
// time to clear falls outside its band (or is never reached), 2 for a usage error or
// unreadable tables.

#include <ostream>
#include <string>
#include <vector>

namespace bellacove::economy {

class EconomyCli {
public:
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace bellacove::economy
