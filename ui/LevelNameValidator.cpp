/*
 * Refuses a level name with a character above 0xFF and otherwise capitalises it in place.
 */
#include "ui/LevelNameValidator.h"

namespace zq {

QValidator::State LevelNameValidator::validate(QString& input, int&) const
{
    for (QChar& c : input) {
        if (c.unicode() > 0xFF)
            return Invalid;
        const QChar upper = c.toUpper();
        // ÿ stays as it is, since its capital is U+0178.
        if (upper.unicode() <= 0xFF)
            c = upper;
    }
    return Acceptable;
}

} // namespace zq
