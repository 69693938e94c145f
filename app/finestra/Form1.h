#pragma once

#include "ArchivioProgrammazioni.h"
#include "Contesto.h"
#include "Documento.h"
#include "Domande.h"
#include "MenuPrincipale.h"

#include <QMainWindow>

namespace archivio {
struct Registrazione;
}

class QLabel;
class QPushButton;

namespace app {

class AreaSchede;
class BarraPulsanti;
class BarraStato;
class ComandiFile;
class ComandiPeriferica;
class FileRecenti;
class FineSessione;
class FinestraConfronto;
class LegameDati;
class Navigazione;
class SchedeParametri;
class SincronizzazioneInSottofondo;
class SuggerimentiPulsanti;

// The main window: the parameter pages, the command buttons and menus built from the commands'
// declarations, the title, and the start and end of the program. The commands themselves work
// on the document; the window gives them what they ask of it (Superficie).
class Form1 : public QMainWindow, private Superficie {
    Q_OBJECT
public:
    explicit Form1(editor::Domande& domande, QWidget* genitore = nullptr);
    ~Form1() override;

    // The start-up sequence: shows the window maximised on page 0 with the stored serial port
    // and the values of a new programming.
    void avvia();

    Documento& documento() { return *documento_; }
    editor::DatiProgrammazione& dati() { return documento_->dati(); }
    bool fileSenzaNome() const { return documento_->fileSenzaNome(); }
    QString nomeFile() const { return documento_->nomeFile(); } // as the title shows it
    QString percorsoFile() const { return documento_->percorsoFile(); }

    // The serial link; without one, "Programma", "Carica", "Configurazione" and "Test
    // ingressi uscite" do nothing.
    void setComandiPeriferica(ComandiPeriferica* comandi) { periferica_ = comandi; }
    // Where the programming files are read and written (the .krl files unless replaced).
    void setArchivio(ArchivioProgrammazioni& archivio);
    // lblPanel2, for the port dialog.
    void mostraPortaCom(int portaCom);
    void mostraTestoPorta(const QString& testo);

    void SelezionaTab(int pagina);

    QPushButton* Command1(int indice) const;
    // Runs the command of this menu item, as the item does.
    void esegui(const char* nome);
    // Enables each menu item and command button as its command's rule says now.
    void aggiornaComandi();

    // Opens the file as "Apri..." does once its dialog has chosen it, after the save question:
    // for a file named on the command line or dropped on the window.
    bool apriFile(const QString& percorso);
    // An item of the recent files: as apriFile, unless the file is gone, which is then taken
    // off the list with a message.
    bool apriRecente(const QString& percorso);
    FileRecenti& fileRecenti() { return *recenti_; }

    // Opens the comparison window of the window's parameter set with `altro`, listing
    // `differenze` between them; it stays open, modal, until the user closes it.
    void mostraConfronto(const editor::Valori& altro, QList<editor::Differenza> differenze,
                         const LatoConfronto& lato, editor::Ambito ambito) override;

    // The exit sequence's questions: the save question, then the exit confirmation. True when
    // the program is to end.
    bool chiediUscita();
    // The desktop session is ending: the same questions as any other way of closing; No or
    // Cancel asks the session to go on, and the program stays with its data.
    void fineSessione(FineSessione& sessione);

    // The first start's offer to import the copies and `recenti`, waiting in the status bar
    // (a file the user named has the window's attention); taken up, it asks and goes.
    void attendiImportazioneIniziale(const QStringList& recenti);

signals:
    // The user confirmed the end of the program.
    void programmaTerminato();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void costruisci();
    void collegaComandi();
    Contesto contesto();
    void inizioComando() override;
    void correggiCampoConFuoco() override;
    void dopoNuovo() override;
    void chiudi() override;
    void mostraCopie() override;
    void mostraNellaBarra(const QString& testo) override;
    void mostraInformazioni() override;
    void mostraInformazioniQt() override;
    void togliRecente(const QString& percorso) override;
    void mostraImpianti() override;
    void ripristinaRegistrazione(const archivio::Registrazione& r);
    void mostraArchivioCondiviso() override;
    void sincronizzaArchivio() override;
    void stampaScheda(const rapporto::Scheda& scheda) override;
    void anteprimaScheda(const rapporto::Scheda& scheda) override;
    void chiediPassword();
    void mostraStatoSincronizzazione(const QString& testo, const QString& dettaglio);

    editor::Domande& domande_;
    Documento* documento_;
    FileKrl fileKrl_;
    ComandiPeriferica* periferica_ = nullptr;
    ComandiFile* file_ = nullptr;
    FileRecenti* recenti_ = nullptr;
    BarraPulsanti* pulsanti_ = nullptr;
    BarraStato* stato_ = nullptr;
    SchedeParametri* schede_ = nullptr;
    AreaSchede* area_ = nullptr;
    LegameDati* legame_ = nullptr;
    Navigazione* navigazione_ = nullptr;
    SuggerimentiPulsanti* suggerimenti_ = nullptr;
    SincronizzazioneInSottofondo* sincronizzazione_ = nullptr;
    MenuPrincipale menu_{};
    bool uscitaConfermata_ = false;
    QString ultimoTip_;
};

} // namespace app
