#pragma once

// The modal dialog "Codici evento": the codes of the selected reporting format with their
// descriptions; the chosen code goes into the field whose "..." button opened the dialog.

#include "DatiProgrammazione.h"
#include "DialogoModale.h"

#include <QStringList>

class QListWidget;
class QPushButton;

namespace editor {

class CodiciEvento : public finestre::DialogoModale {
    Q_OBJECT
public:
    // destinazioneCodice: i for txtAllarme(i), kBaseRipristino + i for txtRipristino(i). The rows
    // are those of the format selected in the record when the dialog is made.
    CodiciEvento(DatiProgrammazione& dati, int destinazioneCodice, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creaControlli();
    void disponiControlli();
    void riempi(const QStringList& righe);
    void cmdAltriCodici_Click();
    void cmdOk_Click();

    DatiProgrammazione& dati_;
    const int destinazioneCodice_;
    QListWidget* lstCodici_ = nullptr;
    QPushButton* cmdAltriCodici_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdAnnulla_ = nullptr;
};

} // namespace editor
