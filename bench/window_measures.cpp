// What takes real windows to measure.
#include <QProcess>

#include "measures.h"
#include "members/ui/member_list.h"

namespace mensaro {
namespace {

// In megabytes, unlike the other limits.
constexpr double kMemoryLimit = 150;

// The program of timed_till.cpp, started on the shop.
class TillProcess {
public:
    explicit TillProcess(const BenchShop& shop) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationDirPath() + "/timed-till", {shop.dm.Path()});
    }
    // The till ends by itself after its last line. Waiting for that keeps it from running into the
    // next sample.
    ~TillProcess() { process_.waitForFinished(); }

    QByteArray NextLine() {
        // Output may arrive in pieces, so this waits until a whole line is there. The wait fails
        // when the till has ended or stays silent too long.
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead()) throw Error("The till does not answer");
        }
        return process_.readLine().trimmed();
    }

private:
    QProcess process_;
};

// The list is declared outside the timed work, so that its destruction is not counted.
double OpenMemberList(BenchShop& shop) {
    std::optional<Thy_frm> list;
    return Milliseconds([&] {
        list.emplace(shop.dm, Thy_frm::Use::Maintain, nullptr).show();
        QCoreApplication::processEvents();
    });
}

double FilterMemberList(BenchShop& shop) {
    const Thy_frm list(shop.dm, Thy_frm::Use::Maintain, nullptr);
    return Milliseconds([&] { list.Grid().QuickFilter("80043210"); });
}

// Times the start of the process up to its first line. The rest of its run falls to the
// destructor, after the clock has stopped.
double StartToLogin(BenchShop& shop) {
    std::optional<TillProcess> till;
    return Milliseconds([&] { till.emplace(shop).NextLine(); });
}

double MemoryAtMainWindow(BenchShop& shop) {
    TillProcess till(shop);
    // Skips the login line. The next one holds kilobytes: 153600 gives 150 MB.
    till.NextLine();
    return till.NextLine().toDouble() / 1024;
}

}  // namespace

Measures WindowMeasures() {
    return {{"find a member in the member list", kInstant, FilterMemberList},
            {"open the member list", kOpeningLimit, OpenMemberList},
            {"start to the login window", kOpeningLimit, StartToLogin},
            {.name = "memory at the main window",
             .limit = kMemoryLimit,
             .take = MemoryAtMainWindow,
             .unit = "MB"}};
}

}  // namespace mensaro
