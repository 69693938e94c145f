/*
 * Keeps the line's bytes and remarks in a list in memory, each stamped with the time it was noted,
 * and turns them into text when scrivi runs. From there emetti passes each line to the logging
 * category and, while file_ is open, to scriviNelFile. A failed write or flush, or the size limit,
 * closes the file through interrompiFile; the reason then stays in incompleta_ until the next
 * setFile.
 */
#include "TracciaLinea.h"

#include "Disco.h"

#include <QDateTime>
#include <QFile>

#include <utility>

Q_LOGGING_CATEGORY(lcLinea, "programmatore.linea", QtWarningMsg)

namespace comunicazione {

TracciaLinea::TracciaLinea() {
    orologio_.start();
}

TracciaLinea::~TracciaLinea() {
    scrivi();
}

// True does not promise an open file: an empty path gives true, and so does a file already at its
// limit, which is closed again at once. In both cases file() is empty; in the second incompleta()
// says why.
bool TracciaLinea::setFile(const QString& percorso, files::Esito* esito) {
    scrivi(); // what was noted so far belongs to the previous destination
    file_.reset();
    nomeFile_.clear();
    scritti_ = 0;
    incompleta_.clear();
    if (percorso.isEmpty())
        return true;
    auto f = std::make_unique<QFile>();
    const files::Esito aperto = files::apriInAggiunta(percorso, *f);
    if (esito)
        *esito = aperto;
    if (aperto != files::Esito::Ok)
        return false;
    file_ = std::move(f);
    nomeFile_ = percorso;
    // The limit is the file's, whatever earlier runs wrote into it.
    scritti_ = file_->size();
    if (scritti_ >= limite_)
        interrompiFile(motivoLimite()); // cut already: its last line says so
    return true;
}

QString TracciaLinea::file() const {
    return file_ ? nomeFile_ : QString();
}

bool TracciaLinea::attiva() const {
    return file_ || lcLinea().isDebugEnabled();
}

// Pending entries belong to the previous run, so they go out before the new heading, which skips
// the list.
void TracciaLinea::inizia(const QString& operazione) {
    scrivi();
    orologio_.restart();
    if (attiva())
        emetti(QStringLiteral("# %1, %2")
                   .arg(operazione, QDateTime::currentDateTime().toString(Qt::ISODate)));
}

void TracciaLinea::annota(Direzione direzione, const QByteArray& dati) {
    if (attiva() && !dati.isEmpty())
        inSospeso_.append({orologio_.elapsed(), direzione, dati, {}});
}

void TracciaLinea::nota(const QString& testo) {
    if (attiva())
        inSospeso_.append({orologio_.elapsed(), Direzione::Ricevuti, {}, testo});
}

void TracciaLinea::scrivi() {
    const QList<Voce> voci = std::exchange(inSospeso_, {});
    for (const Voce& v : voci)
        emetti(v.nota.isEmpty() ? riga(v.millisecondi, v.direzione, v.dati)
                                : QStringLiteral("# ") + v.nota);
    // A program that ends badly keeps its trace up to here.
    if (file_ && !voci.isEmpty() && !file_->flush())
        interrompiFile(file_->errorString());
}

QString TracciaLinea::riga(qint64 millisecondi, Direzione direzione, const QByteArray& dati) {
    // For example 1234 ms, Ricevuti and the bytes 49 0A give "   1234 ms <- 49 0A"; the time is
    // padded to seven places.
    return QStringLiteral("%1 ms %2 %3")
        .arg(millisecondi, 7)
        .arg(direzione == Direzione::Inviati ? QStringLiteral("->") : QStringLiteral("<-"))
        .arg(QString::fromLatin1(dati.toHex(' ').toUpper()));
}

void TracciaLinea::emetti(const QString& riga) {
    qCDebug(lcLinea).noquote() << riga;
    if (file_)
        scriviNelFile(riga);
}

void TracciaLinea::scriviNelFile(const QString& riga) {
    const QByteArray byte = riga.toUtf8() + '\n';
    // A unit or an adapter that floods the line must not fill the disk.
    if (scritti_ + byte.size() > limite_) {
        // The closing line is written without a check against the limit, so it may take the file
        // slightly past it.
        const QString motivo = motivoLimite();
        scritti_ = limite_;
        file_->write(QStringLiteral("# traccia interrotta: %1\n").arg(motivo).toUtf8());
        interrompiFile(motivo);
        return;
    }
    if (file_->write(byte) != byte.size()) {
        interrompiFile(file_->errorString());
        return;
    }
    scritti_ += byte.size();
}

QString TracciaLinea::motivoLimite() const {
    constexpr qint64 kMega = 1024 * 1024;
    return limite_ % kMega == 0
               ? QStringLiteral("raggiunto il limite di %1 MB").arg(limite_ / kMega)
               : QStringLiteral("raggiunto il limite di %1 byte").arg(limite_);
}

// Needs an open file_, and leaves it null: callers must not use it afterwards. The first reason is
// kept.
void TracciaLinea::interrompiFile(const QString& motivo) {
    if (incompleta_.isEmpty())
        incompleta_ = motivo;
    file_->flush();
    file_.reset(); // the category goes on; the file stays as it is
}

} // namespace comunicazione
