#pragma once
#include <QString>

#include "level/LevelComparison.h"

namespace zq {

// How the level differs, as the editor tells it in the window's language: "Level 5: 3 cells differ
// from B.PRG; name and attributes the same", or "Level 5 is the same in B.PRG"; a difference under the
// walls is told after it ("; 2 cells under the walls differ").
QString LevelComparisonText(const LevelComparison& comparison, int level, const QString& otherName);

} // namespace zq
