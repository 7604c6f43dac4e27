#include "ui/PanelAccessibleNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace zq {

namespace {

const char* const NamedProperty = "zqAccessibleName";

// A combo box read by its name and its value. Qt's own interface on Linux gives a combo box's value
// as its name, whatever name it was given; this one gives the name, the current item as the value,
// the list of items as its child, and opens the list as Qt's does.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return Box()->accessibleName();
        if (kind == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == Box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboBoxes(const QString& /*className*/, QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    if (box == nullptr || !box->property(NamedProperty).toBool())
        return nullptr;
    return new NamedComboBox(box);
}

void Name(QComboBox* box, const char* name)
{
    box->setProperty(NamedProperty, true);
    // Qt made the box's interface as the box was built, before it was named: it is made anew.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    box->setAccessibleName(QString::fromLatin1(name));
}

} // namespace

void NamePanelFields(QLineEdit* levelNumber, QLineEdit* levelName, QComboBox* bonus, QComboBox* object,
                     QComboBox* shots)
{
    static const bool installed = [] {
        QAccessible::installFactory(NamedComboBoxes);
        return true;
    }();
    (void)installed;
    levelNumber->setAccessibleName(QStringLiteral("Level number"));
    levelName->setAccessibleName(QStringLiteral("Level name"));
    Name(bonus, "Type of bonus");
    Name(object, "Type of object");
    Name(shots, "How many shot");
}

} // namespace zq
