#include "LegameDati.h"

#include "CampoNote.h"
#include "CampoTesto.h"
#include "Controlli.h"
#include "NomiUmani.h"
#include "TestoAmmesso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScopedValueRollback>

using namespace editor;

namespace app {

namespace {

// Inverse of statoQt(): the grey state must survive the trip in both directions.
StatoSpunta statoDi(Qt::CheckState s) {
    switch (s) {
    case Qt::Checked:
        return Spuntato;
    case Qt::PartiallyChecked:
        return Grigio;
    case Qt::Unchecked:
        break;
    }
    return NonSpuntato;
}

Qt::CheckState statoQt(StatoSpunta s) {
    return s == Spuntato ? Qt::Checked : s == Grigio ? Qt::PartiallyChecked : Qt::Unchecked;
}

} // namespace

LegameDati::LegameDati(DatiProgrammazione& dati, QWidget* radice, QObject* genitore)
    : QObject(genitore), dati_(dati) {
    // The search comes first because the steps after it work on the arrays it fills. The record is
    // shown before the controls are connected, so the first values set off no handler.
    trova(radice);
    mostraTutto();
    collegaTesti();
    collegaScelte();
    collegaSpunte();
    collegaListe();
    connect(&dati_, &DatiProgrammazione::abilitazioneCambiata, this,
            &LegameDati::mostraAbilitazioni);
    connect(&dati_, &DatiProgrammazione::fuocoRichiesto, this, &LegameDati::spostaFuoco);
}

void LegameDati::trova(QWidget* radice) {
    // Text fields know their own parameter and index; the option buttons, check boxes and lists
    // further down are recognised by object name.
    for (CampoTesto* c : radice->findChildren<CampoTesto*>())
        testi_[posizioneTesto(c->testo(), c->indice())] = c;
    note_ = radice->findChild<CampoNote*>();
    for (QWidget* w : radice->findChildren<QWidget*>()) {
        // Tested before the name, because a dependent widget such as a label may have a name that
        // trovaControllo() does not know.
        if (dipendenzaDi(w))
            dipendenti_.append(w);
        const auto c = trovaControllo(w->objectName());
        if (!c)
            continue;
        if (c->tipo == Controllo::Tipo::Opzione)
            opzioni_[c->id] = qobject_cast<QRadioButton*>(w);
        else if (c->tipo == Controllo::Tipo::Spunta)
            spunte_[posizioneSpunta(Spunta(c->id), c->indice)] = qobject_cast<QCheckBox*>(w);
        else if (c->tipo == Controllo::Tipo::Lista)
            liste_[c->id] = qobject_cast<QComboBox*>(w);
    }
}

QWidget* LegameDati::campo(Testo t, int indice) const {
    if (t == Testo::txtNote)
        return note_;
    return testi_[posizioneTesto(t, indice)];
}

void LegameDati::collegaTesti() {
    for (CampoTesto* c : testi_) {
        if (!c)
            continue;
        connect(c, &QLineEdit::textEdited, this, [this, c](const QString& t) {
            if (!scrivendo_)
                scriviTesto(c->testo(), c->indice(), t);
        });
        connect(c, &CampoTesto::lasciato, this, [this, c] { correggi(c); });
    }
    if (note_)
        connect(note_, &CampoNote::modificato, this, [this](const QString& t) {
            if (!scrivendo_)
                scriviTesto(Testo::txtNote, 0, t);
        });
    connect(&dati_, &DatiProgrammazione::testoCambiato, this, &LegameDati::mostraTesto);
}

// The rule is the record's, for every way text gets into a field (typed, pasted, dropped, from
// an input method); the field then shows what the record kept.
void LegameDati::scriviTesto(Testo t, int indice, const QString& testo) {
    if (dati_.setTesto(t, indice, testo))
        return;
    mostraTesto(t, indice);
    emit testoRifiutato(motivoTestoNonAmmesso(nomeUmano(t, indice)));
}

void LegameDati::collegaScelte() {
    for (int o = 0; o < kNumeroOpzioni; ++o)
        if (QRadioButton* b = opzioni_[o])
            connect(b, &QRadioButton::toggled, this, [this, o](bool attivo) {
                // Changing a choice toggles two buttons, one off and one on; only the one switched
                // on selects.
                if (attivo && !scrivendo_)
                    dati_.seleziona(Opzione(o));
            });
    connect(&dati_, &DatiProgrammazione::sceltaCambiata, this, &LegameDati::mostraScelta);
}

void LegameDati::collegaSpunte() {
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            if (QCheckBox* c = spunte_[posizioneSpunta(Spunta(s), n)])
                connect(c, &QCheckBox::stateChanged, this, [this, s, n](int stato) {
                    if (!scrivendo_)
                        dati_.setSpunta(Spunta(s), n, statoDi(Qt::CheckState(stato)));
                });
    // chkScarsoCredito belongs to no phone number, so it is connected outside the loops.
    if (QCheckBox* c = spunte_[posizioneSpunta(Spunta::chkScarsoCredito)])
        connect(c, &QCheckBox::stateChanged, this, [this](int stato) {
            if (!scrivendo_)
                dati_.setSpunta(Spunta::chkScarsoCredito, statoDi(Qt::CheckState(stato)));
        });
    connect(&dati_, &DatiProgrammazione::spuntaCambiata, this, &LegameDati::mostraSpunta);
}

void LegameDati::collegaListe() {
    for (int l = 0; l < kNumeroListe; ++l)
        if (QComboBox* c = liste_[l])
            connect(c, &QComboBox::currentIndexChanged, this, [this, l](int voce) {
                // A combo box reports -1 when no item is current, and that is not stored.
                if (!scrivendo_ && voce >= 0)
                    dati_.setIndice(Lista(l), voce);
            });
    connect(&dati_, &DatiProgrammazione::indiceCambiato, this, &LegameDati::mostraLista);
}

void LegameDati::correggi(QWidget* w) {
    // A null pointer or a widget of another class, such as the notes field, is ignored.
    if (auto* c = qobject_cast<CampoTesto*>(w))
        dati_.correggi(c->testo(), c->indice());
}

void LegameDati::mostraTesto(Testo t, int indice) {
    // The guard puts back the earlier value on leaving, not simply false, so a nested display call
    // would leave the outer guard raised.
    const QScopedValueRollback<bool> guardia(scrivendo_, true);
    if (t == Testo::txtNote) {
        if (note_)
            note_->mostra(dati_.testo(t));
    } else if (CampoTesto* c = testi_[posizioneTesto(t, indice)]) {
        c->mostra(dati_.testo(t, indice));
    }
}

void LegameDati::mostraScelta(int scelta) {
    const QScopedValueRollback<bool> guardia(scrivendo_, true);
    // Choice n owns options 2n and 2n + 1: for scelta 3, prima is Opzione(6). The order of the
    // Opzione enumerators must keep to this pairing.
    const Opzione prima = Opzione(2 * scelta);
    const Opzione attiva = dati_.selezionata(prima) ? prima : altraOpzione(prima);
    // Only the active button is written; its auto-exclusive sibling is cleared by Qt.
    if (QRadioButton* b = opzioni_[int(attiva)])
        b->setChecked(true);
}

void LegameDati::mostraSpunta(Spunta s, int indice) {
    const QScopedValueRollback<bool> guardia(scrivendo_, true);
    if (QCheckBox* c = spunte_[posizioneSpunta(s, indice)])
        c->setCheckState(statoQt(dati_.spunta(s, indice)));
}

void LegameDati::mostraLista(Lista l) {
    const QScopedValueRollback<bool> guardia(scrivendo_, true);
    if (QComboBox* c = liste_[int(l)])
        c->setCurrentIndex(dati_.indice(l));
}

void LegameDati::mostraAbilitazioni() {
    for (QWidget* w : dipendenti_) {
        // trova() collects only widgets that have a rule, so the optional holds a value here.
        switch (*dipendenzaDi(w)) {
        case Dipendenza::Credito:
            w->setEnabled(dati_.creditoAbilitato());
            break;
        case Dipendenza::Attesa:
            w->setEnabled(dati_.attesaAbilitata());
            break;
        }
    }
}

// A field on a page that is not shown, or in a disabled window, cannot take the focus: the
// move is then skipped.
void LegameDati::spostaFuoco(Testo t, int indice) {
    QWidget* w = campo(t, indice);
    if (w && w->isVisible() && w->isEnabled() && w->window()->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void LegameDati::mostraTutto() {
    // Testo(g) is paired with kTesti[g], so the table must follow the order of the enumerators.
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i)
            mostraTesto(Testo(g), i);
    for (int s = 0; s < kNumeroScelte; ++s)
        mostraScelta(s);
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            mostraSpunta(Spunta(s), n);
    mostraSpunta(Spunta::chkScarsoCredito, 0);
    for (int l = 0; l < kNumeroListe; ++l)
        mostraLista(Lista(l));
    // abilitazioneCambiata is not connected yet when the constructor calls this, so the starting
    // enabled states have to be set here.
    mostraAbilitazioni();
}

} // namespace app
