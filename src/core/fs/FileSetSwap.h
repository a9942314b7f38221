// Replacing several files of one directory as one step: staging folder and journal.
#pragma once

#include "core/Result.h"

#include <memory>
#include <string>
#include <vector>

// Replacing several files of one directory as one step: the new files are
// made complete in a staging folder inside it, a journal naming them is
// written, and only then are they renamed over the old ones. A process that
// dies before the journal leaves the old files; one that dies after it
// leaves a journal that RecoverFileSet completes. So the files are always
// all old or all new.
namespace tarvo {

// The staging folder of a directory (ends in "/").
std::string StagingDirectory(const std::string &targetDir);

// A staging folder held by this process: made under a temporary name with
// its lock taken, then moved into place, so a recovery never mistakes it
// for the leftover of a dead process. Removed with everything in it when
// destroyed unless committed.
class FileSetStaging {
public:
    static Result<std::unique_ptr<FileSetStaging>> create(const std::string &targetDir);
    ~FileSetStaging();
    FileSetStaging(const FileSetStaging &) = delete;
    FileSetStaging &operator=(const FileSetStaging &) = delete;

    const std::string &directory() const { return m_dir; }
    // Flushes the named staged files, writes the journal and moves them over
    // the target directory's files of the same names.
    Status commit(const std::vector<std::string> &names);

private:
    FileSetStaging(std::string targetDir, std::string dir, int lockFd);
    std::string m_target;
    std::string m_dir;
    int m_lock = -1;
};

// Completes a commit that was cut short (the journal exists) or removes the
// leftovers of a staging that never committed. Does nothing while another
// process holds the staging folder. Errors are reported; the caller may go on.
Status RecoverFileSet(const std::string &targetDir);

} // namespace tarvo
