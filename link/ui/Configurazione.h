#pragma once

// The dialog "Configurazione Parametri": the user picks the port number COM1 to COM6 and, for
// that number, the system device it stands for, from the system's ports as they come and go
// or typed. "Cerca periferica" listens on the listed ports and picks the one where the unit
// answers. "Ok" hands the choice to whoever opened the dialog, which tries and stores it; the
// dialog closes only when that succeeded. Its second tab holds the technician's name, kept when
// "Ok" closes the dialog.

#include "CercaPeriferica.h"
#include "PorteDiSistema.h"
#include "TemporizzatoreQt.h"

#include <QDialog>
#include <QList>
#include <QTimer>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace comunicazione {

class Configurazione : public QDialog {
    Q_OBJECT
public:
    // True when the port `numero` on `dispositivo` was tried, kept and stored; whoever says
    // false has told the user why.
    using Prova = std::function<bool(int numero, const QString& dispositivo)>;
    using ElencaPorte = std::function<QList<PortaDiSistema>()>;

    static constexpr int kIntervalloElenco = 1000; // how often the system's ports are looked at

    Configurazione(int portaCorrente, Prova prova, CercaPeriferica::CreaPorta creaPorta,
                   QWidget* parent = nullptr, ElencaPorte elenca = porteDiSistema);

    // The number whose option button is selected.
    int portaSelezionata() const;
    // The device the selected number will stand for.
    QString dispositivoScelto() const;

    // For this run only, port `numero` stands for `dispositivo` (a simulated unit): the dialog
    // shows it for that number instead of the stored binding.
    void sostituisci(int numero, const QString& dispositivo);

signals:
    // A trial succeeded and `numero` is stored.
    void portaScelta(int numero);

private:
    QWidget* paginaComunicazione();
    QWidget* rigaDispositivo();
    QWidget* paginaTecnico();
    void aggiornaElenco();
    void mostraDispositivo(int numero);
    void aggiornaDescrizione();
    void cerca();
    void ricercaFinita(const QString& dispositivo);
    void ok();

    Prova prova_;
    ElencaPorte elenca_;
    QList<PortaDiSistema> porte_;
    int numeroSostituito_ = 0;
    QString sostituto_;
    QList<QRadioButton*> Option1_;
    QComboBox* cmbDispositivo_ = nullptr;
    QLabel* lblDescrizione_ = nullptr;
    QPushButton* cmdCerca_ = nullptr;
    QLabel* lblRicerca_ = nullptr;
    QLineEdit* txtTecnico_ = nullptr;
    QTimer timerElenco_;
    TemporizzatoreQt timerRicerca_;
    CercaPeriferica ricerca_;
};

} // namespace comunicazione
