// Builds the shipped tables and KA.DAT from the text files under data/.
// Usage: tarvo_databuilder <source folder> <output folder>

#include "Sources.h"
#include "Output.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <output folder>\n", argv[0]);
        return 2;
    }
    auto data = tarvo::databuilder::LoadSources(argv[1]);
    if (!data) {
        std::fputs(data.errorString().c_str(), stderr);
        return 1;
    }
    for (const std::string &warning : data->warnings)
        std::fprintf(stderr, "warning: %s\n", warning.c_str());
    if (const tarvo::Status written = tarvo::databuilder::WriteDatabase(*data, argv[2]); !written) {
        std::fprintf(stderr, "%s\n", written.errorString().c_str());
        return 1;
    }
    std::printf("%s", tarvo::databuilder::Summary(*data).c_str());
    return 0;
}
