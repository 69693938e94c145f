#include "TestoAmmesso.h"

namespace editor {

bool testoAmmesso(QStringView testo) {
    return !testo.contains(QChar(QChar::Null)) && testo.isValidUtf16();
}

bool soloTestoAmmesso(Testo t) {
    return definizione(t).datiUtente || t == Testo::txtCodice;
}

QString motivoTestoNonAmmesso(const QString& campo) {
    return QStringLiteral("il campo \"%1\" contiene un carattere che un testo non pu\u00f2 tenere "
                          "(NUL o un carattere non valido)")
        .arg(campo);
}

QString inizioIntero(const QString& testo, qsizetype lunghezza) {
    if (testo.size() <= lunghezza)
        return testo;
    if (lunghezza <= 0)
        return {};
    const bool coppiaSpezzata =
        testo[lunghezza - 1].isHighSurrogate() && testo[lunghezza].isLowSurrogate();
    return testo.left(coppiaSpezzata ? lunghezza - 1 : lunghezza);
}

} // namespace editor
