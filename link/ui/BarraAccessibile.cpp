/*
 * Presents the percentage bar to assistive technology as a progress bar. interfacciaBarra() is the
 * factory that wraps a bar in a BarraAccessibile, which reads the percentage from the widget at
 * every query and so keeps no copy that could go stale.
 */
#include "BarraAccessibile.h"

#include "BarraPercentuale.h"

#include <QAccessibleWidget>

namespace comunicazione {

namespace {

class BarraAccessibile : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarraAccessibile(BarraPercentuale* barra)
        : QAccessibleWidget(barra, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        // With two base classes the value interface lies at its own address, so the cast must come
        // before the pointer becomes void*.
        if (tipo == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QStringLiteral("%1%").arg(barra()->percentuale());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return barra()->percentuale(); }
    void setCurrentValue(const QVariant&) override {} // the transfer sets it, not the user
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The cast holds because the constructor accepts nothing but a BarraPercentuale.
    BarraPercentuale* barra() const { return static_cast<BarraPercentuale*>(widget()); }
};

} // namespace

QAccessibleInterface* interfacciaBarra(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("comunicazione::BarraPercentuale"))
        if (auto* barra = qobject_cast<BarraPercentuale*>(oggetto))
            return new BarraAccessibile(barra);
    // Null tells Qt that this factory does not handle the class.
    return nullptr;
}

} // namespace comunicazione
