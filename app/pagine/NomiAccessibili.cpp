#include "NomiAccessibili.h"

#include "ListaAccessibile.h"
#include "NomiUmani.h"

#include <QComboBox>
#include <QHash>
#include <QStringList>
#include <QWidget>

using namespace editor;

namespace app {

namespace {

// An option button is named by its own caption, not by its pair's.
NomeUmano parti(const Controllo& c) {
    NomeUmano n = partiNome(c);
    if (c.tipo == Controllo::Tipo::Opzione)
        n.etichetta = didascaliaOpzione(Opzione(c.id));
    return n;
}

// The innermost frame in which element `c` of a control array differs from another element.
QString corniceDistintiva(const Controllo& c, const NomeUmano& n) {
    Controllo altro = c;
    altro.indice = c.indice == 0 ? 1 : 0;
    const QStringList altre = parti(altro).cornici;
    for (qsizetype i = n.cornici.size() - 1; i >= 0; --i)
        if (i >= altre.size() || altre[i] != n.cornici[i])
            return didascaliaPulita(n.cornici[i]);
    return {};
}

} // namespace

QString nomeAccessibile(const Controllo& controllo) {
    const NomeUmano n = parti(controllo);
    QStringList nome;
    QString etichetta = didascaliaPulita(n.etichetta);
    if (!etichetta.isEmpty() && !n.posizione.isEmpty())
        etichetta += QLatin1Char(' ') + n.posizione;
    if (!etichetta.isEmpty())
        nome << etichetta;
    const QString interna = n.cornici.isEmpty() ? QString() : didascaliaPulita(n.cornici.last());
    // An element of a control array: the frame that tells it from the others ("Ingresso 3",
    // "Numero 2"), or its group's frame where the caption itself carries the number.
    // An option button's caption ("Abilitata") needs the choice it belongs to.
    QString cornice;
    if (n.numero > 0) {
        cornice = corniceDistintiva(controllo, n);
        if (cornice.isEmpty())
            cornice = interna;
    } else if (etichetta.isEmpty() || controllo.tipo == Controllo::Tipo::Opzione) {
        cornice = interna;
    }
    if (!cornice.isEmpty() && !nome.contains(cornice))
        nome << cornice;
    return nome.join(QStringLiteral(", "));
}

void nominaControlli(QWidget& radice) {
    QList<std::pair<QWidget*, Controllo>> nominati;
    QHash<QString, int> volte;
    for (QWidget* w : radice.findChildren<QWidget*>()) {
        if (const auto controllo = trovaControllo(w->objectName())) {
            nominati.append({w, *controllo});
            ++volte[nomeAccessibile(*controllo)];
        }
    }
    for (const auto& [w, controllo] : std::as_const(nominati)) {
        QString nome = nomeAccessibile(controllo);
        // Two fields under one caption in different frames ("Intervallo test periodico" for
        // the data and for the ring): the frame tells them apart.
        const QStringList cornici = parti(controllo).cornici;
        if (volte.value(nome) > 1 && !cornici.isEmpty())
            nome += QStringLiteral(", ") + didascaliaPulita(cornici.last());
        if (auto* lista = qobject_cast<QComboBox*>(w))
            finestre::nominaLista(*lista, nome);
        else
            w->setAccessibleName(nome);
    }
}

} // namespace app
