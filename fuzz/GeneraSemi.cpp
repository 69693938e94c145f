// Writes the seed corpora of the fuzz targets: programming files in both layouts and the
// images a unit holds, made from a new programming and from one with every field full.
// Usage: genera_semi <file corpus> <image corpus> <engine corpus>

#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "GeneratoreParametri.h"
#include "Scrittura.h"
#include "Tracciato.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// The same record at the older layout's offsets, under an older header.
QByteArray vecchio(const QByteArray& attuale) {
    QByteArray f(files::kLunghezzaVecchia, files::kRiempimentoFile);
    for (const files::Campo& c : files::kCampi)
        if (c.posizioneVecchia >= 0)
            f.replace(c.posizioneVecchia, c.larghezza, attuale.mid(c.posizione, c.larghezza));
    const QByteArray intestazione("File di programmazione KORALINE M v. 2.1");
    f.replace(0, intestazione.size(), intestazione);
    return f;
}

QByteArray concatenata(const image::ImmagineMemoria& immagine) {
    QByteArray tutto;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        tutto += immagine[n].leftJustified(image::blocco(n).lunghezza, char(image::kRiempimento));
    return tutto;
}

// Scripts of the engine target (RicezioneMotore.cpp): whole runs that go well, one that
// fails, and a live test, so that the fuzzer starts from every state of a run.
QByteArray corsaCompleta(char tipo, char risposta) {
    QByteArray s;
    s.append(tipo).append('\1'); // start, first "A"
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        s.append('\1').append(risposta);
        if (risposta == '\3')
            s.append('\x55').append('\xFF'); // the frame's content byte, and whole
    }
    return s.append('\1').append('\4'); // the "A" after the last block, the window closes
}

QByteArray corsaFallita() {
    QByteArray s("\0\1\1\2\1\5\1\5\1\5", 10); // block 2 never answered
    return s;
}

QByteArray testDalVivo() {
    // start, "A", output 4 on, "A", input 3 active, "A", the window closes
    return QByteArray("\x02\x01\x09\x83\x01\x0A\x03\x01\x01\x0B", 10);
}

bool scrivi(const QString& cartella, const char* nome, const QByteArray& byte) {
    QFile f(QDir(cartella).filePath(QLatin1String(nome)));
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: genera_semi <file corpus> <image corpus> <engine corpus>\n");
        return 2;
    }
    const QString cartellaFile = QString::fromLocal8Bit(argv[1]);
    const QString cartellaImmagini = QString::fromLocal8Bit(argv[2]);
    const QString cartellaMotore = QString::fromLocal8Bit(argv[3]);
    for (const QString& c : {cartellaFile, cartellaImmagini, cartellaMotore})
        QDir().mkpath(c);

    editor::DatiProgrammazione nuovo;
    editor::DatiProgrammazione pieno;
    prova::riempiTutto(pieno);
    const QByteArray filePieno = files::recordDa(pieno.valori());
    const bool ok =
        scrivi(cartellaFile, "nuovo.krl", files::recordDa(nuovo.valori())) &&
        scrivi(cartellaFile, "pieno.krl", filePieno) &&
        scrivi(cartellaFile, "vecchio.krl", vecchio(filePieno)) &&
        scrivi(cartellaFile, "troncato.krl", filePieno.left(1200)) &&
        scrivi(cartellaImmagini, "nuovo.img", concatenata(image::costruisciImmagine(nuovo))) &&
        scrivi(cartellaImmagini, "pieno.img", concatenata(image::costruisciImmagine(pieno))) &&
        scrivi(cartellaMotore, "programmazione", corsaCompleta('\0', '\2')) &&
        scrivi(cartellaMotore, "lettura", corsaCompleta('\1', '\3')) &&
        scrivi(cartellaMotore, "fallita", corsaFallita()) &&
        scrivi(cartellaMotore, "test", testDalVivo());
    if (!ok) {
        std::fprintf(stderr, "genera_semi: cannot write the seeds\n");
        return 1;
    }
    return 0;
}
