/*
 * Holds mirrored Latin-1 conversions for both sides of the option parser; only text that came from
 * bytes returns unchanged, since a character above U+00FF has no Latin-1 byte.
 */
#include "cli/ArgumentBytes.h"

namespace zq::cli {

std::vector<std::string> ArgumentBytesOf(int argc, char** argv)
{
    return {argv, argv + argc};
}

QString ArgumentAsText(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QStringList ArgumentsAsText(const std::vector<std::string>& arguments)
{
    QStringList texts;
    for (const auto& argument : arguments)
        texts.append(ArgumentAsText(argument));
    return texts;
}

std::string ArgumentBytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

} // namespace zq::cli
