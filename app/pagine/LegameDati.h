#pragma once

#include "DatiProgrammazione.h"

#include <QObject>

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;

namespace app {

class CampoNote;
class CampoTesto;

// Ties the controls of the pages to the parameter set, both ways. What the user changes goes
// into the record; what the record changes (its reactions, a program's writes) is shown in the
// controls. A control written from the record does not write back. The controls are found by
// their names under `radice`.
class LegameDati : public QObject {
    Q_OBJECT
public:
    LegameDati(editor::DatiProgrammazione& dati, QWidget* radice, QObject* genitore = nullptr);

    // The correction on leaving, for the field `w` if it is one.
    void correggi(QWidget* w);
    // The control of a text parameter.
    QWidget* campo(editor::Testo t, int indice = 0) const;

signals:
    // The record refused what the user put into a field (a pasted NUL, say): the field shows
    // the record's text again, and `motivo` names it, for the window to tell.
    void testoRifiutato(const QString& motivo);

private:
    void trova(QWidget* radice);
    void collegaTesti();
    void scriviTesto(editor::Testo t, int indice, const QString& testo);
    void collegaScelte();
    void collegaSpunte();
    void collegaListe();

    void mostraTesto(editor::Testo t, int indice);
    void mostraScelta(int scelta);
    void mostraSpunta(editor::Spunta s, int indice);
    void mostraLista(editor::Lista l);
    void mostraAbilitazioni();
    void spostaFuoco(editor::Testo t, int indice);
    void mostraTutto();

    editor::DatiProgrammazione& dati_;
    std::array<CampoTesto*, editor::kNumeroTesti> testi_{};
    CampoNote* note_ = nullptr;
    std::array<QRadioButton*, editor::kNumeroOpzioni> opzioni_{};
    std::array<QCheckBox*, editor::kNumeroSpunte> spunte_{};
    std::array<QComboBox*, editor::kNumeroListe> liste_{};
    QList<QWidget*> dipendenti_; // the controls the pages made dependent (dipendeDa)
    // True while a control is written from the record, so that it does not write back.
    bool scrivendo_ = false;
};

} // namespace app
