#include "QtDomande.h"

#include "DialogoScelta.h"
#include "Puntatore.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeView>

using namespace editor;

namespace app {

namespace {

// Boxes that give no title of their own show the application's title.
const QString& titoloApplicazione() {
    static const QString titolo = QStringLiteral("Programmatore 59347");
    return titolo;
}

QMessageBox::Icon iconaQt(Icona i) {
    switch (i) {
    case Icona::Critica:
        return QMessageBox::Critical;
    case Icona::Domanda:
        return QMessageBox::Question;
    case Icona::Esclamazione:
        return QMessageBox::Warning;
    case Icona::Informazione:
        return QMessageBox::Information;
    case Icona::Nessuna:
        break;
    }
    return QMessageBox::NoIcon;
}

struct Pulsante {
    QMessageBox::StandardButton qt;
    const char* testo;
    Risposta risposta;
};

// Each answer has its access key, so that Alt and the letter answer from the keyboard.
const Pulsante kPulsanti[] = {
    {QMessageBox::Ok, "OK", Risposta::Ok},
    {QMessageBox::Yes, "&S\u00ec", Risposta::Si},
    {QMessageBox::No, "&No", Risposta::No},
    {QMessageBox::Cancel, "&Annulla", Risposta::Annulla},
    {QMessageBox::Retry, "&Riprova", Risposta::Riprova},
};

QMessageBox::StandardButtons pulsantiQt(Pulsanti p) {
    switch (p) {
    case Pulsanti::SiNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Pulsanti::SiNoAnnulla:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Pulsanti::RiprovaAnnulla:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Pulsanti::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Wide enough for the names, sizes, types and dates of the files side by side.
constexpr int kLarghezzaDialogoFile = 10800; // twips
constexpr int kAltezzaDialogoFile = 6600;

std::optional<QString> esegui(QFileDialog& dialogo) {
    const finestre::Freccia attesa;
    const auto scala = finestre::ScalaTwips::delloSchermo(dialogo.screen());
    dialogo.resize(scala.x(kLarghezzaDialogoFile), scala.y(kAltezzaDialogoFile));
    // The details as wide as they need, the name taking the rest.
    if (auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        vista->header()->setStretchLastSection(false);
        vista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        vista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialogo.selectedFiles().constFirst()).absoluteFilePath();
}

// The extension of the first pattern of the filter among `filtri` that the dialog names `scelto`
// (it may show the filter's name without its patterns); the first filter's for an empty name:
// "krl" for "File di programmazione (*.krl)".
QString estensioneDi(const QString& filtri, const QString& scelto = QString()) {
    static const QRegularExpression modello(QStringLiteral("\\*\\.(\\w+)"));
    for (const QString& filtro : filtri.split(QStringLiteral(";;")))
        if (filtro.startsWith(scelto))
            return modello.match(filtro).captured(1);
    return {};
}

} // namespace

// The window the user is in: a box stands over the dialog that asks, not over the main window
// that the dialog disables, so that closing the box gives the keyboard back to the dialog.
QWidget* QtDomande::genitoreAttuale() const {
    if (QWidget* modale = QApplication::activeModalWidget())
        return modale;
    QWidget* attiva = QApplication::activeWindow();
    if (qobject_cast<QDialog*>(attiva) != nullptr && attiva->isEnabled())
        return attiva;
    return genitore_;
}

Risposta QtDomande::chiedi(const Messaggio& m) {
    QMessageBox box(iconaQt(m.icona), m.titolo.isEmpty() ? titoloApplicazione() : m.titolo, m.testo,
                    pulsantiQt(m.pulsanti), genitoreAttuale());
    for (const Pulsante& p : kPulsanti) {
        QAbstractButton* b = box.button(p.qt);
        if (b == nullptr)
            continue;
        b->setText(QString::fromUtf8(p.testo));
        if (m.predefinita == p.risposta)
            box.setDefaultButton(p.qt);
    }
    const auto premuto = [&box] {
        const finestre::Freccia attesa; // also over a box that a busy command shows
        return QMessageBox::StandardButton(box.exec());
    }();
    for (const Pulsante& p : kPulsanti)
        if (p.qt == premuto)
            return p.risposta;
    // Closed without a button: the box's escape answer.
    return m.pulsanti == Pulsanti::SiNo ? Risposta::No
           : m.pulsanti == Pulsanti::Ok ? Risposta::Ok
                                        : Risposta::Annulla;
}

std::optional<QString> QtDomande::fileDaAprire(const DialogoFile& d) {
    QFileDialog dialogo(genitoreAttuale(), d.titolo.isEmpty() ? QStringLiteral("Apri") : d.titolo,
                        d.cartellaIniziale, d.filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    return esegui(dialogo);
}

std::optional<QString> QtDomande::fileDaSalvare(const DialogoFile& d) {
    QFileDialog dialogo(genitoreAttuale(),
                        d.titolo.isEmpty() ? QStringLiteral("Salva con nome") : d.titolo,
                        d.cartellaIniziale, d.filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    // A name typed without extension takes that of the chosen filter: a programming file, or
    // the report's format.
    dialogo.setDefaultSuffix(estensioneDi(d.filtro));
    QObject::connect(
        &dialogo, &QFileDialog::filterSelected, &dialogo,
        [&dialogo, &d](const QString& f) { dialogo.setDefaultSuffix(estensioneDi(d.filtro, f)); });
    // The replacement of an existing file is confirmed by the dialog (Qt asks by default).
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!d.nome.isEmpty())
        dialogo.selectFile(d.nome);
    return esegui(dialogo);
}

std::optional<int> QtDomande::scegli(const Scelta& s) {
    DialogoScelta dialogo(s, genitoreAttuale());
    const finestre::Freccia attesa;
    dialogo.exec();
    return dialogo.voceScelta();
}

std::optional<QString> QtDomande::chiediTesto(const editor::RichiestaTesto& r) {
    QInputDialog dialogo(genitore_);
    dialogo.setWindowTitle(r.titolo);
    dialogo.setLabelText(r.testo);
    dialogo.setTextValue(r.valore);
    dialogo.setWindowModality(Qt::ApplicationModal);
    const finestre::Freccia attesa;
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

} // namespace app
