#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editing/SessionQuestions.h"

namespace zq::test {

// The session's questions for a test that must never be asked one: every question is refused.
class NoQuestions final : public SessionQuestions {
public:
    SaveChangesAnswer AskToSaveChanges(const QString&) override { return SaveChangesAnswer::Cancel; }
    bool AskToReplaceFile(const QString&) override { return false; }
    bool AskToSaveOverChangedFile(const QString&) override { return false; }
    std::optional<std::size_t> ChooseEntry(const std::string&, const GameContainer&,
                                           const std::vector<std::size_t>&) override
    {
        return std::nullopt;
    }
    void ReportCurrentFailure() override {}
};

} // namespace zq::test
