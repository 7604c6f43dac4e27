#pragma once
#include <QValidator>

namespace zq {

// The level-name edit's input rule: a name is stored as single-byte (Latin-1) characters, so only those
// are accepted, and letters become capitals where the capital has a single-byte form too.
class LevelNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace zq
