/*
 * Converts between the program's values and the fixed-width fields of a programming file.
 */
#include "Conversioni.h"

#include "Cp1252.h"
#include "Tracciato.h"

namespace files {

QByteArray ConvertiStringa(const QString& str, int Lmax) {
    QByteArray campo = editor::inCp1252(str.left(Lmax));
    // Cutting first keeps this count from going negative; "ABC" in a width of 5 gets two fill
    // bytes.
    campo.append(Lmax - campo.size(), kRiempimentoFile);
    return campo;
}

QString RecuperaStringa(QByteArrayView str, qsizetype inizio, qsizetype Lunghezza) {
    if (inizio < 0 || Lunghezza <= 0 || inizio >= str.size())
        return {};
    // Clipped because sliced() must stay within the data: 5 bytes wanted at 8 of 10 become 2.
    QByteArrayView campo = str.sliced(inizio, std::min(Lunghezza, str.size() - inizio));
    const qsizetype fine = campo.indexOf(kRiempimentoFile);
    if (fine >= 0)
        campo.truncate(fine);
    return editor::daCp1252(campo);
}

QString strConvertiOpzione(bool blOpzione) {
    return blOpzione ? QStringLiteral("1") : QStringLiteral("0");
}

bool bolConvertiOpzione(QStringView strOpzione) {
    return strOpzione == u"1";
}

} // namespace files
