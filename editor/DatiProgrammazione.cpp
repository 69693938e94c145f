#include "DatiProgrammazione.h"

#include "Regole.h"
#include "TestoAmmesso.h"

namespace editor {

DatiProgrammazione::DatiProgrammazione(QObject* parent) : QObject(parent), v_(valoriIniziali()) {}

// Setters store the value before calling this, so a slot on modificatoCambiato already reads the
// new one.
void DatiProgrammazione::segnaModifica() {
    if (!modificato_) {
        modificato_ = true;
        emit modificatoCambiato(true);
    }
}

void DatiProgrammazione::setModificato(bool m) {
    if (modificato_ != m) {
        modificato_ = m;
        emit modificatoCambiato(m);
    }
}

bool DatiProgrammazione::setTesto(Testo t, int indice, const QString& testo) {
    if (indice < 0 || indice >= elementi(t))
        return false; // no such control
    const QString nuovo = inizioIntero(testo, lunghezzaMassima(t));
    if (soloTestoAmmesso(t) && !testoAmmesso(nuovo))
        return false;
    QString& attuale = v_.testi[posizioneTesto(t, indice)];
    if (attuale == nuovo)
        return true;
    attuale = nuovo;
    segnaModifica();
    emit testoCambiato(t, indice);
    return true;
}

void DatiProgrammazione::seleziona(Opzione o) {
    // The first button of a pair has an even value, so parity tells which one o is. One bool
    // serves both buttons.
    const bool primo = static_cast<int>(o) % 2 == 0;
    bool& attuale = v_.primaOpzione[scelta(o)];
    if (attuale == primo)
        return;
    attuale = primo;
    segnaModifica();
    emit sceltaCambiata(scelta(o));
    switch (o) {
    case Opzione::optScOn:
        setCreditoAbilitato(true);
        break;
    case Opzione::optScOff:
        // Switching off also drops the tick; switching on again does not bring it back.
        setSpunta(Spunta::chkScarsoCredito, NonSpuntato);
        setCreditoAbilitato(false);
        break;
    case Opzione::optRispostaAbilitata:
        setAttesaAbilitata(true);
        break;
    case Opzione::optRispostaDisabilitata:
        setTesto(Testo::txtAttesaChiamata, QString());
        setAttesaAbilitata(false);
        break;
    default:
        break;
    }
}

void DatiProgrammazione::setSpunta(Spunta s, int indice, StatoSpunta stato) {
    const int numeroElementi = s == Spunta::chkScarsoCredito ? 1 : kNumeriTelefono;
    if (indice < 0 || indice >= numeroElementi)
        return; // no such control
    std::uint8_t& attuale = v_.spunte[posizioneSpunta(s, indice)];
    if (attuale == stato)
        return;
    attuale = stato;
    segnaModifica();
    emit spuntaCambiata(s, indice);
}

bool DatiProgrammazione::setIndice(Lista l, int voce) {
    if (voce < 0 || voce >= numeroVoci(l))
        return false;
    int& attuale = v_.liste[static_cast<int>(l)];
    // A valid entry that is already selected counts as success. The list rules need this exit: it
    // stops their recursion.
    if (attuale == voce)
        return true;
    attuale = voce;
    segnaModifica();
    emit indiceCambiato(l);
    if (l == Lista::cmbFormatoDati) {
        emit fuocoRichiesto(Testo::txtTentativiDati, 0);
    } else {
        // Nested changes send their own focus requests first, so one pick can emit fuocoRichiesto
        // several times.
        regolaSegnalazione(l);
        emit fuocoRichiesto(Testo::txtAssenzaLinea, 0);
    }
    return true;
}

int DatiProgrammazione::primoLibero(int escluso1, int escluso2) const {
    for (int i = 0; i < kNumeroSegnalazioni; ++i)
        if (i != escluso1 && i != escluso2)
            return i;
    return 0;
}

// The three lists always name three different ways of reporting. A rule that sets another
// list runs that list's rule in turn, nested, exactly as a pick by the user would.
void DatiProgrammazione::regolaSegnalazione(Lista l) {
    const int primo = indice(Lista::cmbSegnalazione1);
    switch (l) {
    case Lista::cmbSegnalazione1:
        // With three ways, picking 1 in the first list from 0, 1, 2 sets the second to 2; its
        // nested rule moves the third to 0, and the next call finds 0 already there. The result is
        // 1, 2, 0.
        setIndice(Lista::cmbSegnalazione2, (primo + 1) % kNumeroSegnalazioni);
        setIndice(Lista::cmbSegnalazione3, (primo + 2) % kNumeroSegnalazioni);
        break;
    case Lista::cmbSegnalazione2: {
        const int secondo = indice(Lista::cmbSegnalazione2);
        // The second list yields to the first: with 0 in the first, picking 0 here ends as 1.
        if (secondo == primo)
            setIndice(Lista::cmbSegnalazione2, secondo == 0 ? 1 : 0);
        setIndice(Lista::cmbSegnalazione3,
                  primoLibero(indice(Lista::cmbSegnalazione1), indice(Lista::cmbSegnalazione2)));
        break;
    }
    case Lista::cmbSegnalazione3:
        // The first two lists decide the third: after 0 and 1, with three ways, any pick here
        // returns to 2.
        setIndice(Lista::cmbSegnalazione3,
                  primoLibero(indice(Lista::cmbSegnalazione1), indice(Lista::cmbSegnalazione2)));
        break;
    case Lista::cmbFormatoDati:
        break;
    }
}

void DatiProgrammazione::setCreditoAbilitato(bool a) {
    // The modified flag is not raised here; in seleziona() the choice itself has already done it.
    if (v_.creditoAbilitato != a) {
        v_.creditoAbilitato = a;
        emit abilitazioneCambiata();
    }
}

void DatiProgrammazione::setAttesaAbilitata(bool a) {
    if (v_.attesaAbilitata != a) {
        v_.attesaAbilitata = a;
        emit abilitazioneCambiata();
    }
}

// Every value goes through its setter, so that each write runs its reactions as the user's own
// would. The options come first: their reactions empty and disable controls whose values of a
// new programming are then set.
void DatiProgrammazione::Cancella_Dati() {
    const Valori iniziali = valoriIniziali();
    for (Opzione o : kOpzioniIniziali)
        seleziona(o);
    // Set explicitly, because seleziona() skips its reaction when the button was already the
    // chosen one.
    setCreditoAbilitato(iniziali.creditoAbilitato);
    setAttesaAbilitata(iniziali.attesaAbilitata);
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i)
            setTesto(Testo(g), i, iniziali.testo(Testo(g), i));
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            setSpunta(Spunta(s), n, StatoSpunta(iniziali.spunta(Spunta(s), n)));
    setSpunta(Spunta::chkScarsoCredito, StatoSpunta(iniziali.spunta(Spunta::chkScarsoCredito)));
    // Ascending order matters: the first sequence list rewrites the other two, which are then set
    // in turn.
    for (int l = 0; l < kNumeroListe; ++l)
        setIndice(Lista(l), iniziali.indice(Lista(l)));
    // Last, since the setters above raise the flag.
    setModificato(false);
}

