#pragma once

// A company's archive, generated: installations with plausible customers, and records drawn
// from a set of varied programmings, written straight into the archive's tables in large
// transactions (the archive's own path takes one transaction per record, which is what the
// import measures).

#include "Archivio.h"

#include <QByteArray>
#include <QList>
#include <QUuid>

struct Campioni {
    QList<QByteArray> record;
    QList<QByteArray> immagini;
};

// `quanti` varied programmings, each with the image it programs.
Campioni campioni(int quanti);

// Fills the archive; gives the installations' ids, in creation order.
QList<QUuid> generaArchivio(archivio::Archivio& a, const Campioni& c, int impianti,
                            int registrazioni);

// The customer of the n-th generated installation.
archivio::DatiCliente clienteGenerato(int n);
