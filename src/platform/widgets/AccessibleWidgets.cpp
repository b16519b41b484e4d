#include "widgets/AccessibleWidgets.h"

#include "widgets/KeyedImage.h"
#include "widgets/UrlLabel.h"

#include <QAccessibleWidget>

#include <functional>
#include <utility>

namespace {

// A control whose one action of its own is to be pressed, as a click does.
class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* widget, QAccessible::Role role, std::function<void()> press)
        : QAccessibleWidget(widget, role)
        , m_press(std::move(press))
    {
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            m_press();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    std::function<void()> m_press;
};

// A link is read by its text, unless it was given a name of its own.
class LinkAccessible : public PressableAccessible {
public:
    explicit LinkAccessible(UrlLabel* link)
        : PressableAccessible(link, QAccessible::Link, [link] { link->open(); })
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = PressableAccessible::text(kind);
        if (kind == QAccessible::Name && own.isEmpty())
            return static_cast<const UrlLabel*>(widget())->text();
        if (kind == QAccessible::Value)
            return static_cast<const UrlLabel*>(widget())->url();
        return own;
    }
};

// A window of its own that takes input, as opposed to a popup, a tool tip
// or a window that only shows something over the desktop.
bool isFrame(const QWidget* widget)
{
    return widget->isWindow() && widget->windowType() == Qt::Window &&
           !widget->windowFlags().testFlag(Qt::WindowTransparentForInput);
}

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("UrlLabel"))
        return new LinkAccessible(static_cast<UrlLabel*>(widget));
    if (className == QLatin1String("KeyedImage")) {
        auto* image = static_cast<KeyedImage*>(widget);
        if (image->isClickable())
            return new PressableAccessible(image, QAccessible::Button, [image] { image->click(); });
        return new QAccessibleWidget(image, QAccessible::Graphic);
    }
    // Qt gives the handle between a splitter's panes no role of its own.
    if (className == QLatin1String("QSplitterHandle"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String("QWidget") && isFrame(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleWidgets()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}
