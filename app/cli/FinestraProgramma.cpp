#include "FinestraProgramma.h"

#include "Collegamento.h"
#include "Configurazione.h" // for the QPointer in Collegamento.h
#include "Form1.h"
#include "PerifericaCollegata.h"
#include "PerifericaDimostrativa.h"

#include <QFileInfo>

namespace cli {

FinestraProgramma::FinestraProgramma(editor::Domande& domande, int divisoreTempi)
    : form1_(std::make_unique<app::Form1>(domande)),
      periferica_(std::make_unique<app::PerifericaCollegata>(*form1_, domande, divisoreTempi)) {
    form1_->setComandiPeriferica(periferica_.get());
}

FinestraProgramma::~FinestraProgramma() {
    // The link's windows are children of the main window: the link goes first.
    periferica_.reset();
    form1_.reset();
}

bool FinestraProgramma::avviaSimulatore(QString& errore, const simulatore::Opzioni& opzioni) {
    auto unita = std::make_unique<PerifericaDimostrativa>();
    if (!unita->avvia(errore, opzioni))
        return false;
    simulatore_ = std::move(unita);
    return true;
}

void FinestraProgramma::avvia(const QString& file) {
    form1_->avvia();
    // After the start-up sequence, which shows the stored port's own text.
    if (simulatore_)
        periferica_->collegamento().sostituisciDispositivo(simulatore_->dispositivo(),
                                                           QStringLiteral("periferica simulata"));
    if (!file.isEmpty())
        form1_->apriFile(QFileInfo(file).absoluteFilePath());
}

} // namespace cli
