// SPDX-License-Identifier: MIT
#include "ui/accessibility/accessiblecontrols.h"

#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QAccessibleWidget>
#include <QTabBar>

#include "ui/about/aboutpage.h"
#include "ui/accessibility/accessibletabbar.h"
#include "ui/graph/chartview.h"
#include "ui/widgets/colorbox.h"
#include "ui/widgets/colorslider.h"
#include "ui/widgets/controlgroup.h"
#include "ui/widgets/countspinbox.h"
#include "ui/widgets/datefield.h"
#include "ui/widgets/optionbutton.h"
#include "ui/widgets/spinbutton.h"
#include "ui/graph/graphpage.h"
#include "ui/settings/settingspage.h"

namespace ondrix {

namespace {

// Held negated, so that the toolkit's upper arrow raises them; told as the field shows them.
class AccessibleSpinButton : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSpinButton(SpinButton *spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value)
            return Spin()->ValueText();
        // Qt 6.4's bridge exports neither the value text nor a text interface of a spin box: a
        // named value ("Birth month, February") is heard in the name.
        if (which == QAccessible::Name && Spin()->HasValueNames())
            return QAccessibleWidget::text(which) + QStringLiteral(", ") + Spin()->ValueText();
        return QAccessibleWidget::text(which);
    }

    QVariant currentValue() const override { return Spin()->ShownValue(); }
    void setCurrentValue(const QVariant &value) override { Spin()->AskValue(value.toInt()); }
    QVariant minimumValue() const override { return Spin()->LowestAccepted(); }
    QVariant maximumValue() const override { return Spin()->HighestAccepted(); }
    QVariant minimumStepSize() const override { return Spin()->singleStep(); }

private:
    SpinButton *Spin() const { return static_cast<SpinButton *>(widget()); }
};

// The range told is what the box accepts, not the wider one it takes to refuse the rest with a
// word. Qt 6.4's bridge exports only the value of a spin box, so nothing else is lost.
class AccessibleCountSpinBox : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleCountSpinBox(CountSpinBox *box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(which);
    }

    QVariant currentValue() const override { return Box()->value(); }
    void setCurrentValue(const QVariant &value) override { Box()->setValue(value.toInt()); }
    QVariant minimumValue() const override { return Box()->LowestAccepted(); }
    QVariant maximumValue() const override { return Box()->HighestAccepted(); }
    QVariant minimumStepSize() const override { return Box()->singleStep(); }

private:
    CountSpinBox *Box() const { return static_cast<CountSpinBox *>(widget()); }
};

// A scroll bar to the toolkit, a slider to its user.
class AccessibleColorSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleColorSlider(ColorSlider *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Value ? QString::number(Slider()->value()) : QAccessibleWidget::text(which);
    }

    QVariant currentValue() const override { return Slider()->value(); }
    void setCurrentValue(const QVariant &value) override { Slider()->setValue(value.toInt()); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    ColorSlider *Slider() const { return static_cast<ColorSlider *>(widget()); }
};

// One of a group of options; pressed, it becomes the chosen one, as after a click.
class AccessibleOptionButton : public QAccessibleWidget {
public:
    explicit AccessibleOptionButton(OptionButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == toggleAction()) {
            if (!Button()->isChecked())
                Button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    OptionButton *Button() const { return static_cast<OptionButton *>(widget()); }
};

// Text that can be read, never written, and that never takes the focus: its spin button changes it.
class AccessibleDateField : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDateField(DateField *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.focusable = false;
        return state;
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Value ? Text() : QAccessibleWidget::text(which);
    }

    // Read-only text has no selection and no caret worth telling.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Text().size()); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(Field()->font());
        const QRect contents = Field()->contentsRect();
        const int x = metrics.horizontalAdvance(Text().left(offset));
        const QRect local(contents.left() + x, contents.top(), metrics.horizontalAdvance(Text().mid(offset, 1)),
                          contents.height());
        return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    DateField *Field() const { return static_cast<DateField *>(widget()); }
    QString Text() const { return Field()->text(); }
};

// A scroll area's viewport passes the focus to the area, its focus proxy, and so says it has the
// focus whenever the area has: a screen reader would find two controls focused, the text and an
// unnamed filler inside it. The area alone holds it.
class AccessibleViewport : public QAccessibleWidget {
public:
    explicit AccessibleViewport(QWidget *viewport) : QAccessibleWidget(viewport, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface *ControlsFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(object->parent()); area && area->viewport() == object)
        return new AccessibleViewport(static_cast<QWidget *>(object));
    const auto is = [&className](const QMetaObject &meta) { return className == QLatin1String(meta.className()); };
    if (is(SpinButton::staticMetaObject))
        return new AccessibleSpinButton(static_cast<SpinButton *>(object));
    if (className == QLatin1String("QTabBar"))
        return new AccessibleTabBar(static_cast<QTabBar *>(object));
    if (is(CountSpinBox::staticMetaObject))
        return new AccessibleCountSpinBox(static_cast<CountSpinBox *>(object));
    if (is(ColorSlider::staticMetaObject))
        return new AccessibleColorSlider(static_cast<ColorSlider *>(object));
    if (is(OptionButton::staticMetaObject))
        return new AccessibleOptionButton(static_cast<OptionButton *>(object));
    if (is(DateField::staticMetaObject))
        return new AccessibleDateField(static_cast<DateField *>(object));
    if (is(ChartView::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    if (is(ControlGroup::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    // A page, and the preview whose colour surrounds the sliders: panes, not frames' borders.
    if (is(SettingsPage::staticMetaObject) || is(GraphPage::staticMetaObject) || is(AboutPage::staticMetaObject) ||
        is(ColorBox::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    if (is(PictureBox::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // The program's own windows (the main window, Days, Calendar) are plain widgets made windows,
    // which Qt would call fillers. A popup menu, a QWidget too, stays Qt's menu.
    if (object->isWidgetType() && static_cast<QWidget *>(object)->windowType() == Qt::Window &&
        object->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlsFactory);
        // A tab bar that takes the focus is told focused as a whole, after its focus-in; its current
        // tab, which holds that focus, is told after it, as the arrow keys tell each tab they choose.
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
            auto *bar = qobject_cast<QTabBar *>(now);
            if (!bar || !QAccessible::isActive())
                return;
            QMetaObject::invokeMethod(
                bar,
                [bar] {
                    if (!bar->hasFocus() || bar->currentIndex() < 0)
                        return;
                    QAccessibleEvent focus(bar, QAccessible::Focus);
                    focus.setChild(bar->currentIndex());
                    QAccessible::updateAccessibility(&focus);
                },
                Qt::QueuedConnection);
        });
        return true;
    }();
    (void)installed;
}

}  // namespace ondrix
