#pragma once

#include "DatiProgrammazione.h"
#include "SchedaProgrammazione.h"

#include <QObject>
#include <QString>

#include <optional>

namespace app {

// The programming being edited: the parameter set, the file it belongs to (kept with its full
// path, so that a later "Salva" writes where the last dialog pointed, whatever the working
// directory), fileSenzaNome, the modified flag and the title they give the window.
class Documento : public QObject {
    Q_OBJECT
public:
    explicit Documento(QObject* genitore = nullptr);

    editor::DatiProgrammazione& dati() { return dati_; }
    const editor::DatiProgrammazione& dati() const { return dati_; }
    bool modificato() const { return dati_.modificato(); }
    bool fileSenzaNome() const { return fileSenzaNome_; }
    QString percorsoFile() const { return percorso_; }
    // nomeFile: the file's name without its folder, as the title shows it.
    QString nomeFile() const;
    QString titolo() const { return titolo_; }

    // "Nuovo": the initial values, and no file yet.
    void ricomincia();
    // The parameter set has just been read from this file or written into it.
    void legaAlFile(const QString& percorso);

    // The sheet of the job just done on the unit with the window's values.
    void setUltimoLavoro(rapporto::Scheda lavoro) { ultimoLavoro_ = std::move(lavoro); }
    // That sheet while the window still holds the values of the job; nothing once they changed.
    std::optional<rapporto::Scheda> ultimoLavoro() const;

signals:
    void titoloCambiato(const QString& titolo);
    // A file has been read or written as the document's file.
    void fileUsato(const QString& percorso);

private:
    void setTitolo(const QString& titolo);

    editor::DatiProgrammazione dati_;
    bool fileSenzaNome_ = true;
    QString percorso_;
    QString titolo_;
    std::optional<rapporto::Scheda> ultimoLavoro_;
};

} // namespace app
