#include "AvvioDiProva.h"

#include "Archivio.h"
#include "ControlloIntegrita.h"
#include "FinestraImpianti.h"
#include "Form1.h"
#include "RicercaInSottofondo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace app {

namespace {

const QString kTitoloUscita = QStringLiteral("Fine Programma");

QString testoControllo(const archivio::EsitoControllo& e) {
    switch (e.stato) {
    case archivio::EsitoControllo::Stato::Superato:
        return QStringLiteral("superato");
    case archivio::EsitoControllo::Stato::Nessuno:
        return QStringLiteral("non dovuto");
    case archivio::EsitoControllo::Stato::InCorso:
        return QStringLiteral("in corso");
    case archivio::EsitoControllo::Stato::Danneggiato:
    case archivio::EsitoControllo::Stato::Illeggibile:
        break;
    }
    const QString causa = e.causa.isEmpty() ? e.rilievi.join(QStringLiteral("; ")) : e.causa;
    return QStringLiteral("fallito (%1)").arg(causa);
}

// Lives as the window's child; each answer it waits for sets its part, the last one ends the
// start.
class Prova : public QObject {
public:
    explicit Prova(Form1& form1) : QObject(&form1), form1_(form1) {}

    void avvia() {
        aperta_ = form1_.isVisible();
        form1_.esegui("mnuImpianti");
        finestra_ = form1_.findChild<FinestraImpianti*>();
        // The window's reader answers on this thread, after this function has returned.
        auto* ricerca =
            finestra_ != nullptr ? finestra_->findChild<archivio::RicercaInSottofondo*>() : nullptr;
        if (ricerca == nullptr) {
            concludi(QStringLiteral("finestra degli impianti non aperta"));
            return;
        }
        connect(ricerca, &archivio::RicercaInSottofondo::trovati, this,
                [this](const QString&, const QList<archivio::Impianto>& impianti,
                       const QString& errore) {
                    if (impianti_ >= 0)
                        return;
                    impianti_ = int(impianti.size());
                    if (!errore.isEmpty())
                        errori_ << errore;
                    // The window asks for the first one's history as it shows the list.
                    if (impianti.isEmpty())
                        registrazioni_ = 0;
                    forseFinito();
                });
        connect(ricerca, &archivio::RicercaInSottofondo::storiaLetta, this,
                [this](const QUuid&, const QList<archivio::Registrazione>& storia,
                       const QString& errore) {
                    if (registrazioni_ >= 0)
                        return;
                    registrazioni_ = int(storia.size());
                    if (!errore.isEmpty())
                        errori_ << errore;
                    forseFinito();
                });
        // The check sits on the application's thread pool and says when it ends only to those
        // that wait: a thread of this start's own waits, and is joined before the start ends.
        QThread* attesa = QThread::create([] { archivio::attendiControlli(); });
        connect(attesa, &QThread::finished, this, [this, attesa] {
            attesa->wait();
            delete attesa;
            controllato_ = true;
            forseFinito();
        });
        attesa->start();
    }

private:
    void forseFinito() {
        if (impianti_ < 0 || registrazioni_ < 0 || !controllato_)
            return;
        concludi(QStringLiteral("%1 impianti trovati, %2 registrazioni del primo, controllo "
                                "dell'archivio %3%4")
                     .arg(impianti_)
                     .arg(registrazioni_)
                     .arg(testoControllo(archivio::esitoNoto(archivio::percorsoPredefinito())),
                          errori_.isEmpty() ? QString()
                                            : QStringLiteral(", lettura non riuscita: ") +
                                                  errori_.join(QStringLiteral("; "))));
    }

    void concludi(const QString& esito) {
        QTextStream(stderr) << "Avvio di prova: finestra "
                            << (aperta_ ? QStringLiteral("aperta") : QStringLiteral("non aperta"))
                            << ", " << esito << Qt::endl;
        if (finestra_ != nullptr)
            finestra_->close();
        // The window asks whether to end, as for "Uscita": answered as the user answers it,
        // once the box is up. Any other question is told and left standing.
        QTimer::singleShot(0, this, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QAbstractButton* si = box != nullptr ? box->button(QMessageBox::Yes) : nullptr;
            if (box != nullptr && box->windowTitle() == kTitoloUscita && si != nullptr)
                si->click();
            else
                QTextStream(stderr)
                    << "Avvio di prova: domanda inattesa: "
                    << (box != nullptr ? box->text() : QStringLiteral("nessuna")) << Qt::endl;
        });
        form1_.close();
    }

    Form1& form1_;
    QPointer<FinestraImpianti> finestra_;
    bool aperta_ = false;
    int impianti_ = -1;
    int registrazioni_ = -1;
    bool controllato_ = false;
    QStringList errori_;
};

} // namespace

bool avvioDiProva() {
    return !qEnvironmentVariableIsEmpty("PROGRAMMATORE_AVVIO_DI_PROVA");
}

void avviaProva(Form1& form1) {
    auto* prova = new Prova(form1);
    // Once the event loop runs: the window has been shown by then.
    QTimer::singleShot(0, prova, [prova] { prova->avvia(); });
}

} // namespace app
