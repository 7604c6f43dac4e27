#pragma once
#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace zq {

// A part of a widget that a screen reader reads as a child of the widget's own interface (a cell, an
// item): it has no object and no children of its own, and its text is not set from outside.
template <typename Owner>
class AccessiblePart : public QAccessibleInterface {
public:
    explicit AccessiblePart(Owner* owner)
        : owner_(owner)
    {
    }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.isNull() ? nullptr : owner_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

protected:
    // Null once the widget is gone.
    Owner* Widget() const { return owner_.data(); }

private:
    QPointer<Owner> owner_;
};

} // namespace zq
