// Every command of the main window, declared once, in the order the menus list them. A command
// is its body in a file of its own (or of its group) and one entry here.

#include "Comando.h"
#include "RegistrazioneArchivio.h"
#include "RegistroComunicazione.h"

namespace app {

namespace comandi {
// These bodies are declared here and not in a header, so only the linker ties them to their
// definitions: a different name, namespace or parameter type fails the build at link time.
void nuovo(Contesto&);
void apri(Contesto&);
void salva(Contesto&);
void salvaCome(Contesto&);
void uscita(Contesto&);
// Leaves the field being edited uncorrected, unlike programma and carica. Without a serial link it
// only empties the hint.
void configurazione(Contesto&);
void programma(Contesto&);
// Without a serial link it returns before the save question, so the user is not asked about edits
// that nothing would replace. A false answer from domandaSalvataggio stops it too.
void carica(Contesto&);
void testIngressiUscite(Contesto&);
void programmaConVerifica(Contesto&);
void confrontaConPeriferica(Contesto&);
// Ends without a comparison when no file is chosen or leggiAltro gives false. The document's
// values go into confronta first and the file's second.
void confrontaConFile(Contesto&);
void copieSicurezza(Contesto&);
// mkpath also succeeds on a folder that already exists, so the message appears only when making or
// opening it fails.
void apriCartellaCopie(Contesto&);
// An extension that formatoDi does not know ends it with a message before anything is written. The
// Attesa lives only inside the lambda, so it is gone before an error or the status line is shown.
void esportaRapporto(Contesto&);
void stampaRapporto(Contesto&);
void anteprimaRapporto(Contesto&);
void impianti(Contesto&);
void archivioCondiviso(Contesto&);
void sincronizza(Contesto&);
void informazioni(Contesto&);
void informazioniQt(Contesto&);
} // namespace comandi

// The list is built on the first call and shared by all later ones. Each button index from 0 to 8
// must appear exactly once: BarraPulsanti stores its buttons by that index in an array of nine
// without a check, so a 9 would write past the end, and a missing index would leave a null button
// in the row. An entry with a null body is either never enabled through mai or a ticked item,
// which has its state and setter instead.
const std::vector<Comando>& elencoComandi() {
    using namespace comandi;
    // Command1 by index: 0 "Uscita", 1 "Programma", 2 "Nuovo", 3 "Apri...", 4 "Salva",
    // 5 "Salva come...", 6 "Carica", 7 "Stampa", 8 "Anteprima Stampa".
    static const std::vector<Comando> elenco = {
        comando("mnuNuovo", Menu::File, "&Nuovo", nuovo)
            .conScorciatoia(ctrl(Qt::Key_N))
            .conPulsante(2, "Nuovo", " Nuovo file di programmazione"),
        comando("mnuApri", Menu::File, "&Apri...", apri)
            .conScorciatoia(ctrl(Qt::Key_A))
            .conPulsante(3, "Apri...", " Apre file di programmazione"),
        comando("mnuSalva", Menu::File, "&Salva", salva)
            .conScorciatoia(ctrl(Qt::Key_S))
            .conPulsante(4, "Salva", " Salva file di programmazione"),
        // Ctrl+C, not Ctrl+Shift+S, and anywhere in the window.
        comando("mnuSalvaCome", Menu::File, "Salva &come...", salvaCome)
            .conScorciatoia(ctrl(Qt::Key_C))
            .conPulsante(5, "Salva come...", " Salva file di programmazione con nome"),
        // Print and preview are shown and never enabled; their buttons show no hint.
        comando("mnuStampa", Menu::File, "S&tampa", nullptr)
            .conScorciatoia(ctrl(Qt::Key_T))
            .conPulsante(7, "Stampa", nullptr)
            .abilitatoSe(mai),
        comando("mnuAnteprima", Menu::File, "Anteprima di stampa", nullptr)
            .conPulsante(8, "Anteprima Stampa", nullptr)
            .abilitatoSe(mai),
        // The recent files stand above the separator.
        comando("mnuEsci", Menu::File, "&Esci", uscita)
            .conScorciatoia(ctrl(Qt::Key_Q))
            .conPulsante(0, "Uscita", " Esce dal programma")
            .dopoSeparatore(),

        comando("mnuConfigurazione", Menu::Opzioni, "Configurazione", configurazione)
            .conScorciatoia(ctrl(Qt::Key_G)),
        comando("mnuProgramma", Menu::Opzioni, "&Programma", programma)
            .conScorciatoia(ctrl(Qt::Key_P))
            .conPulsante(1, "Programma", " Programma dispositivo"),
        comando("mnuCarica", Menu::Opzioni, "&Carica", carica)
            .conScorciatoia(ctrl(Qt::Key_L))
            .conPulsante(6, "Carica", " Carica dati di programmazione dal dispositivo"),
        comando("mnuTest", Menu::Opzioni, "Test ingressi uscite", testIngressiUscite),

        comando("mnuProgrammaConVerifica", Menu::Strumenti, "Programma con &verifica...",
                programmaConVerifica),
        comando("mnuConfrontaPeriferica", Menu::Strumenti, "Confronta con la &periferica...",
                confrontaConPeriferica),
        comando("mnuConfrontaFile", Menu::Strumenti, "Confronta con un &file...", confrontaConFile),
        comando("mnuCopieSicurezza", Menu::Strumenti, "&Copie di sicurezza...", copieSicurezza),
        comando("mnuApriCartellaCopie", Menu::Strumenti, "&Apri la cartella delle copie",
                apriCartellaCopie),
        comando("mnuEsportaRapporto", Menu::Strumenti, "&Esporta rapporto...", esportaRapporto),
        comando("mnuStampaRapporto", Menu::Strumenti, "S&tampa rapporto...", stampaRapporto),
        comando("mnuAnteprimaRapporto", Menu::Strumenti, "A&nteprima del rapporto...",
                anteprimaRapporto),
        comando("mnuRegistraComunicazione", Menu::Strumenti, "&Registra la comunicazione", nullptr)
            .spuntabile(registraComunicazione, setRegistraComunicazione)
            .dopoSeparatore(),

        comando("mnuImpianti", Menu::Archivio, "&Impianti...", impianti),
        comando("mnuArchivioCondiviso", Menu::Archivio, "Archivio &condiviso...", archivioCondiviso)
            .dopoSeparatore(),
        comando("mnuSincronizza", Menu::Archivio, "&Sincronizza", sincronizza),
        comando("mnuRegistraArchivio", Menu::Archivio, "&Registra nell'archivio", nullptr)
            .spuntabile(registrazioneAttiva, setRegistrazioneAttiva)
            .dopoSeparatore(),

        comando("mnuInformazioni", Menu::Barra, "&Informazioni su...", informazioni),
        comando("mnuInformazioniQt", Menu::Barra, "Informazioni su &Qt", informazioniQt),
    };
    // The reference stays good after the return because elenco is static; trovaComando hands out
    // addresses of its elements.
    return elenco;
}

} // namespace app
