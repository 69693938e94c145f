#pragma once

// The building blocks of the parameter pages. Each control is named as the rest of the program
// names it (txtNumero(3), optTone, chkS8(7)), so that LegameDati finds it by its name, and
// captioned from the table of human names (NomiUmani.h), which holds every caption once.

#include "NomiUmani.h"
#include "Parametri.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QWidget;

namespace app {

class CampoTesto;

CampoTesto* campo(editor::Testo testo, int indice = 0);
QLabel* etichetta(const QString& testo, const QString& nome = QString());
// A frame with a bold caption; its contents keep the ordinary font.
QGroupBox* cornice(const QString& titolo);
// The frame of a parameter `livello` frames in from the outermost, captioned as the table says.
QGroupBox* cornice(const editor::NomeUmano& nome, int livello);
QRadioButton* opzione(editor::Opzione o);
QCheckBox* spunta(editor::Spunta s, int indice = 0);
// A drop-down list from which only its items can be picked, filled from the catalogue.
QComboBox* lista(editor::Lista l);
// The "..." button of an event code field; destinazione is i for txtAllarme(i) and
// kBaseRipristino + i for txtRipristino(i).
QPushButton* pulsanteCodice(int destinazione);

// A frame holding the two option buttons of a choice, one above the other.
QGroupBox* corniceScelta(editor::Opzione prima);

// A grid of rows, each a caption, a field and an optional unit label ("min", "ore").
struct Riga {
    QString didascalia;
    QWidget* campo;
    QString unita = QString();
};
QGridLayout* righe(std::initializer_list<Riga> elenco);
// The row of a field or a list: its caption and unit from the table.
Riga riga(editor::Testo t, int indice = 0);
Riga riga(editor::Lista l);

// A control enabled only while the parameter set allows what it sets: the page that builds the
// control declares the rule, and LegameDati keeps the control's state to it.
enum class Dipendenza {
    Credito, // "Invia sempre messaggio credito": while the credit check is on
    Attesa,  // the wait for a second call, with its labels: while the first ring is answered
};
QWidget* dipendeDa(QWidget* controllo, Dipendenza dipendenza);
// The rule a control follows, if any.
std::optional<Dipendenza> dipendenzaDi(const QWidget* controllo);

// The frame of the three phone numbers of `numeri`, one row each.
QGroupBox* corniceTreNumeri(editor::Testo numeri);

} // namespace app
