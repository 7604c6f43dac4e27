#include "level/MessageText.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

#include "platform/InOutError.h"

namespace zq {
namespace {

// A failure's message: the table's words, the host's words beside a numbered error, and the backup that
// holds a file's old content when a failed save could not put it back.
TEST(FailureMessageTest, AddsTheHostsWordsAndNamesTheBackupThatHoldsTheOldContent)
{
    const struct {
        std::shared_ptr<const InOutError> failure;
        const char* message;
    } cases[] = {
        {std::make_shared<InOutError>(ioDiskFull), "Disk full"},
        {std::make_shared<InOutError>(InOutError::FromHostError(EIO)), "I/O error 5 (Input/output error)"},
        {std::make_shared<OldContentInBackup>(InOutError(ioDiskFull), "games/.g.prg.backup-7-0"),
         "Disk full; its old content is kept in games/.g.prg.backup-7-0"},
        {std::make_shared<OldContentInBackup>(InOutError::FromHostError(EIO), "/home/u/zq-1-2.backup-7-0\x1b[2J"),
         "I/O error 5 (Input/output error); its old content is kept in /home/u/zq-1-2.backup-7-0\\x1b[2J"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureMessage(*c.failure), c.message);
}

} // namespace
} // namespace zq
