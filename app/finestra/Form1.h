#pragma once

#include "ArchivioProgrammazioni.h"
#include "Confronto.h"
#include "DatiProgrammazione.h"
#include "Domande.h"
#include "MenuPrincipale.h"

#include <QDeadlineTimer>
#include <QMainWindow>

class QLabel;
class QPushButton;
class QSessionManager;

namespace app {

class AreaSchede;
class BarraPulsanti;
class BarraStato;
class ComandiFile;
class ComandiPeriferica;
class FileRecenti;
class FinestraConfronto;
struct LatoConfronto;
class LegameDati;
class Navigazione;
class SchedeParametri;
class SuggerimentiPulsanti;

// The main window: the parameter pages, the command buttons and menus, the title, and the
// start and end of the program.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(editor::Domande& domande, QWidget* genitore = nullptr);
    ~Form1() override;

    // The start-up sequence: shows the window maximised on page 0 with the stored serial port
    // and the values of a new programming.
    void avvia();

    editor::DatiProgrammazione& dati() { return dati_; }
    bool fileSenzaNome() const;
    QString nomeFile() const;     // without its folder, as the title shows it
    QString percorsoFile() const; // the same file with its folder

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

    // Opens the file as "Apri..." does once its dialog has chosen it, after the save question:
    // for a file named on the command line or dropped on the window.
    bool apriFile(const QString& percorso);
    // An item of the recent files: as apriFile, unless the file is gone, which is then taken
    // off the list with a message.
    bool apriRecente(const QString& percorso);
    FileRecenti& fileRecenti() { return *recenti_; }

    // Opens the comparison window of the window's parameter set with `altro`, listing
    // `differenze` between them; it stays open, modal, until the user closes it.
    FinestraConfronto* mostraConfronto(const editor::Valori& altro,
                                       QList<editor::Differenza> differenze,
                                       const LatoConfronto& lato, editor::Ambito ambito);

    // The exit sequence's questions: the save question, then the exit confirmation. True when
    // the program is to end.
    bool chiediUscita();

public slots:
    void Nuovo();
    void Apri();
    void Salva();
    void SalvaCome();
    void Programma();
    void Carica();
    void Uscita();
    void Configurazione();
    void TestIngressiUscite();
    void ProgrammaConVerifica();
    void ConfrontaConPeriferica();
    // The copies kept by "Programma con verifica...".
    void CopieSicurezza();
    void Informazioni();
    void ConfrontaConFile();
    void EsportaRapporto();

signals:
    // The user confirmed the end of the program.
    void programmaTerminato();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // A transfer: the field being edited is corrected first.
    void versoPeriferica(void (ComandiPeriferica::*comando)());
    // Any command on the unit's side, with the hourglass until its window is shown.
    void conPeriferica(void (ComandiPeriferica::*comando)());
    void costruisci();
    void collegaComandi();
    void inizioComando();
    void correggiCampoConFuoco();
    void entroLoSchermo();
    bool cornicePiuGrande() const;
    bool trascinaFile(QObject* oggetto, QEvent* evento);
    void fineSessione(QSessionManager& sessione);

    editor::DatiProgrammazione dati_;
    editor::Domande& domande_;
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
    MenuPrincipale menu_{};
    QList<QKeySequence> scorciatoie_;
    bool uscitaConfermata_ = false;
    bool ripristinata_ = false;    // restored from maximised, until the frame fits
    QSize bordiNoti_;              // the frame's size beyond the window at the last fit
    QDeadlineTimer attesaCornice_; // how long after the restore the frame may still grow
    QString ultimoTip_;
};

} // namespace app
