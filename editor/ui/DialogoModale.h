#pragma once

// The program's own dialogs: modal, of fixed size, with no minimise or maximise button. When
// one is loaded it centres itself on the screen and gives the pointer back its own shape; when
// it closes, by any way, the pointer turns into the hourglass, which lasts until the main
// window is active again.

#include <QDialog>

namespace editor {

class DialogoModale : public QDialog {
    Q_OBJECT
public:
    explicit DialogoModale(QWidget* parent = nullptr);

    void done(int risultato) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void centraSulloSchermo();

    bool caricato_ = false;
};

} // namespace editor
