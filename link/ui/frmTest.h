#pragma once

// The window "Test ingressi / uscite": the unit's eight inputs on the left, as the unit reports
// them, and eight buttons on the right that switch its outputs. Loading it makes the test the
// operation in progress and opens the port; closing it, whatever closes it, ends the test and
// frees the port. A dialog, not a modal one: Esc closes it like "Ok".

#include "TestIngressiUscite.h"

#include <QDialog>
#include <QList>
#include <QPalette>

class QCheckBox;
class QLabel;
class QPushButton;

namespace comunicazione {

class frmTest : public QDialog {
    Q_OBJECT
public:
    frmTest(Linea& linea, editor::Domande& domande, QWidget* parent = nullptr);

    TestIngressiUscite& test() { return test_; }

    // Esc, as for every dialog, does what "Ok" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* colonnaIngressi();
    QWidget* colonnaUscite();
    void Form_Load();
    void cmdUscita_Click(int Index);
    void mostraIngresso(int Index);
    void mostraCollegamento(bool collegata);

    TestIngressiUscite test_;
    QWidget* Picture1_ = nullptr;
    QPalette paletteIngressi_; // the inputs' colours as the style gives them
    QList<QCheckBox*> chkIngresso_;
    QList<QPushButton*> cmdUscita_;
    QPushButton* cmdOk_ = nullptr;
    QLabel* lblStato_ = nullptr;
    QPushButton* cmdRiprova_ = nullptr;
    bool caricato_ = false;
};

} // namespace comunicazione
