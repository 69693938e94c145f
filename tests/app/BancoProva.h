#pragma once

// A main window started as the program starts it, with scripted questions, a programming
// archive in memory and a serial link that only records what it was asked.

#include "ArchivioProgrammazioni.h"
#include "ComandiPeriferica.h"
#include "DomandeScriptate.h"
#include "Form1.h"

#include <QLineEdit>
#include <QStringList>

#include <memory>

class ArchivioFinto : public app::ArchivioProgrammazioni {
public:
    files::Esito esito = files::Esito::Ok;
    QStringList salvati;                 // every path written, in order
    QList<editor::Valori> valoriSalvati; // what each write found in the parameter set
    QStringList caricati;                // every path read

    files::Esito salva(const editor::DatiProgrammazione& dati, const QString& percorso) override;
    // A successful read puts "Da file" into txtNome.
    files::Esito carica(editor::DatiProgrammazione& dati, const QString& percorso,
                        files::CampoRifiutato& campo) override;
};

class PerifericaFinta : public app::ComandiPeriferica {
public:
    explicit PerifericaFinta(const editor::DatiProgrammazione& dati) : dati_(dati) {}
    QStringList chiamate;
    QList<editor::Valori> valoriProgrammati;

    void programma() override;
    void carica() override { chiamate << QStringLiteral("carica"); }
    void configura() override { chiamate << QStringLiteral("configura"); }
    void testIngressiUscite() override { chiamate << QStringLiteral("test"); }

private:
    const editor::DatiProgrammazione& dati_;
};

struct BancoProva {
    DomandeScriptate domande;
    ArchivioFinto archivio;
    std::unique_ptr<app::Form1> form;
    std::unique_ptr<PerifericaFinta> periferica;

    // Builds and starts the window and waits until it is active.
    bool avvia();

    app::Form1& f() { return *form; }
    editor::DatiProgrammazione& dati() { return form->dati(); }
    template <typename W = QWidget> W* controllo(const QString& nome) const {
        return form->findChild<W*>(nome);
    }
    QLineEdit* campo(const QString& nome) const { return controllo<QLineEdit>(nome); }
    // Types into a field as the user does; the field takes the focus first.
    void scrivi(const QString& nome, const QString& testo);
    // Brings the field's page forward and gives the field the focus.
    void vaiA(const QString& nome);
};

// An absolute path for a file the scripted dialogs pick.
QString percorsoProva(const QString& nome);
