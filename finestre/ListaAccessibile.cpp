#include "ListaAccessibile.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace finestre {

namespace {

class ListaConNome : public QAccessibleWidget {
public:
    explicit ListaConNome(QComboBox* lista) : QAccessibleWidget(lista, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return lista()->currentText();
        return QAccessibleWidget::text(t); // the name set, as for any other control
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.editable = lista()->isEditable();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& azione) override {
        if (azione == showMenuAction())
            lista()->showPopup();
        else
            QAccessibleWidget::doAction(azione);
    }

private:
    QComboBox* lista() const { return static_cast<QComboBox*>(widget()); }
};

// Only the lists the program has named; any other keeps Qt's own interface.
QAccessibleInterface* fabbrica(const QString&, QObject* oggetto) {
    auto* lista = qobject_cast<QComboBox*>(oggetto);
    if (!lista || !lista->property("programmatore.lista.nominata").toBool())
        return nullptr;
    return new ListaConNome(lista);
}

} // namespace

void nominaLista(QComboBox& lista, const QString& nome) {
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
    lista.setProperty("programmatore.lista.nominata", true);
    // A list's first items and index already made Qt build and keep its own interface.
    QAccessibleInterface* vecchia = QAccessible::queryAccessibleInterface(&lista);
    if (vecchia && !dynamic_cast<ListaConNome*>(vecchia))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(vecchia));
    lista.setAccessibleName(nome);
}

} // namespace finestre
