#include "SimulatorePty.h"

namespace simulatore {

struct SimulatorePty::Stato {
    QByteArray memoria = QByteArray(2020, char(255));
    QList<ComandoUscita> comandi;
};

SimulatorePty::SimulatorePty(QObject* parent) : QObject(parent), s_(std::make_unique<Stato>()) {}
SimulatorePty::~SimulatorePty() = default;

bool SimulatorePty::avvia(const Opzioni&) {
    return false;
}
QString SimulatorePty::errore() const {
    return QStringLiteral("Non ancora disponibile");
}
bool SimulatorePty::attivo() const {
    return false;
}
QString SimulatorePty::percorsoDispositivo() const {
    return {};
}
QByteArray SimulatorePty::memoria() const {
    return s_->memoria;
}
void SimulatorePty::setMemoria(const QByteArray& memoria) {
    s_->memoria = memoria;
}
void SimulatorePty::scollega() {}
void SimulatorePty::inviaIngresso(int, int) {}
QList<ComandoUscita> SimulatorePty::comandiUscita() const {
    return s_->comandi;
}
QList<int> SimulatorePty::statoUscite() const {
    return QList<int>(8, 0);
}

} // namespace simulatore
