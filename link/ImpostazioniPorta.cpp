/*
 * Keeps two things in the user's settings store: the chosen port number and, under a key of its
 * own for each number, the device bound to it. A name is resolved in two steps: dispositivoDaNome
 * takes the number out of "COMn", and dispositivoPorta turns it into the stored binding or,
 * without one, the system's default.
 */
#include "ImpostazioniPorta.h"

#include "Dispositivo.h"

#include "ArchivioImpostazioni.h"

#include <QRegularExpression>

namespace comunicazione {

namespace {

const QString kSezionePorta = QStringLiteral("Default/COM port");

QString chiaveDispositivo(int numero) {
    return QStringLiteral("Default/COM%1 device").arg(numero);
}

// The number in the text's leading decimal digits, or 0 when there is none.
int cifreIniziali(const QString& testo) {
    int valore = 0;
    for (const QChar c : testo) {
        // Digits of other scripts pass isDigit, hence the second test. Stopping above kUltimaPorta
        // keeps the value from overflowing: "712" gives 7 and "60" gives 60, both out of range for
        // the caller.
        if (!c.isDigit() || c.unicode() > '9' || valore > kUltimaPorta)
            break;
        valore = valore * 10 + (c.unicode() - '0');
    }
    return valore;
}

} // namespace

int caricaPortaCom() {
    const int numero =
        cifreIniziali(impostazioni::archivioUtente().value(kSezionePorta).toString());
    // The range is checked on reading, so callers get a usable number whatever the store holds.
    return numero >= kPrimaPorta && numero <= kUltimaPorta ? numero : kPrimaPorta;
}

void salvaPortaCom(int numero) {
    impostazioni::archivioUtente().setValue(kSezionePorta, QString::number(numero));
}

QString dispositivoPorta(int numero) {
    const QString legato =
        impostazioni::archivioUtente().value(chiaveDispositivo(numero)).toString();
    return legato.isEmpty() ? dispositivoPredefinito(numero) : legato;
}

QString dispositivoDaNome(const QString& nome) {
    static const QRegularExpression kCom(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kCom.match(nome.trimmed());
    // "com12" gives dispositivoPorta(12), while "COM0" and "COM1000" do not match and come back
    // untouched, spaces included.
    return m.hasMatch() ? dispositivoPorta(m.captured(1).toInt()) : nome;
}

void legaDispositivo(int numero, const QString& dispositivo) {
    QSettings s = impostazioni::archivioUtente();
    if (dispositivo.isEmpty() || dispositivo == dispositivoPredefinito(numero))
        s.remove(chiaveDispositivo(numero));
    else
        s.setValue(chiaveDispositivo(numero), dispositivo);
}

QString testoStatoPorta(int numero) {
    return QStringLiteral(" Porta seriale COM") + QString::number(numero);
}

} // namespace comunicazione
