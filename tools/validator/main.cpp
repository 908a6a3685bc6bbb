// bellacove-validate: checks the content tables against what the game expects of them.

#include <iostream>
#include <string>
#include <vector>

#include "validator/ValidatorCli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return bellacove::validator::ValidatorCli::run(args, std::cout, std::cerr);
}
