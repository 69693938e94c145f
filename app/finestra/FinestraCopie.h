#pragma once

#include "CopieSicurezza.h"
#include "DialogoModale.h"

#include <QList>
#include <QString>

class QTreeWidget;
class QPushButton;

namespace app {

// "Copie di sicurezza...": the copies kept before each "Programma con verifica...", newest
// first, each with the unit's code and the customer of the programming written over it.
// "Apri" closes the window and hands over the chosen copy, which the main window then opens as
// "Apri..." does; "Ripristina nella periferica" hands it over to be written back into the unit
// exactly (only a copy with its exact image can be); "Apri la cartella" shows the folder.
class FinestraCopie : public finestre::DialogoModale {
    Q_OBJECT
public:
    explicit FinestraCopie(const QString& cartella, QWidget* genitore = nullptr);

    const QList<Copia>& copie() const { return copie_; }

signals:
    void scelta(const QString& percorso);
    void ripristino(const Copia& copia);
    void cartellaRichiesta();

private:
    const Copia* corrente() const;
    void aggiornaPulsanti();
    void apri();
    void ripristina();

    QList<Copia> copie_;
    QTreeWidget* elenco_;
    QPushButton* apri_;
    QPushButton* ripristina_;
};

} // namespace app
