// Coverage-guided fuzzing of the table, memo and query readers and of the
// settings-file readers with libFuzzer (clang only; not part of the CMake
// build). The input is split at the first "\n--\n": the part before is the
// table file, the part after the memo file; the last line of the input is
// also tried as a query expression, and the whole input is read as
// OPTIONS.CFG, FILTER.CFG and KA.DAT with a read, write, read round trip.
// The table files go to a directory under $TMPDIR (or /tmp).
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc -Itests/xbase \
//       tests/xbase/XbaseLibFuzzer.cpp src/core/xbase/*.cpp src/core/config/{Options,SavedSearches,CategoryLists}.cpp \
//       src/core/fs/*.cpp src/core/quantity/Quantity.cpp -o $TMPDIR/xbase_libfuzzer
//   mkdir -p $TMPDIR/xbase_corpus
//   $TMPDIR/xbase_libfuzzer -runs=1000000 $TMPDIR/xbase_corpus

#include "ConfigRoundTrip.h"

#include "core/xbase/Table.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace tarvo;
using namespace tarvo::xbase;

namespace {

void writeFile(const std::string &path, const std::string &bytes)
{
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string dir = (std::filesystem::temp_directory_path()
                                    / ("xbase-libfuzzer-" + std::to_string(::getpid()))).string()
        + "/";
    static const bool made = (::mkdir(dir.c_str(), 0700), true);
    (void)made;
    const std::string input(reinterpret_cast<const char *>(data), size);
    if (const std::string fault = fuzz::configRoundTripFault(input); !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        __builtin_trap();
    }
    const std::size_t split = input.find("\n--\n");
    writeFile(dir + "F.DBF", input.substr(0, split));
    writeFile(dir + "F.SMT", split == std::string::npos ? std::string() : input.substr(split + 4));
    const std::size_t lastLine = input.rfind('\n');
    const std::string query = lastLine == std::string::npos ? input : input.substr(lastLine + 1);

    Environment env;
    Table t(env);
    t.setDirectory(dir);
    t.setTableName("F");
    if (!t.open())
        return 0;
    const std::uint32_t count = t.recordCount();
    std::uint32_t steps = 0;
    for (t.goTop(); !t.eof(); t.skip(1)) {
        if (++steps > count + 1)
            __builtin_trap();
        for (int f = 0; f < int(t.fields().size()); ++f) {
            (void)t.getTrimmed(f);
            (void)t.getInteger(f);
            (void)t.getLogical(f);
            (void)t.isBlank(f);
            (void)t.getMemo(f);
        }
    }
    if (t.setQuery(query))
        (void)t.queryCount();
    for (int f = 0; f < int(t.fields().size()); ++f)
        if (t.buildIndexTag("T", t.fields()[std::size_t(f)].name) && t.setOrder(1))
            (void)t.seek(query);
    t.go(1);
    (void)t.replaceMemo("NOTE", "fuzz");
    (void)t.appendBlank();
    (void)t.commit();
    return 0;
}
