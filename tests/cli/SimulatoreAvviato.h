#pragma once

// simulatore-periferica started as a process for one test (the test's target defines
// SIMULATORE_ESEGUIBILE), on its pseudo-terminal: Linux's.

#include <QProcess>
#include <QString>
#include <QStringList>

// simulatore-periferica for one test, with short pauses; its memory goes to a file.
class Simulatore {
public:
    bool avvia(const QString& fileMemoria, QStringList opzioni = {}) {
        opzioni << QStringLiteral("--silenzioso") << QStringLiteral("--pausa")
                << QStringLiteral("40") << QStringLiteral("--intervallo") << QStringLiteral("80")
                << QStringLiteral("--memoria") << fileMemoria;
        p_.start(QStringLiteral(SIMULATORE_ESEGUIBILE), opzioni);
        if (!p_.waitForStarted())
            return false;
        while (!p_.canReadLine() && p_.waitForReadyRead(5000)) {
        }
        dispositivo_ = QString::fromLocal8Bit(p_.readLine()).trimmed();
        return !dispositivo_.isEmpty();
    }
    QString dispositivo() const { return dispositivo_; }
    // Ends the simulator, which saves its memory as it goes.
    bool ferma() {
        p_.write("esci\n");
        return p_.waitForFinished(5000) && p_.exitCode() == 0;
    }
    ~Simulatore() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished();
        }
    }

private:
    QProcess p_;
    QString dispositivo_;
};
