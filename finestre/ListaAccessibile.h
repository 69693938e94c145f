#pragma once

// A drop-down list as a screen reader meets it: named by its label ("Formato dati"), with the
// item it shows as its value. Qt's own interface names a list by its current item on Linux, so
// the reader says "Nessuno" and never which list that is.

class QComboBox;
class QString;

namespace finestre {

// Names `lista`; its item stays its value.
void nominaLista(QComboBox& lista, const QString& nome);

} // namespace finestre
