#include "Disco.h"

#include "FileProgrammazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <string>

// Windows: what Qt's file classes can tell, and the system's own calls where another program
// may hold the file. An antivirus, a sync client or an editor often keeps a file open while it
// looks at it, without the sharing that lets it be replaced or read: the save waits a moment
// for it, then says so, and so does a read.

namespace files {

namespace {

constexpr QFile::Permissions kScrittura =
    QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;

// How long a save waits for another program to let the file go: tries, and the pause between.
constexpr int kTentativi = 20;
constexpr DWORD kPausaMs = 100;

// A name that is not there: its folder missing, or only the file.
Esito esitoMancante(const QFileInfo& info) {
    return info.absoluteDir().exists() ? Esito::FileInesistente : Esito::CartellaInesistente;
}

std::wstring nativo(const QString& percorso) {
    return QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath()).toStdWString();
}

// Another program holds the file in a way that forbids what was asked, for now.
bool tenutoDaAltri(DWORD errore) {
    return errore == ERROR_SHARING_VIOLATION || errore == ERROR_LOCK_VIOLATION ||
           errore == ERROR_UNABLE_TO_REMOVE_REPLACED || errore == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
}

class Maniglia {
public:
    explicit Maniglia(HANDLE h) : h_(h) {}
    Maniglia(const Maniglia&) = delete;
    Maniglia& operator=(const Maniglia&) = delete;
    ~Maniglia() { chiudi(); }
    bool valida() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool chiudi() {
        const bool fatto = !valida() || CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return fatto;
    }

private:
    HANDLE h_;
};

// A name beside `destinazione` that is not there yet.
std::wstring nomeAccanto(const std::wstring& destinazione, const wchar_t* tipo) {
    return destinazione + L".~" + tipo +
           QString::number(QRandomGenerator::global()->generate(), 36).toStdWString();
}

// The whole content in a new file beside the target, on the disk; its name, or empty.
std::wstring scriviAccanto(const std::wstring& destinazione, const QByteArray& contenuto,
                           Esito& esito) {
    const std::wstring temporaneo = nomeAccanto(destinazione, L"nuovo");
    Maniglia h(CreateFileW(temporaneo.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valida()) {
        esito = GetLastError() == ERROR_ACCESS_DENIED ? Esito::PermessoNegato
                                                      : Esito::ImpossibileAprire;
        return {};
    }
    DWORD scritti = 0;
    const bool scritto =
        WriteFile(h.get(), contenuto.constData(), DWORD(contenuto.size()), &scritti, nullptr) &&
        scritti == DWORD(contenuto.size()) && FlushFileBuffers(h.get());
    const DWORD errore = scritto ? ERROR_SUCCESS : GetLastError();
    if (!h.chiudi() || !scritto) {
        DeleteFileW(temporaneo.c_str());
        esito = errore == ERROR_DISK_FULL || errore == ERROR_HANDLE_DISK_FULL
                    ? Esito::DiscoPieno
                    : Esito::ImpossibileAprire;
        return {};
    }
    return temporaneo;
}

// ReplaceFileW keeps the target's attributes, security and creation time. The old file goes
// to a name beside it first, so that a failure half-way leaves it whole under one of its two
// names: under the backup name it is moved back.
DWORD sostituisci(const std::wstring& destinazione, const std::wstring& temporaneo) {
    const std::wstring riserva = nomeAccanto(destinazione, L"vecchio");
    if (ReplaceFileW(destinazione.c_str(), temporaneo.c_str(), riserva.c_str(),
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                     nullptr)) {
        DeleteFileW(riserva.c_str());
        return ERROR_SUCCESS;
    }
    const DWORD errore = GetLastError();
    if (errore == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        MoveFileExW(riserva.c_str(), destinazione.c_str(), MOVEFILE_REPLACE_EXISTING);
    return errore;
}

} // namespace

Esito leggiFile(const QString& percorso, qsizetype massimo, QByteArray& contenuto) {
    const QFileInfo info(percorso);
    if (!info.exists())
        return esitoMancante(info);
    if (!info.isFile())
        return Esito::NonUnFile;
    // Opened as another program would have it opened: every sharing granted.
    Maniglia h(CreateFileW(nativo(percorso).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valida())
        return tenutoDaAltri(GetLastError()) ? Esito::InUso : Esito::PermessoNegato;
    QByteArray letti(massimo, Qt::Uninitialized);
    qsizetype totale = 0;
    while (totale < massimo) {
        DWORD n = 0;
        const DWORD chiesti = DWORD(std::min<qsizetype>(massimo - totale, 1 << 20));
        if (!ReadFile(h.get(), letti.data() + totale, chiesti, &n, nullptr)) {
            if (tenutoDaAltri(GetLastError())) // a range locked by the other program
                return Esito::InUso;
            contenuto.clear();
            return Esito::Ok;
        }
        if (n == 0)
            break;
        totale += n;
    }
    letti.truncate(totale);
    contenuto = letti;
    return Esito::Ok;
}

Esito apriInAggiunta(const QString& percorso, QFile& file) {
    if (!nomeRappresentabile(percorso))
        return Esito::NomeNonValido;
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile())
        return Esito::NonUnFile;
    if (!info.exists() && !info.absoluteDir().exists())
        return Esito::CartellaInesistente;
    file.setFileName(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) ? Esito::Ok : Esito::PermessoNegato;
}

Esito verificaScrittura(const QString& percorso) {
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile())
        return Esito::NonUnFile;
    if (info.exists() && (info.permissions() & kScrittura) == 0)
        return Esito::ProtettoDaScrittura;
    if (!info.exists() && !info.absoluteDir().exists())
        return Esito::CartellaInesistente;
    return Esito::Ok;
}

Esito scriviFile(const QString& percorso, const QByteArray& contenuto) {
    if (const Esito e = verificaScrittura(percorso); e != Esito::Ok)
        return e;
    const QFileInfo info(percorso);
    // A link is followed: the file it names is replaced, the link stays.
    const std::wstring destinazione =
        nativo(info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());
    Esito esito = Esito::Ok;
    const std::wstring temporaneo = scriviAccanto(destinazione, contenuto, esito);
    if (temporaneo.empty())
        return esito;
    DWORD errore = ERROR_SUCCESS;
    for (int tentativo = 1;; ++tentativo) {
        errore =
            info.exists()
                ? sostituisci(destinazione, temporaneo)
                : (MoveFileExW(temporaneo.c_str(), destinazione.c_str(), MOVEFILE_WRITE_THROUGH)
                       ? ERROR_SUCCESS
                       : GetLastError());
        if (errore == ERROR_SUCCESS)
            return Esito::Ok;
        if ((!tenutoDaAltri(errore) && errore != ERROR_ACCESS_DENIED) || tentativo == kTentativi)
            break;
        Sleep(kPausaMs);
    }
    DeleteFileW(temporaneo.c_str());
    if (tenutoDaAltri(errore))
        return Esito::InUso;
    return errore == ERROR_ACCESS_DENIED ? Esito::PermessoNegato : Esito::ImpossibileAprire;
}

void ignoraSegnaleLimiteDimensione() {}

} // namespace files
