// The source files under data/: blocks of "KEY: value" fields, and plain list files.
#pragma once

#include "core/Result.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvo::datasource {

// One "KEY: value" line of a source block, with the line it started on.
struct Field {
    std::string key;
    std::string value;
    int line = 0;
};

// A run of fields ended by a blank line, as written in the files under data/.
struct Block {
    std::string file;
    int line = 0; // first line of the block
    std::vector<Field> fields;

    // The value of the only field with this key; empty when absent.
    const Field *find(const std::string &key) const;
    std::vector<const Field *> all(const std::string &key) const;
    // "<file>:<line>: <what>", the form every source fault is reported in.
    std::string where(int atLine, const std::string &what) const;
};

// Reads blocks from text. Comment lines ("#") are skipped; a line beginning
// with two blanks continues the previous value, joined with one blank.
// Fails with file and line on a line that is neither.
Result<std::vector<Block>> parseBlocks(const std::string &text, const std::string &fileName);
Result<std::vector<Block>> readBlockFile(const std::string &path);

// Checks that every key of the block is one of `allowed`, that the `required`
// keys are present, and that no key but those in `repeatable` occurs twice.
Status checkKeys(const Block &block, const std::vector<std::string> &allowed,
                 const std::vector<std::string> &required,
                 const std::vector<std::string> &repeatable = {});

// A plain list file: one entry per line, "#" comments and blank lines skipped.
Result<std::vector<std::string>> readListFile(const std::string &path);

} // namespace tarvo::datasource
