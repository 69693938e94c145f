/*
 * Shows one installation's customer data, notes and label in a modal form, for editing or, when
 * the caller says so, for reading only. The constructor fills the widgets from the installation
 * and connects their change signals to cambiato(). That method gathers the form through cliente()
 * and etichetta(), and from the result shows a refusal or enables the save button. Nothing is
 * stored here: accepting only closes the dialog, and the edited values are had from the same two
 * methods.
 */
#include "SchedaImpianto.h"

#include "CampiCliente.h"
#include "CampoNote.h"
#include "Caratteri.h"
#include "Parametri.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace app {

namespace {

using editor::Testo;

// One row serves both directions: the pointer to member picks the value shown in the field and, in
// cliente(), the place its text goes back to. A field added to the table is thus shown, checked
// and returned with no other change here.
struct Campo {
    Testo testo;
    const char* nome;      // objectName
    const char* etichetta; // with its access key
    QString archivio::DatiCliente::*valore;
};

// The customer's fields as page 0 lists them; the notes follow on their own.
const std::array<Campo, 9> kCampi{{
    {Testo::txtNome, "txtNome", "Cognome e &nome:", &archivio::DatiCliente::nome},
    {Testo::txtTitolo, "txtTitolo", "&Titolo / Rag. sociale:", &archivio::DatiCliente::titolo},
    {Testo::txtIndirizzo, "txtIndirizzo", "&Indirizzo:", &archivio::DatiCliente::indirizzo},
    {Testo::txtLocalita, "txtLocalita", "&Località:", &archivio::DatiCliente::localita},
    {Testo::txtCap, "txtCap", "C.&A.P.:", &archivio::DatiCliente::cap},
    {Testo::txtTelefono1, "txtTelefono1", "Telefono &1:", &archivio::DatiCliente::telefono1},
    {Testo::txtTelefono2, "txtTelefono2", "Telefono &2:", &archivio::DatiCliente::telefono2},
    {Testo::txtFax, "txtFax", "&Fax:", &archivio::DatiCliente::fax},
    {Testo::txtEmail, "txtEmail", "&E-mail:", &archivio::DatiCliente::email},
}};

// The label is the archive's own: a few words that tell two installations of one customer
// apart ("Negozio", "Casa al mare").
constexpr int kLunghezzaEtichetta = 60;

} // namespace

SchedaImpianto::SchedaImpianto(const archivio::Impianto& impianto, bool modificabile,
                               QWidget* genitore)
    : DialogoModale(genitore), impianto_(impianto), note_(new CampoNote),
      etichetta_(new QLineEdit(impianto.etichetta)), rifiuto_(new QLabel), salva_(nullptr) {
    setObjectName(QStringLiteral("frmScheda"));
    setWindowTitle(impianto.codice.isEmpty()
                       ? QStringLiteral("Scheda dell'impianto")
                       : QStringLiteral("Scheda dell'impianto %1").arg(impianto.codice));
    setFont(fontNormale());
    auto* modulo = new QFormLayout;
    modulo->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const Campo& c : kCampi) {
        // The text goes in before textChanged is connected, so filling the form does not run
        // cambiato().
        auto* e = new QLineEdit(impianto.cliente.*c.valore);
        e->setObjectName(QString::fromLatin1(c.nome));
        e->setMaxLength(editor::lunghezzaMassima(c.testo));
        e->setReadOnly(!modificabile);
        // A value wider than its field shows its beginning, not its end.
        e->setCursorPosition(0);
        modulo->addRow(QString::fromUtf8(c.etichetta), e);
        // Kept in the order of kCampi: cliente() pairs the two by index.
        campi_ << e;
        connect(e, &QLineEdit::textChanged, this, &SchedaImpianto::cambiato);
    }
    note_->mostra(impianto.cliente.note);
    note_->setReadOnly(!modificabile);
    // Four lines of text plus 12 pixels: a line spacing of 16 gives a height of 76.
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 4 + 12);
    modulo->addRow(QStringLiteral("N&ote:"), note_);
    connect(note_, &CampoNote::modificato, this, &SchedaImpianto::cambiato);
    etichetta_->setObjectName(QStringLiteral("txtEtichetta"));
    etichetta_->setMaxLength(kLunghezzaEtichetta);
    etichetta_->setReadOnly(!modificabile);
    etichetta_->setPlaceholderText(QStringLiteral("per distinguere gli impianti di un cliente"));
    modulo->addRow(QStringLiteral("Eti&chetta:"), etichetta_);
    connect(etichetta_, &QLineEdit::textChanged, this, &SchedaImpianto::cambiato);

    auto* pulsanti = new QDialogButtonBox;
    if (modificabile) {
        salva_ = pulsanti->addButton(QStringLiteral("&Salva"), QDialogButtonBox::AcceptRole);
        salva_->setObjectName(QStringLiteral("cmdSalva"));
        // Nothing differs from the installation yet; cambiato() enables it.
        salva_->setEnabled(false);
        pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole)
            ->setObjectName(QStringLiteral("cmdAnnulla"));
    } else {
        pulsanti->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::RejectRole)
            ->setObjectName(QStringLiteral("cmdChiudi"));
    }
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* v = new QVBoxLayout(this);
    if (!modificabile) {
        auto* sola = new QLabel(QStringLiteral(
            "L'archivio è aperto in sola lettura: la scheda non si può modificare."));
        sola->setWordWrap(true);
        v->addWidget(sola);
    }
    v->addLayout(modulo);
    rifiuto_->setObjectName(QStringLiteral("lblRifiuto"));
    rifiuto_->setWordWrap(true);
    // Hidden, it takes no room in the layout, so the size hint below does not count it.
    rifiuto_->hide();
    v->addWidget(rifiuto_);
    v->addWidget(pulsanti);
    // At least 480 pixels wide: a hint of 350 becomes 480, one of 620 stays.
    resize(qMax(sizeHint().width(), 480), sizeHint().height());
}

// A pasted NUL, say, is told as soon as it is there, the field named, rather than once the
// card has closed with the edit lost.
void SchedaImpianto::cambiato() {
    // A read-only card has no save button to update.
    if (salva_ == nullptr)
        return;
    const QString motivo =
        archivio::motivoTestiNonAmmessi(cliente(), impianto_.codice, etichetta());
    rifiuto_->setText(
        motivo.isEmpty() ? QString() : QStringLiteral("Non si pu\u00f2 salvare: %1.").arg(motivo));
    rifiuto_->setVisible(!motivo.isEmpty());
    // Compared with the installation as opened, not with the previous keystroke: "Casa" changed to
    // "Casa 2" enables the button, and deleting the addition disables it again.
    salva_->setEnabled(motivo.isEmpty() &&
                       (!(cliente() == impianto_.cliente) || etichetta() != impianto_.etichetta));
}

// Starts from the installation's own data, so a member without a field here keeps its value.
archivio::DatiCliente SchedaImpianto::cliente() const {
    archivio::DatiCliente c = impianto_.cliente;
    for (int k = 0; k < campi_.size(); ++k)
        c.*kCampi[k].valore = campi_[k]->text();
    c.note = note_->testoDati();
    return c;
}

// As typed, with no trimming: a trailing space counts as a change.
QString SchedaImpianto::etichetta() const {
    return etichetta_->text();
}

} // namespace app
