#pragma once

#include <functional>
#include <memory>

namespace app {

// The program is busy while an Attesa lives. How the user sees it is the front end's: the
// window installs the hourglass; without a window nothing shows.
class Attesa {
public:
    // Makes the sign of one wait; the sign lasts as long as the returned holder.
    using Segno = std::function<std::shared_ptr<void>()>;

    Attesa();
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

    static void setSegno(Segno segno);

private:
    std::shared_ptr<void> segno_;
};

} // namespace app
