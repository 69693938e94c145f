/*
 * Builds the form that edits the connection settings of the shared archive and hands them back as
 * a value. The constructor fills the fields from the settings it is given, and impostazioni()
 * reads the fields into a new structure when asked. Nothing is stored or connected to here: the
 * caller runs the dialog and decides what to do with the result.
 */
#include "DialogoArchivioCondiviso.h"

#include "Caratteri.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace app {

namespace {

// Made without a parent, since the members are initialised before any layout exists; adding the
// field to the form later gives it its owner.
QLineEdit* campo(const char* nome, const QString& valore) {
    auto* c = new QLineEdit(valore);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// libpq's TLS modes as the user weighs them; the first leaves the choice to libpq (its default,
// the service's or PGSSLMODE).
const std::pair<const char*, const char*> kModiTls[] = {
    {"", "predefinito (di libpq, del servizio o di PGSSLMODE)"},
    {"disable", "in chiaro, mai cifrata"},
    {"allow", "in chiaro, cifrata solo se il server la esige"},
    {"prefer", "cifrata se il server può, server non verificato"},
    {"require", "cifrata, server non verificato"},
    {"verify-ca", "cifrata, certificato del server verificato"},
    {"verify-full", "cifrata, server verificato (consigliata)"},
};

} // namespace

DialogoArchivioCondiviso::DialogoArchivioCondiviso(const archivio::ImpostazioniServer& i,
                                                   QWidget* genitore)
    : DialogoModale(genitore), host_(campo("txtHost", i.host)), porta_(new QSpinBox),
      database_(campo("txtDatabase", i.database)), utente_(campo("txtUtente", i.utente)),
      servizio_(campo("txtServizio", i.servizio)), tls_(new QComboBox) {
    setObjectName(QStringLiteral("frmArchivioCondiviso"));
    setWindowTitle(QStringLiteral("Archivio condiviso"));
    setFont(fontNormale());
    porta_->setObjectName(QStringLiteral("txtPorta"));
    // 0: libpq's port (the service's, PGPORT's, or 5432).
    porta_->setRange(0, 65535);
    // Qt shows this text in place of the number at the range's minimum, so it stands for 0 only
    // while the range starts there.
    porta_->setSpecialValueText(QStringLiteral("predefinita"));
    porta_->setValue(i.porta);
    tls_->setObjectName(QStringLiteral("cmbTls"));
    for (const auto& [modo, descrizione] : kModiTls) {
        const QString m = QString::fromLatin1(modo);
        // The text is for reading, the item's data is the bare mode that impostazioni() returns:
        // "require" is listed as "cifrata, server non verificato (require)".
        tls_->addItem(m.isEmpty()
                          ? QString::fromUtf8(descrizione)
                          : QStringLiteral("%1 (%2)").arg(QString::fromUtf8(descrizione), m),
                      m);
    }
    // findData gives -1 for a mode that is not in the table, and the first entry is chosen then;
    // "verify-ca" gives 5.
    tls_->setCurrentIndex(std::max(0, tls_->findData(i.modoTls)));

    auto* modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("&Server:"), host_);
    modulo->addRow(QStringLiteral("&Porta:"), porta_);
    modulo->addRow(QStringLiteral("&Database:"), database_);
    modulo->addRow(QStringLiteral("&Utente:"), utente_);
    modulo->addRow(QStringLiteral("&Modo TLS:"), tls_);
    modulo->addRow(QStringLiteral("Ser&vizio (pg_service.conf):"), servizio_);
    auto* nota = new QLabel(QStringLiteral(
        "La password non viene mai salvata: se non si trova in ~/.pgpass, nel file indicato da "
        "PGPASSFILE o nel servizio, il programma la chiede alla prima sincronizzazione e la "
        "tiene in memoria fino all'uscita. Senza database né servizio l'archivio resta solo "
        "su questo computer."));
    nota->setWordWrap(true);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(modulo);
    v->addWidget(nota);
    v->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(460, sizeHint().height());
}

// Reads the fields as they stand at the call. Spaces around a text are dropped, so a pasted " db1
// " becomes "db1", and a field holding only spaces counts as empty.
archivio::ImpostazioniServer DialogoArchivioCondiviso::impostazioni() const {
    archivio::ImpostazioniServer i;
    i.host = host_->text().trimmed();
    i.porta = porta_->value();
    i.database = database_->text().trimmed();
    i.utente = utente_->text().trimmed();
    i.servizio = servizio_->text().trimmed();
    i.modoTls = tls_->currentData().toString();
    return i;
}

} // namespace app
