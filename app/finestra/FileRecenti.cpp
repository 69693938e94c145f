/*
 * Keeps a list of recently used files, newest first, in the user's settings and in a menu. The
 * constructor loads the list; aggiungi() and togli() change it, store it and rebuild the menu
 * items, so that list, settings and menu keep in step. Choosing an item only emits scelto() with
 * its path; opening the file is up to the receiver.
 */
#include "FileRecenti.h"

#include "ArchivioImpostazioni.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace app {

namespace {

const QString kChiave = QStringLiteral("Programmatore59347/FileRecenti");

QString normalizzato(const QString& percorso) {
    return QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
}

// Windows file names ignore case; elsewhere two spellings are two files.
constexpr Qt::CaseSensitivity kMaiuscole =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

void togliDa(QStringList& elenco, const QString& percorso) {
    elenco.removeIf([&](const QString& p) { return p.compare(percorso, kMaiuscole) == 0; });
}

} // namespace

QString testoVoce(int posizione, const QString& percorso) {
    QString nome = QFileInfo(percorso).fileName();
    // A doubled & shows as a single one instead of marking an access key: R&D.x at position 1
    // gives "&1 R&&D.x".
    nome.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(posizione).arg(nome);
}

FileRecenti::FileRecenti(QMenu& menu, QAction& prima, QObject* genitore)
    : QObject(genitore), menu_(menu), prima_(prima) {
    // The file items are later inserted directly before prima_, which puts them below this
    // separator.
    separatore_ = menu_.insertSeparator(&prima_);
    separatore_->setObjectName(QStringLiteral("mnuFileRecentiSeparatore"));
    for (const QString& p : impostazioni::archivioUtente().value(kChiave).toStringList()) {
        const QString n = normalizzato(p);
        if (!p.isEmpty() && elenco_.size() < kMassimo && !elenco_.contains(n, kMaiuscole))
            elenco_.append(n);
    }
    aggiornaMenu();
}

void FileRecenti::aggiungi(const QString& percorso) {
    const QString n = normalizzato(percorso);
    // Removing the path first moves a known file to the front: with A, B, C in the list, adding C
    // gives C, A, B.
    togliDa(elenco_, n);
    elenco_.prepend(n);
    while (elenco_.size() > kMassimo)
        elenco_.removeLast();
    salva();
    aggiornaMenu();
}

void FileRecenti::togli(const QString& percorso) {
    togliDa(elenco_, normalizzato(percorso));
    salva();
    aggiornaMenu();
}

void FileRecenti::salva() const {
    impostazioni::archivioUtente().setValue(kChiave, elenco_);
}

void FileRecenti::aggiornaMenu() {
    qDeleteAll(voci_);
    voci_.clear();
    for (int i = 0; i < elenco_.size(); ++i) {
        const QString percorso = elenco_[i];
        auto* a = new QAction(testoVoce(i + 1, percorso), &menu_);
        a->setObjectName(QStringLiteral("mnuFileRecente(%1)").arg(i));
        a->setStatusTip(QDir::toNativeSeparators(percorso));
        // The lambda holds its own copy of the path, so later changes to elenco_ do not affect it.
        connect(a, &QAction::triggered, this, [this, percorso] { emit scelto(percorso); });
        menu_.insertAction(&prima_, a);
        voci_.append(a);
    }
    // The items keep apart from the print items above them only while there are any.
    separatore_->setVisible(!voci_.isEmpty());
}

} // namespace app
