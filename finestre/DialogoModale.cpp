/*
 * Sets the window flags, modality and arrow pointer at construction and leaves centring to the
 * first show.
 */
#include "DialogoModale.h"

#include "FinestraFissa.h"
#include "Puntatore.h"

namespace finestre {

DialogoModale::DialogoModale(QWidget* parent) : QDialog(parent) {
    setWindowFlags(flagsFinestraFissa());
    setWindowModality(Qt::ApplicationModal);
    frecciaMentreVisibile(this);
}

void DialogoModale::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A dialog hidden and shown again is not centred a second time.
    if (caricato_)
        return;
    caricato_ = true;
    centraSulloSchermo(*this);
}

} // namespace finestre
