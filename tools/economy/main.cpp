// bellacove-economy: plays the content tables as a steady player would and prints how long
// each shop takes.

#include <iostream>
#include <string>
#include <vector>

#include "economy/EconomyCli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return bellacove::economy::EconomyCli::run(args, std::cout, std::cerr);
}
