#pragma once

// "Programma con verifica...": three runs in a row. The unit is read first and what it held is
// kept as a copy in the copies folder; then the window's programming is written; then the unit
// is read back and compared with what was written, block by block. A failure in any run ends
// the sequence; once the write has begun the installer is told where the copy is.

#include "Domande.h"
#include "TabellaBlocchi.h"

#include <QObject>
#include <QString>

namespace editor {
class DatiProgrammazione;
}

namespace app {

class PerifericaCollegata;

class ProgrammaConVerifica : public QObject {
    Q_OBJECT
public:
    ProgrammaConVerifica(PerifericaCollegata& periferica, const editor::DatiProgrammazione& dati,
                         editor::Domande& domande, QObject* genitore = nullptr);

    // Starts the sequence, keeping the copy in `cartella`. Nothing is read or written when the
    // folder cannot be created or written.
    void avvia(const QString& cartella);
    bool inCorso() const { return passo_ != Passo::Fermo; }
    // The copy this sequence made; empty until it is saved.
    QString copia() const { return copia_; }

signals:
    void terminata(bool riuscita);

private:
    enum class Passo { Fermo, Copia, Programmazione, Verifica };

    void passo(Passo p);
    void dopoCopia(bool riuscita);
    void dopoProgrammazione(bool riuscita);
    void dopoVerifica(bool riuscita);
    void fine(bool riuscita, const editor::Messaggio& messaggio);
    QString dove() const;

    PerifericaCollegata& periferica_;
    const editor::DatiProgrammazione& dati_;
    editor::Domande& domande_;
    Passo passo_ = Passo::Fermo;
    QString cartella_;
    QString copia_;
    image::ImmagineMemoria letta_;
    image::ImmagineMemoria scritta_;
};

} // namespace app
