// Writes the tree's small IGES test files into the folder named on the command line.
#include <cstdio>
#include "igestestfiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    return WriteIgesTestFiles(argv[1]) ? 0 : 1;
}
