#include "Esegui.h"

#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "ElencoValori.h"
#include "FileProgrammazione.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

// Reads a programming file into a new parameter set; reports a failure on err.
bool leggi(const QString& percorso, editor::DatiProgrammazione& dati, QTextStream& err) {
    const files::Esito e = files::Carica_Dati(dati, percorso);
    if (e != files::Esito::Ok) {
        err << files::messaggioErrore(e, percorso).testo << '\n';
        return false;
    }
    return true;
}

int mostra(const Comando& c, QTextStream& out, QTextStream& err) {
    editor::DatiProgrammazione dati;
    if (!leggi(c.file, dati, err))
        return NonRiuscito;
    if (c.json)
        out << QJsonDocument(editor::elencoJson(dati.valori())).toJson(QJsonDocument::Indented);
    else
        out << editor::elencoTesto(dati.valori());
    return Riuscito;
}

// The 27 block contents that programming the file would send, as built, before the frame's fill.
int immagine(const Comando& c, QTextStream& out, QTextStream& err) {
    editor::DatiProgrammazione dati;
    if (!leggi(c.file, dati, err))
        return NonRiuscito;
    const image::ImmagineMemoria im = image::costruisciImmagine(dati);
    QJsonArray blocchi;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const image::Blocco& b = image::blocco(n);
        const QString hex = QString::fromLatin1(im[n].toHex(' ').toUpper());
        if (c.json) {
            blocchi.append(QJsonObject{{QStringLiteral("blocco"), n},
                                       {QStringLiteral("indirizzo"), b.indirizzo},
                                       {QStringLiteral("lunghezza"), b.lunghezza},
                                       {QStringLiteral("contenuto"), hex}});
        } else {
            out << QStringLiteral("%1 %2 %3  %4\n")
                       .arg(n, 2)
                       .arg(b.indirizzo, 4)
                       .arg(b.lunghezza, 2)
                       .arg(hex);
        }
    }
    if (c.json)
        out << QJsonDocument(blocchi).toJson(QJsonDocument::Indented);
    return Riuscito;
}

int converti(const Comando& c, QTextStream& err) {
    editor::DatiProgrammazione dati;
    if (!leggi(c.file, dati, err))
        return NonRiuscito;
    const files::Esito e = files::Salva_Dati(dati, c.fileUscita);
    if (e != files::Esito::Ok) {
        err << files::messaggioErrore(e, c.fileUscita).testo << '\n';
        return NonRiuscito;
    }
    return Riuscito;
}

} // namespace

int esegui(const Comando& c, QTextStream& out, QTextStream& err) {
    switch (c.azione) {
    case Azione::Aiuto:
        out << testoAiuto();
        return Riuscito;
    case Azione::Versione:
        out << QStringLiteral("Programmatore 59347 versione %1\n")
                   .arg(QCoreApplication::applicationVersion());
        return Riuscito;
    case Azione::Mostra:
        return mostra(c, out, err);
    case Azione::Converti:
        return converti(c, err);
    case Azione::Immagine:
        return immagine(c, out, err);
    case Azione::Programma:
    case Azione::Carica:
    case Azione::Finestra:
        break;
    }
    err << QStringLiteral("Operazione non disponibile.\n");
    return RigaErrata;
}

} // namespace cli
