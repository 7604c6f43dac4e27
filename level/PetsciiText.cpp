/*
 * Turns the codes of a directory name into text to show, and compares a typed name with that text.
 */
#include "level/PetsciiText.h"

namespace zq {

std::string ShownPetsciiName(std::span<const std::uint8_t> codes)
{
    // Only trailing padding goes; an 0xA0 between other codes is shown as "?".
    while (!codes.empty() && codes.back() == 0xA0)
        codes = codes.first(codes.size() - 1);
    std::string shown;
    for (const std::uint8_t code : codes) {
        if ((code >= 0x20 && code <= 0x5B) || code == 0x5D)
            shown += static_cast<char>(code);
        else if (code == 0x5C)
            shown += "\u00A3";
        else if (code == 0x5E)
            shown += "\u2191";
        else if (code == 0x5F)
            shown += "\u2190";
        else
            shown += '?';
    }
    return shown;
}

bool NamesEntry(const std::string& given, const std::string& shownName)
{
    if (given.size() != shownName.size())
        return false;
    for (std::size_t i = 0; i < given.size(); ++i) {
        char c = given[i];
        // Only the given name is folded, as ShownPetsciiName yields no small letters.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != shownName[i])
            return false;
    }
    return true;
}

} // namespace zq
