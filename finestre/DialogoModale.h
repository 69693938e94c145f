#pragma once

// The program's own dialogs: modal, of fixed size, with no minimise or maximise button. When
// one is loaded it centres itself on the screen; while it is shown the pointer is the arrow.

#include <QDialog>

namespace finestre {

class DialogoModale : public QDialog {
    Q_OBJECT
public:
    explicit DialogoModale(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool caricato_ = false;
};

} // namespace finestre
