#pragma once

#include "Parametri.h"
#include "Valori.h"

#include <QObject>

namespace editor {

// The parameter set that the main window edits. Every write, by the user or by a program (the
// file reader, the restore after reading a unit, "Nuovo"), goes through the setters below and
// runs the same reactions, in the order the writes come: the modified flag, when the value
// really changes, then the dependent controls and the rules of the reporting-sequence lists.
// The keystroke filters and the corrections on leaving a field are the widgets' business
// (Regole.h); correggi() is what a field calls when it loses the focus.
class DatiProgrammazione : public QObject {
    Q_OBJECT
public:
    // Starts with the values of a new programming and the modified flag clear.
    explicit DatiProgrammazione(QObject* parent = nullptr);

    const Valori& valori() const { return v_; }

    const QString& testo(Testo t, int indice = 0) const { return v_.testo(t, indice); }
    // A text longer than the field's maximum is cut at the maximum, never inside a character.
    // An index the array does not have, or a text that a field kept as text cannot hold
    // (TestoAmmesso.h), changes nothing and gives false, whoever writes it.
    bool setTesto(Testo t, int indice, const QString& testo);
    bool setTesto(Testo t, const QString& testo) { return setTesto(t, 0, testo); }

    bool selezionata(Opzione o) const { return v_.selezionata(o); }
    // Sets this button of its pair; the other one is cleared.
    void seleziona(Opzione o);

    StatoSpunta spunta(Spunta s, int indice = 0) const { return StatoSpunta(v_.spunta(s, indice)); }
    bool spuntata(Spunta s, int indice = 0) const { return spunta(s, indice) != NonSpuntato; }
    void setSpunta(Spunta s, int indice, StatoSpunta stato);
    void setSpunta(Spunta s, StatoSpunta stato) { setSpunta(s, 0, stato); }

    int indice(Lista l) const { return v_.indice(l); }
    // Selects entry `voce` of the list. An index the list does not have changes nothing and
    // gives false.
    bool setIndice(Lista l, int voce);

    bool creditoAbilitato() const { return v_.creditoAbilitato; }
    bool attesaAbilitata() const { return v_.attesaAbilitata; }

    // datiModificati
    bool modificato() const { return modificato_; }
    void setModificato(bool m);

    // Empties the parameter set and sets the values of a new programming; clears the flag.
    void Cancella_Dati();

    // The correction of a field when the input focus leaves it.
    void correggi(Testo t, int indice = 0);

    // Takes over a whole set of values at once, as a restore into a copy ends. Every value
    // that differs is a change (the modified flag, the change signals); the reactions are not
    // run again, since the values already obey them.
    void assegna(const Valori& nuovi);

signals:
    void testoCambiato(editor::Testo t, int indice);
    void sceltaCambiata(int scelta);
    void spuntaCambiata(editor::Spunta s, int indice);
    void indiceCambiato(editor::Lista l);
    void abilitazioneCambiata();
    void modificatoCambiato(bool modificato);
    // A reaction asks to move the input focus; the window moves it when it can take it.
    void fuocoRichiesto(editor::Testo t, int indice);

private:
    void segnaModifica();
    void setCreditoAbilitato(bool a);
    void setAttesaAbilitata(bool a);
    void regolaSegnalazione(Lista l);
    int primoLibero(int escluso1, int escluso2) const;

    Valori v_;
    bool modificato_ = false;
};

} // namespace editor
