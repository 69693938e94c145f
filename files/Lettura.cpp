#include "Lettura.h"

#include "Conversioni.h"
#include "Tracciato.h"

#include <QList>

#include <utility>

namespace files {

namespace {

using editor::Opzione;
using editor::Spunta;

// A one-character field's digit, or -1.
int cifra(QStringView s) {
    if (s.size() != 1 || s[0] < u'0' || s[0] > u'9')
        return -1;
    return s[0].unicode() - u'0';
}

void ripristinaCredito(editor::DatiProgrammazione& d, QStringView s) {
    d.setSpunta(Spunta::chkScarsoCredito, editor::NonSpuntato);
    if (s == u"0") {
        d.seleziona(Opzione::optScOff);
        return;
    }
    d.seleziona(Opzione::optScOn);
    if (s != u"1")
        d.setSpunta(Spunta::chkScarsoCredito, editor::Spuntato);
}

// False when the value fits no control: a check box state other than 0, 1 and 2 (grayed), a
// list entry that does not exist, or a text the record refuses.
//
// A text field's text is every byte before the first fill byte 0x80, the only padding this
// layout has: a NUL before it is a character of the text, not padding (spaces are characters
// too, and stay). Each byte stands for one character of Windows-1252, so no half of a UTF-16
// pair can come from a file; the NUL is the one character a field kept as text refuses here.
bool ripristina(editor::DatiProgrammazione& d, const Campo& c, const QString& s) {
    switch (c.tipo) {
    case Tipo::Testo:
        return d.setTesto(editor::Testo(c.id), c.indice, s);
    case Tipo::Indice:
        return d.setIndice(editor::Lista(c.id), std::max(cifra(s), 0));
    case Tipo::Flag: {
        const Opzione salvata = Opzione(c.id);
        d.seleziona(bolConvertiOpzione(s) ? salvata : editor::altraOpzione(salvata));
        return true;
    }
    case Tipo::Spunta: {
        const int stato = cifra(s);
        if (stato < editor::NonSpuntato || stato > editor::Grigio)
            return false;
        d.setSpunta(Spunta(c.id), c.indice, editor::StatoSpunta(stato));
        return true;
    }
    case Tipo::Credito:
        ripristinaCredito(d, s);
        return true;
    case Tipo::Intestazione:
    case Tipo::Gruppo:
        break;
    }
    return true;
}

// The text an older file stands for in a field it lacks.
QString testoMancante(InVecchio m) {
    return m == InVecchio::Zero ? QStringLiteral("0") : QString();
}

} // namespace

Formato formatoDi(QByteArrayView StringaTotale) {
    const QString intestazione = RecuperaStringa(StringaTotale, 0, kLarghezzaIntestazione);
    if (intestazione == QLatin1String(kIntestazione))
        return Formato::Attuale;
    if (intestazione.contains(QLatin1String(kIntestazioneVecchia), Qt::CaseSensitive))
        return Formato::Vecchio;
    return Formato::Sconosciuto;
}

bool ripristinaSulPosto(editor::DatiProgrammazione& dati, QByteArrayView StringaTotale,
                        Formato formato, CampoRifiutato* rifiutato) {
    for (const Campo& c : kCampi) {
        if (c.tipo == Tipo::Intestazione)
            continue;
        const int posizione = formato == Formato::Attuale ? c.posizione : c.posizioneVecchia;
        QString s;
        if (posizione >= 0)
            s = RecuperaStringa(StringaTotale, posizione, c.larghezza);
        else if (c.mancante == InVecchio::Invariato)
            continue;
        else
            s = testoMancante(c.mancante);
        if (!ripristina(dati, c, s)) {
            if (rifiutato && c.tipo == Tipo::Testo)
                *rifiutato = editor::Controllo{editor::Controllo::Tipo::Testo, c.id, c.indice};
            return false;
        }
    }
    return true;
}

// The restore runs on a copy, so that a file that stops halfway cannot leave a mix of its
// values and the old ones that looks as if it came from the file.
Esito leggiRecord(editor::DatiProgrammazione& dati, QByteArrayView StringaTotale,
                  CampoRifiutato* rifiutato) {
    const Formato formato = formatoDi(StringaTotale);
    if (formato == Formato::Sconosciuto)
        return Esito::FormatoNonValido;

    editor::DatiProgrammazione copia;
    copia.assegna(dati.valori());
    QList<std::pair<editor::Testo, int>> fuoco;
    QObject::connect(&copia, &editor::DatiProgrammazione::fuocoRichiesto,
                     [&fuoco](editor::Testo t, int i) {
                         fuoco.append({t, i});
                     });
    if (!ripristinaSulPosto(copia, StringaTotale, formato, rifiutato))
        return Esito::FormatoNonValido;

    dati.assegna(copia.valori());
    // The lists' reactions moved the focus while the copy was restored; the window follows
    // them now, as it would have during a restore in place.
    for (const auto& [t, i] : std::as_const(fuoco))
        emit dati.fuocoRichiesto(t, i);
    return Esito::Ok;
}

} // namespace files
