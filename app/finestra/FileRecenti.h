#pragma once

// The last files opened or saved, newest first, kept in the per-user settings store under keys
// of this program's own (apart from the port setting's section), and shown in the "&File" menu
// just above the separator before "&Esci" as "&1 nome.krl" with the full path as status tip.

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

namespace app {

class FileRecenti : public QObject {
    Q_OBJECT
public:
    static constexpr int kMassimo = 8;

    // `menu` is "&File", `prima` the separator the items stand above.
    FileRecenti(QMenu& menu, QAction& prima, QObject* genitore = nullptr);

    // Newest first, full paths.
    QStringList elenco() const { return elenco_; }
    QList<QAction*> voci() const { return voci_; }

    // A file was opened or saved: it goes to the top, once.
    void aggiungi(const QString& percorso);
    void togli(const QString& percorso);

signals:
    // The user chose the item of this file.
    void scelto(const QString& percorso);

private:
    void salva() const;
    void aggiornaMenu();

    QMenu& menu_;
    QAction& prima_;
    QAction* separatore_;
    QList<QAction*> voci_;
    QStringList elenco_;
};

// The item's caption: access key, then the bare name with its own ampersands doubled.
QString testoVoce(int posizione, const QString& percorso);

} // namespace app
