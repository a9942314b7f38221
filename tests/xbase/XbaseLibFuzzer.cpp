// Coverage-guided fuzzing of the table, memo and query readers with libFuzzer
// (clang only; not part of the CMake build). The input is split at the first
// "\n--\n": the part before is the table file, the part after the memo file;
// the last line of the input is also tried as a query expression.
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//       tests/xbase/XbaseLibFuzzer.cpp src/core/xbase/*.cpp -o /tmp/xbase_libfuzzer
//   /tmp/xbase_libfuzzer -max_total_time=600 /tmp/xbase_corpus

#include "core/xbase/Table.h"

#include <cstdint>
#include <cstdio>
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
    static const std::string dir = "/tmp/xbase-libfuzzer-" + std::to_string(::getpid()) + "/";
    static const bool made = (::mkdir(dir.c_str(), 0700), true);
    (void)made;
    const std::string input(reinterpret_cast<const char *>(data), size);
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
