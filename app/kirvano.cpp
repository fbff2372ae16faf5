// kirvano: the calculators of the workbench from the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/batch.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const BatchOutput result = RunBatch(args);
  std::fwrite(result.out.data(), 1, result.out.size(), stdout);
  std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  return std::fflush(stdout) == 0 ? result.status : 2;
}
