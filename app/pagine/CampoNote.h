#pragma once

#include <QPlainTextEdit>

namespace app {

// txtNote: the several lines of notes. The parameter set stores each line break as CR LF, so a
// line break counts two characters against the field's maximum length.
class CampoNote : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CampoNote(QWidget* genitore = nullptr);

    // The text as the parameter set stores it.
    QString testoDati() const;
    // Writes the text as a program does, without a modificato() signal.
    void mostra(const QString& testoDati);

signals:
    // The user changed the text.
    void modificato(const QString& testoDati);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void insertFromMimeData(const QMimeData* sorgente) override;
    // Text that an input method commits obeys the maximum as typed text does.
    void inputMethodEvent(QInputMethodEvent* evento) override;

private:
    int spazioLibero() const;

    bool scrivendo_ = false;
};

} // namespace app
