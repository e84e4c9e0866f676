#include <cstdio>
#include <exception>
#include <fstream>

#include "tools/surfacesHeader.h"

// Writes the generated Surface specialisations to the path given as the only argument.
// Any failure of the algebra ends the build here, before the renderer is compiled.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    try {
        const std::string header = codegen::surfacesHeader();
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << header;
        out.close();
        if (!out) {
            std::fprintf(stderr, "geodesic_gen: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "geodesic_gen: %s\n", failure.what());
        return 1;
    }
    return 0;
}
