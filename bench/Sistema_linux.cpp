/*
 * Reads a child's peak memory from /proc and the calling thread's CPU time from the system clock.
 * piccoMemoriaDopoAvvio() polls piccoKiB() while the child runs, then kills it.
 */
#include "Sistema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <ctime>

namespace bench {

namespace {

// VmHWM of /proc/<pid>/status, in KiB, or -1.
qint64 piccoKiB(qint64 pid) {
    QFile stato(QStringLiteral("/proc/%1/status").arg(pid));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    // "VmHWM: 46080 kB" gives 46080, which the caller divides by 1024 to get 45 MiB.
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

std::optional<double> piccoMemoriaDopoAvvio(const QString& programma,
                                            const QProcessEnvironment& ambiente) {
    QProcess figlio;
    figlio.setProcessEnvironment(ambiente);
    // With pipes, output left unread while the loop below sleeps could fill them and stall the
    // child.
    figlio.setStandardOutputFile(QProcess::nullDevice());
    figlio.setStandardErrorFile(QProcess::nullDevice());
    figlio.start(programma, {});
    if (!figlio.waitForStarted())
        return std::nullopt;
    // Start-up is over once the peak has held for a second.
    constexpr qint64 kQuiete = 1000;
    constexpr qint64 kMassimo = 20000;
    QElapsedTimer tempo;
    tempo.start();
    qint64 picco = -1;
    qint64 dalCambio = 0;
    while (tempo.elapsed() < kMassimo && figlio.state() == QProcess::Running) {
        const qint64 ora = piccoKiB(figlio.processId());
        // Any change restarts the wait: a peak last seen changing at 700 ms ends the loop at the
        // first poll from 1700 ms on.
        if (ora != picco) {
            picco = ora;
            dalCambio = tempo.elapsed();
        } else if (tempo.elapsed() - dalCambio >= kQuiete) {
            break;
        }
        QThread::msleep(20);
    }
    // Taken before kill(), after which the child would not be running in any case.
    const bool vivo = figlio.state() == QProcess::Running;
    figlio.kill();
    figlio.waitForFinished();
    if (!vivo || picco < 0)
        return std::nullopt;
    return double(picco) / 1024.0;
}

std::optional<double> tempoCpuThreadUs() {
    timespec t{};
    if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0)
        return std::nullopt;
    // 2 s and 500000 ns give 2000500 us.
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

} // namespace bench
