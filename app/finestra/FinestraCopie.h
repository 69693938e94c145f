#pragma once

#include "CopieSicurezza.h"
#include "DialogoModale.h"

#include <QList>
#include <QString>

class QListWidget;
class QPushButton;

namespace app {

// "Copie di sicurezza...": the copies kept before each "Programma con verifica...", newest
// first by date and time. "Apri" closes the window and hands over the chosen copy, which the
// main window then opens as "Apri..." does.
class FinestraCopie : public finestre::DialogoModale {
    Q_OBJECT
public:
    explicit FinestraCopie(const QString& cartella, QWidget* genitore = nullptr);

    const QList<Copia>& copie() const { return copie_; }

signals:
    void scelta(const QString& percorso);

private:
    void apri();

    QList<Copia> copie_;
    QListWidget* elenco_;
    QPushButton* apri_;
};

} // namespace app
