#pragma once

class QSessionManager;

namespace app {

// The desktop session that is ending, as the main window answers it.
class FineSessione {
public:
    virtual ~FineSessione() = default;
    // The program may ask the user now.
    virtual bool interazione() const = 0;
    // The questions are over.
    virtual void rilascia() = 0;
    // The program is to stay: the session goes on.
    virtual void annulla() = 0;
};

// The desktop's own session manager.
class FineSessioneDesktop : public FineSessione {
public:
    explicit FineSessioneDesktop(QSessionManager& sessione) : sessione_(sessione) {}
    bool interazione() const override;
    void rilascia() override;
    void annulla() override;

private:
    QSessionManager& sessione_;
};

} // namespace app
