#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

namespace zq::cli {

// The command line's arguments as the bytes the program was given (argv), without the decoding that
// the toolkit's own argument list does, which turns a file name that is not UTF-8 into another name.
std::vector<std::string> ArgumentBytesOf(int argc, char** argv);

// An argument's bytes carried through QCommandLineParser unchanged: each byte becomes the character of
// the same number (Latin-1), and ArgumentBytes gives the bytes back exactly. Only ASCII (option names,
// commands, numbers) is compared as text.
QString ArgumentAsText(std::string_view bytes);
QStringList ArgumentsAsText(const std::vector<std::string>& arguments);
std::string ArgumentBytes(const QString& text);

} // namespace zq::cli
