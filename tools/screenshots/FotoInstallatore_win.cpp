// Pictures every page of the Windows installer as a user goes through it, under wine on Xvfb
// (scripts/windows/screenshots.sh): the installer runs with no option, as from a double click,
// each page is pictured once it stands, frame included, then "Avanti" is pressed for it; the
// installation itself runs for real (into the wine prefix of the run) and is pictured running. The
// last page is pictured and the installer ended there, so that "Avvia" starts nothing. Usage:
// foto_installatore <installer.exe> <folder>; the exit status is 1 when a page is missing or a
// picture failed.

#include "Fotografo.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTextStream>

#include <windows.h>

#include <functional>

namespace {

// The pages in their order, each picture's name.
const QStringList kPagine = {
    QStringLiteral("Installatore_benvenuto"),    QStringLiteral("Installatore_licenza"),
    QStringLiteral("Installatore_avvisi"),       QStringLiteral("Installatore_utenti"),
    QStringLiteral("Installatore_collegamenti"), QStringLiteral("Installatore_cartella"),
    QStringLiteral("Installatore_menu"),         QStringLiteral("Installatore_installazione"),
    QStringLiteral("Installatore_fine")};

// The installation's page is pictured while it runs ("Avanti" not yet pressable); once over,
// the installer goes on to the last page by itself.
const QString kInstallazione = QStringLiteral("Installatore_installazione");

constexpr int kAttesaPaginaMs = 60000;
constexpr int kAvanti = 1; // IDOK: NSIS's "Avanti", "Accetto", "Installa", "Fine"

struct Cercata {
    DWORD processo;
    HWND finestra = nullptr;
};

// The installer's visible main window, if it is up.
HWND finestraDi(DWORD processo) {
    Cercata c{processo};
    EnumWindows(
        [](HWND h, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Cercata*>(p);
            DWORD di = 0;
            GetWindowThreadProcessId(h, &di);
            if (di != c->processo || !IsWindowVisible(h) || GetWindow(h, GW_OWNER) != nullptr)
                return TRUE;
            c->finestra = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&c));
    return c.finestra;
}

// What the page shows: the texts of its visible controls, which differ from page to page.
QString testiDi(HWND finestra) {
    QString testi;
    EnumChildWindows(
        finestra,
        [](HWND h, LPARAM p) -> BOOL {
            if (!IsWindowVisible(h))
                return TRUE;
            wchar_t testo[512] = {};
            GetWindowTextW(h, testo, 512);
            *reinterpret_cast<QString*>(p) += QString::fromWCharArray(testo) + QLatin1Char('\n');
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&testi));
    return testi;
}

// Waits, with the event loop running, until `pronto` holds or the time is up.
bool attendi(const std::function<bool()>& pronto) {
    const QDeadlineTimer scadenza(kAttesaPaginaMs);
    while (!pronto()) {
        if (scadenza.hasExpired())
            return false;
        strumenti::lasciaDisegnare(200);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() != 3) {
        QTextStream(stderr) << "uso: foto_installatore <installatore.exe> <cartella>\n";
        return 2;
    }
    QDir().mkpath(argomenti[2]);
    strumenti::Fotografo fotografo(argomenti[2]);
    std::wstring riga = L"\"" + QDir::toNativeSeparators(argomenti[1]).toStdWString() + L"\"";
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    PROCESS_INFORMATION processo{};
    if (!CreateProcessW(nullptr, riga.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &avvio,
                        &processo)) {
        QTextStream(stderr) << "foto_installatore: the installer did not start\n";
        return 1;
    }
    HWND finestra = nullptr;
    QString prima;
    for (const QString& nome : kPagine) {
        // The next page stands once its texts differ from the last one's and "Avanti" can be
        // pressed (on the installation's page: once the installation is over).
        // A page that NSIS is still making, or an installation still running, changes its texts
        // or its button meanwhile: the page must look the same at two looks in a row.
        QString testi;
        QString vista;
        const bool arrivata = attendi([&] {
            finestra = finestraDi(processo.dwProcessId);
            HWND avanti = finestra != nullptr ? GetDlgItem(finestra, kAvanti) : nullptr;
            testi = finestra != nullptr ? testiDi(finestra) : QString();
            if (nome == kInstallazione)
                return avanti != nullptr && !IsWindowEnabled(avanti) && testi != prima;
            const bool pronta = avanti != nullptr && IsWindowEnabled(avanti) && testi != prima;
            const bool ferma = pronta && testi == vista;
            vista = pronta ? testi : QString();
            return ferma;
        });
        if (!arrivata) {
            fotografo.errore(nome, QStringLiteral("the page never came"));
            break;
        }
        prima = testi;
        RedrawWindow(finestra, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
        strumenti::lasciaDisegnare(300);
        RECT r{};
        GetWindowRect(finestra, &r);
        fotografo.salva(QGuiApplication::primaryScreen()
                            ->grabWindow(0, r.left, r.top, r.right - r.left, r.bottom - r.top)
                            .toImage(),
                        nome);
        if (nome != kPagine.constLast() && nome != kInstallazione)
            PostMessageW(finestra, WM_COMMAND, MAKEWPARAM(kAvanti, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(finestra, kAvanti)));
    }
    TerminateProcess(processo.hProcess, 0);
    WaitForSingleObject(processo.hProcess, 10000);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    for (const QString& e : fotografo.errori())
        QTextStream(stderr) << "foto_installatore: " << e << '\n';
    return fotografo.errori().isEmpty() ? 0 : 1;
}
