#pragma once

// The dialog "Configurazione Parametri": the user picks the port number COM1 to COM6 and, for
// that number, the system device it stands for. "Ok" tries the port by opening and closing
// it, and keeps and stores the choice only when the open succeeded.

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QRadioButton;

namespace editor {
class Domande;
}

namespace link {

class Porta;

class Configurazione : public QDialog {
    Q_OBJECT
public:
    Configurazione(Porta& porta, editor::Domande& domande, int portaCorrente,
                   QWidget* parent = nullptr);

    // The number whose option button is selected.
    int portaSelezionata() const;
    // The device the selected number will stand for.
    QString dispositivoScelto() const;

signals:
    // A trial succeeded and `numero` is stored.
    void portaScelta(int numero);

private:
    QWidget* paginaComunicazione();
    QWidget* rigaDispositivo();
    void elencaDispositivi();
    void mostraDispositivo(int numero);
    void aggiornaDescrizione();
    void ok();

    Porta& porta_;
    editor::Domande& domande_;
    QList<QRadioButton*> Option1_;
    QComboBox* cmbDispositivo_ = nullptr;
    QLabel* lblDescrizione_ = nullptr;
};

} // namespace link
