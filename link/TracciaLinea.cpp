#include "TracciaLinea.h"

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

bool TracciaLinea::setFile(const QString& percorso, QString* errore) {
    scrivi(); // what was noted so far belongs to the previous destination
    file_.reset();
    if (percorso.isEmpty())
        return true;
    auto f = std::make_unique<QFile>(percorso);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (errore)
            *errore = f->errorString();
        return false;
    }
    file_ = std::move(f);
    return true;
}

QString TracciaLinea::file() const {
    return file_ ? file_->fileName() : QString();
}

bool TracciaLinea::attiva() const {
    return file_ || lcLinea().isDebugEnabled();
}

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
    if (file_ && !voci.isEmpty())
        file_->flush(); // a program that ends badly keeps its trace up to here
}

QString TracciaLinea::riga(qint64 millisecondi, Direzione direzione, const QByteArray& dati) {
    return QStringLiteral("%1 ms %2 %3")
        .arg(millisecondi, 7)
        .arg(direzione == Direzione::Inviati ? QStringLiteral("->") : QStringLiteral("<-"))
        .arg(QString::fromLatin1(dati.toHex(' ').toUpper()));
}

void TracciaLinea::emetti(const QString& riga) {
    qCDebug(lcLinea).noquote() << riga;
    if (file_) {
        file_->write(riga.toUtf8());
        file_->write("\n");
    }
}

} // namespace comunicazione
