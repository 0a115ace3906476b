/*
 * Makes each SpinButton known to assistive tools as a spin box that also offers a value interface,
 * through a factory registered once per process. The value it reads out is the button's Value().
 * The bounds are the widget's own range negated and swapped, so they run from low to high in the
 * sign of that value. For example, a widget range of -12 to -1 is reported as 1 to 12.
 */
#include "ui/accessiblespinbutton.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "ui/controls.h"

namespace ondrix {

namespace {

class AccessibleSpinButton : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSpinButton(SpinButton *spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the value interface is answered here; every other kind is left to the widget base.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Value ? QString::number(Spin()->Value()) : QAccessibleWidget::text(which);
    }

    QVariant currentValue() const override { return Spin()->Value(); }
    // QVariant::toInt gives 0 for a variant that holds no number.
    void setCurrentValue(const QVariant &value) override { Spin()->SetValue(value.toInt()); }
    // Minimum and maximum trade places under negation: a widget maximum of -1 becomes a reported
    // minimum of 1.
    QVariant minimumValue() const override { return -Spin()->maximum(); }
    QVariant maximumValue() const override { return -Spin()->minimum(); }
    QVariant minimumStepSize() const override { return Spin()->singleStep(); }

private:
    SpinButton *Spin() const { return static_cast<SpinButton *>(widget()); }
};

QAccessibleInterface *SpinButtonFactory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String(SpinButton::staticMetaObject.className()))
        return new AccessibleSpinButton(static_cast<SpinButton *>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleSpinButtons()
{
    static const bool installed = [] {
        QAccessible::installFactory(SpinButtonFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ondrix
