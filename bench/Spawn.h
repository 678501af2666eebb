#pragma once

#include <string>
#include <vector>

namespace yoriyori::bench {

struct Spawned {
    std::string output;
    double seconds = 0; // wall time of the whole child
    bool succeeded = false;
};

// Runs args[0] with args, the environment plus extraEnv (NAME=value), and waits for it;
// its standard output is kept. A child that fails is named on standard error.
Spawned spawnAndWait(std::vector<std::string> args, const std::string& extraEnv = {});

} // namespace yoriyori::bench
