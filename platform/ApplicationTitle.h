#pragma once
#include <QString>

namespace zq {

// The default title for an executable path: its file name without the directory and without
// everything from the first "." on, every character after the first in lower case ("Zq_Edit" gives
// "Zq_edit").
QString DefaultApplicationTitle(const QString& executablePath);

// The running program's title (the default one: the program never sets another).
QString ApplicationTitle();

} // namespace zq