void DatiProgrammazione::correggi(Testo t, int indice) {
    const Correzione c = definizione(t).correzione;
    // This correction leaves the text alone: a number left empty loses its association ticks.
    if (c == Correzione::AssociazioniNumero) {
        if (testo(t, indice).isEmpty())
            for (int s = 0; s < kAssociazioniPerNumero; ++s)
                setSpunta(Spunta(s), indice, NonSpuntato);
        return;
    }
    setTesto(t, indice, testoCorretto(c, testo(t, indice)));
}

void DatiProgrammazione::assegna(const Valori& nuovi) {
    const Valori vecchi = v_;
    v_ = nuovi;
    // The record's invariant holds whoever built the values.
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i) {
            QString& s = v_.testi[posizioneTesto(Testo(g), i)];
            s = inizioIntero(s, kTesti[g].lunghezza);
            if (soloTestoAmmesso(Testo(g)) && !testoAmmesso(s))
                s = vecchi.testo(Testo(g), i);
        }
    if (v_ == vecchi)
        return;
    segnaModifica();
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i)
            if (vecchi.testo(Testo(g), i) != v_.testo(Testo(g), i))
                emit testoCambiato(Testo(g), i);
    for (int c = 0; c < kNumeroScelte; ++c)
        if (vecchi.primaOpzione[c] != v_.primaOpzione[c])
            emit sceltaCambiata(c);
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            if (vecchi.spunta(Spunta(s), n) != v_.spunta(Spunta(s), n))
                emit spuntaCambiata(Spunta(s), n);
    if (vecchi.spunta(Spunta::chkScarsoCredito) != v_.spunta(Spunta::chkScarsoCredito))
        emit spuntaCambiata(Spunta::chkScarsoCredito, 0);
    for (int l = 0; l < kNumeroListe; ++l)
        if (vecchi.liste[l] != v_.liste[l])
            emit indiceCambiato(Lista(l));
    if (vecchi.creditoAbilitato != v_.creditoAbilitato ||
        vecchi.attesaAbilitata != v_.attesaAbilitata)
        emit abilitazioneCambiata();
}

} // namespace editor
