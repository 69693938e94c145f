#pragma once

// The building blocks of the parameter pages. Each control is named as the rest of the program
// names it (txtNumero(3), optTone, chkS8(7)), so that LegameDati finds it by its name.

#include "Parametri.h"

#include <QString>

#include <initializer_list>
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
QRadioButton* opzione(editor::Opzione o, const QString& testo);
QCheckBox* spunta(editor::Spunta s, int indice, const QString& testo);
// A drop-down list from which only its items can be picked, filled from the catalogue.
QComboBox* lista(editor::Lista l);
// The "..." button of an event code field; destinazione is i for txtAllarme(i) and 100 + i for
// txtRipristino(i).
QPushButton* pulsanteCodice(int destinazione);
inline constexpr char kProprietaDestinazione[] = "destinazioneCodice";

// A frame holding the two option buttons of a choice, one above the other.
QGroupBox* corniceScelta(const QString& titolo, editor::Opzione prima, const QString& testoPrima,
                         const QString& testoSeconda);

// A grid of rows, each a caption, a field and an optional unit label ("min", "ore").
struct Riga {
    QString didascalia;
    QWidget* campo;
    QString unita = QString();
};
QGridLayout* righe(std::initializer_list<Riga> elenco);

// A frame holding the rows of the caption "Numero telefonico 1" to "Numero telefonico 3".
QGroupBox* corniceTreNumeri(const QString& titolo, editor::Testo numeri);

} // namespace app
