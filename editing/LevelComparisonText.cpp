#include "editing/LevelComparisonText.h"

#include <QCoreApplication>

namespace zq {

namespace {

QString DifferingCellsText(int count, const QString& otherName)
{
    if (count == 1)
        //: %1 is the other file's name
        return QCoreApplication::translate("zq::LevelComparison", "1 cell differs from %1").arg(otherName);
    //: %1 is how many cells of the level differ, more than one; %2 is the other file's name
    return QCoreApplication::translate("zq::LevelComparison", "%1 cells differ from %2")
        .arg(QString::number(count), otherName);
}

QString OuterCellsText(int count)
{
    if (count == 1)
        return QCoreApplication::translate("zq::LevelComparison", "1 cell under the walls differs");
    //: %1 is how many cells under the side walls differ, more than one
    return QCoreApplication::translate("zq::LevelComparison", "%1 cells under the walls differ").arg(count);
}

// The name and the attributes together: "name and attributes the same", "name differs, attributes
// the same", ...
QString NameAndAttributesText(const LevelComparison& comparison)
{
    if (comparison.nameDiffers == comparison.attributesDiffer)
        return comparison.nameDiffers
                   ? QCoreApplication::translate("zq::LevelComparison", "name and attributes differ")
                   : QCoreApplication::translate("zq::LevelComparison", "name and attributes the same");
    return comparison.nameDiffers
               ? QCoreApplication::translate("zq::LevelComparison", "name differs, attributes the same")
               : QCoreApplication::translate("zq::LevelComparison", "attributes differ, name the same");
}

} // namespace

QString LevelComparisonText(const LevelComparison& comparison, int level, const QString& otherName)
{
    QString text;
    if (!comparison.IsMarked())
        //: %1 is the level's number, %2 the other file's name
        text = QCoreApplication::translate("zq::LevelComparison", "Level %1 is the same in %2")
                   .arg(QString::number(level), otherName);
    else if (comparison.differingCells.empty())
        //: %1 is the level's number, %2 the other file's name, %3 how its name and attributes compare
        text = QCoreApplication::translate("zq::LevelComparison", "Level %1: bricks the same as in %2; %3")
                   .arg(QString::number(level), otherName, NameAndAttributesText(comparison));
    else
        //: %1 is the level's number, %2 how many of its cells differ, %3 how its name and attributes compare
        text = QCoreApplication::translate("zq::LevelComparison", "Level %1: %2; %3")
                   .arg(QString::number(level),
                        DifferingCellsText(static_cast<int>(comparison.differingCells.size()), otherName),
                        NameAndAttributesText(comparison));
    if (comparison.differingOuterCells > 0)
        text += QStringLiteral("; ") + OuterCellsText(comparison.differingOuterCells);
    return text;
}

} // namespace zq
