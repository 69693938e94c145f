/*
 * Chains up to three runs over the line: passo() starts one and hands it a callback, and
 * dopoCopia(), dopoProgrammazione() or dopoVerifica() then picks the next step or the end. passo_
 * says where the sequence stands, and Fermo means none is under way. letta_ is filled by both the
 * copy and the check, while scritta_ keeps what was sent so that the check has something to
 * compare with. resoconto_ gathers the results on the way, and fine() is where a started sequence
 * ends, whatever its outcome.
 */
#include "ProgrammazioneVerificata.h"

#include "AggiornaCampi.h"
#include "CopiaEsatta.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "VerificaImmagine.h"

namespace app {

namespace {

// The three copy outcomes share one text because in each of them the sequence stops before the
// programming step.
QString testoEsito(ProgrammazioneVerificata::Esito esito) {
    using E = ProgrammazioneVerificata::Esito;
    switch (esito) {
    case E::Riuscita:
        return QStringLiteral("riuscita");
    case E::NonAvviata:
        return QStringLiteral("non avviata");
    case E::CopiaImpossibile:
    case E::CopiaNonLetta:
    case E::CopiaNonSalvata:
        return QStringLiteral("copia di sicurezza non riuscita, periferica non programmata");
    case E::ProgrammazioneNonRiuscita:
        return QStringLiteral("programmazione non completata");
    case E::VerificaNonCompletata:
        return QStringLiteral("verifica non completata");
    case E::VerificaDiversa:
        return QStringLiteral("verifica non riuscita, la periferica contiene valori diversi");
    }
    return {};
}

} // namespace

// corse_ and dati_ are kept as references, so both must outlive this object.
ProgrammazioneVerificata::ProgrammazioneVerificata(CorsePeriferica& corse,
                                                   const editor::DatiProgrammazione& dati,
                                                   QObject* genitore)
    : QObject(genitore), corse_(corse), dati_(dati) {}

void ProgrammazioneVerificata::avvia(Passi passi) {
    // A call during a sequence is dropped without a word: neither riferisci nor terminata is
    // called for it.
    if (inCorso())
        return;
    passi_ = std::move(passi);
    resoconto_ = {};
    // copiaPossibile matters only when a copy is wanted; when it is not set, the copy is simply
    // tried.
    if (passi_.percorsoCopia && passi_.copiaPossibile && !passi_.copiaPossibile()) {
        fine(Esito::CopiaImpossibile);
        return;
    }
    passo(passi_.percorsoCopia ? Passo::Copia : Passo::Programmazione);
}

// "Passo 2 di 3: programmazione", counted over the steps this sequence has.
QString ProgrammazioneVerificata::passaggio(int numero, const QString& testo) const {
    // With a copy and no check this is 1 + 1 + 0 = 2, so the programming shows as "Passo 2 di 2".
    const int passi = 1 + (passi_.percorsoCopia ? 1 : 0) + (passi_.verifica ? 1 : 0);
    return QStringLiteral("Passo %1 di %2: %3").arg(numero).arg(passi).arg(testo);
}

void ProgrammazioneVerificata::passo(Passo p) {
    passo_ = p;
    // dopoCopia() and dopoVerifica() read letta_, so the image has to arrive here before the run
    // reports success.
    const auto prendi = [this](const image::ImmagineMemoria& i) { letta_ = i; };
    bool avviato = false;
    switch (p) {
    case Passo::Copia:
        corse_.setPassaggio(passaggio(1, QStringLiteral("copia della programmazione attuale")));
        corse_.preparaCorsa(QStringLiteral("copia"), false);
        avviato = corse_.leggiPer(prendi, [this](bool ok) { dopoCopia(ok); });
        break;
    case Passo::Programmazione:
        corse_.setPassaggio(passaggio(passi_.percorsoCopia ? 2 : 1,
                                      passi_.immagine ? QStringLiteral("ripristino della copia")
                                                      : QStringLiteral("programmazione")));
        // The last argument is true for the run that closes the sequence when all goes well: the
        // check, or the programming when no check follows.
        corse_.preparaCorsa(passi_.immagine ? QStringLiteral("ripristino")
                                            : QStringLiteral("programmazione"),
                            !passi_.verifica);
        // Built once and kept: dati_ is a reference and may change during the run, but the check
        // must compare with what was sent.
        scritta_ = passi_.immagine ? *passi_.immagine : image::costruisciImmagine(dati_);
        // Stored before the run starts, so that a programming that fails still reports its image.
        resoconto_.immagineScritta = scritta_;
        avviato = corse_.programmaPoi(scritta_, [this](bool ok) { dopoProgrammazione(ok); });
        break;
    case Passo::Verifica:
        corse_.setPassaggio(passaggio(passi_.percorsoCopia ? 3 : 2, QStringLiteral("verifica")));
        corse_.preparaCorsa(QStringLiteral("verifica"), true);
        avviato = corse_.leggiPer(prendi, [this](bool ok) { dopoVerifica(ok); });
        break;
    case Passo::Fermo:
        return;
    }
    // A later run may be refused too: after a saved copy the outcome is NonAvviata with
    // resoconto_.copia filled in.
    if (!avviato)
        fine(Esito::NonAvviata);
}

// The unit's programming as a file of its own (the user data are not in the unit) and its exact
// image beside it.
void ProgrammazioneVerificata::dopoCopia(bool riuscita) {
    if (!riuscita) {
        fine(Esito::CopiaNonLetta);
        return;
    }
    resoconto_.immagineCopia = letta_;
    const QString percorso = passi_.percorsoCopia(image::valoriLetti(letta_));
    resoconto_.file =
        files::salvaCopiaEsatta(letta_, percorso, &resoconto_.fileNonSalvato, &dati_.valori());
    if (resoconto_.file != files::Esito::Ok) {
        fine(Esito::CopiaNonSalvata);
        return;
    }
    // Set only after the save succeeded: a non-empty copia is what the recording code takes as
    // proof that a copy exists.
    resoconto_.copia = percorso;
    passo(Passo::Programmazione);
}

void ProgrammazioneVerificata::dopoProgrammazione(bool riuscita) {
    // A successful run counts as having reached the unit; only a failed one needs corse_ to tell.
    resoconto_.programmazioneRaggiunta = riuscita || corse_.raggiunta();
    if (!riuscita) {
        resoconto_.interruzione = corse_.interruzione();
        fine(Esito::ProgrammazioneNonRiuscita);
    } else if (passi_.verifica)
        passo(Passo::Verifica);
    else
        fine(Esito::Riuscita);
}

void ProgrammazioneVerificata::dopoVerifica(bool riuscita) {
    if (!riuscita) {
        fine(Esito::VerificaNonCompletata);
        return;
    }
    // letta_ now holds the check's reading in place of the copy's, which lives on in
    // immagineCopia.
    resoconto_.immagineVerifica = letta_;
    const image::EsitoVerifica esito = image::verifica(scritta_, letta_);
    resoconto_.differenze = esito.differenze;
    fine(esito.riuscita() ? Esito::Riuscita : Esito::VerificaDiversa);
}

void ProgrammazioneVerificata::fine(Esito esito) {
    // Done first, so that inCorso() is already false for whoever riferisci or terminata tells.
    passo_ = Passo::Fermo;
    corse_.setPassaggio({});
    resoconto_.esito = esito;
    corse_.fineSequenza(testoEsito(esito));
    if (passi_.riferisci)
        passi_.riferisci(resoconto_);
    // Last, as nothing here touches the members afterwards. It carries false for VerificaDiversa
    // too, although the writing itself went through.
    emit terminata(esito == Esito::Riuscita);
}

} // namespace app
