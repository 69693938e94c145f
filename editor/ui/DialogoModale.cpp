/*
 * Does a dialog's loading work in its first showEvent and its closing work in done(), where
 * QDialog's accept and reject also arrive.
 */
#include "DialogoModale.h"

#include "Clessidra.h"

#include <QGuiApplication>
#include <QScreen>

namespace editor {

DialogoModale::DialogoModale(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
}

void DialogoModale::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A dialog hidden and shown again is not centred a second time.
    if (caricato_)
        return;
    caricato_ = true;
    centraSulloSchermo();
    togliClessidra();
}

void DialogoModale::done(int risultato) {
    // Read before QDialog::done hides the dialog; one never shown leaves the pointer alone.
    const bool aperto = isVisible();
    QDialog::done(risultato);
    if (aperto)
        mostraClessidra();
}

void DialogoModale::centraSulloSchermo() {
    const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect area = schermo->geometry();
    // Includes the title bar: a 400 wide frame on a 1920 wide screen starts at 760.
    const QRect cornice = frameGeometry();
    move(area.x() + (area.width() - cornice.width()) / 2,
         area.y() + (area.height() - cornice.height()) / 2);
}

} // namespace editor
