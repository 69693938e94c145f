#include "GeneratoreParametri.h"

#include "Cp1252.h"
#include "Regole.h"

namespace prova {

using editor::DatiProgrammazione;
using editor::Lista;
using editor::Opzione;
using editor::Spunta;
using editor::Testo;

namespace {

QString testoPieno(Testo t, int indice) {
    const editor::Classe classe = editor::definizione(t).classe;
    const bool libero =
        classe == editor::Classe::Libero || classe == editor::Classe::LiberoPeriferica;
    QString s;
    for (int k = 0; k < editor::lunghezzaMassima(t); ++k)
        s.append(libero ? QChar(u'a' + (k + indice) % 26) : QChar(u'1' + (k + indice) % 9));
    return s;
}

// Keys for the fields that filter: what each class takes, in both cases, and some it refuses.
const QString kTasti = QStringLiteral("0123456789PpABCDEFabcdefx-");

// Characters a file holds apart from its fill byte (the euro sign).
const QString kCaratteriFile = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                              "0123456789 .,;:-_/()'!?@#*+àèéìòùÀÈÉçÇ°£§«»¿ß");

QChar uno(QRandomGenerator& caso, const QString& tra) {
    return tra[caso.bounded(int(tra.size()))];
}

// Typed keys through the field's filter until the field holds `lunghezza` characters.
QString digitato(QRandomGenerator& caso, editor::Classe classe, int lunghezza) {
    QString s;
    while (s.size() < lunghezza) {
        if (classe == editor::Classe::Libero || classe == editor::Classe::LiberoPeriferica) {
            const QChar c = editor::caratterePerByte(static_cast<unsigned char>(caso.bounded(255)));
            if (editor::filtraCarattere(classe, c))
                s += c;
            continue;
        }
        if (const auto c = editor::filtraCarattere(classe, uno(caso, kTasti)))
            s += *c;
    }
    return s;
}

QString daFile(QRandomGenerator& caso, int lunghezza, bool aCapo) {
    QString s;
    while (s.size() < lunghezza) {
        if (aCapo && lunghezza - s.size() >= 2 && caso.bounded(10) == 0)
            s += QStringLiteral("\r\n");
        else
            s += uno(caso, kCaratteriFile);
    }
    return s;
}

void testi(DatiProgrammazione& dati, QRandomGenerator& caso, Testi modo) {
    for (int g = 0; g < editor::kNumeroGruppiTesto; ++g) {
        const auto t = Testo(g);
        const editor::DefTesto& def = editor::definizione(t);
        if (modo == Testi::Digitabili && def.datiUtente)
            continue;
        for (int i = 0; i < editor::elementi(t); ++i) {
            const int lunghezza = caso.bounded(editor::lunghezzaMassima(t) + 1);
            if (modo == Testi::Qualsiasi) {
                dati.setTesto(t, i, daFile(caso, lunghezza, t == Testo::txtNote));
                continue;
            }
            dati.setTesto(t, i, digitato(caso, def.classe, lunghezza));
            if (def.correzione != editor::Correzione::AssociazioniNumero)
                dati.correggi(t, i);
        }
    }
}

void scelte(DatiProgrammazione& dati, QRandomGenerator& caso) {
    for (int c = 0; c < editor::kNumeroScelte; ++c)
        dati.seleziona(Opzione(2 * c + caso.bounded(2)));
}

void spunte(DatiProgrammazione& dati, QRandomGenerator& caso, Testi modo) {
    const int stati = modo == Testi::Qualsiasi ? 3 : 2;
    for (int n = 0; n < editor::kNumeriTelefono; ++n)
        for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
            dati.setSpunta(Spunta(s), n, editor::StatoSpunta(caso.bounded(stati)));
    if (dati.creditoAbilitato())
        dati.setSpunta(Spunta::chkScarsoCredito, editor::StatoSpunta(caso.bounded(2)));
}

void liste(DatiProgrammazione& dati, QRandomGenerator& caso) {
    dati.setIndice(Lista::cmbFormatoDati, caso.bounded(editor::numeroVoci(Lista::cmbFormatoDati)));
    // The first two picks give any order of the three: the record sets the third.
    dati.setIndice(Lista::cmbSegnalazione1, caso.bounded(3));
    dati.setIndice(Lista::cmbSegnalazione2, caso.bounded(3));
}

} // namespace

void riempiTutto(DatiProgrammazione& dati) {
    for (int c = 0; c < editor::kNumeroScelte; ++c)
        dati.seleziona(editor::altraOpzione(editor::kOpzioniIniziali[std::size_t(c)]));
    // Waiting for a call is the one text that its option empties; keep it open and full.
    dati.seleziona(Opzione::optRispostaAbilitata);
    for (int g = 0; g < editor::kNumeroGruppiTesto; ++g)
        for (int i = 0; i < editor::elementi(Testo(g)); ++i)
            dati.setTesto(Testo(g), i, testoPieno(Testo(g), i));
    for (int n = 0; n < editor::kNumeriTelefono; ++n)
        for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
            dati.setSpunta(Spunta(s), n, editor::Spuntato);
    dati.setSpunta(Spunta::chkScarsoCredito, editor::Grigio);
    dati.setIndice(Lista::cmbFormatoDati, 1);
    dati.setIndice(Lista::cmbSegnalazione1, 2);
}

void riempiACaso(DatiProgrammazione& dati, QRandomGenerator& caso, Testi modo) {
    // Typed texts come before the choices, so that a choice empties what it disables as a
    // click does; a file holds its texts whatever its choices say.
    if (modo == Testi::Digitabili)
        testi(dati, caso, modo);
    scelte(dati, caso);
    if (modo == Testi::Qualsiasi)
        testi(dati, caso, modo);
    spunte(dati, caso, modo);
    liste(dati, caso);
}

} // namespace prova
