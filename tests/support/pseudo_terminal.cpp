/*
 * Opens a raw pseudo-terminal pair and plays the device at its far end: tests read and write
 * there, while the program opens the near end by its path.
 */
#include "support/pseudo_terminal.h"

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include "platform/error.h"

namespace mensaro {

PseudoTerminal::PseudoTerminal() {
    termios raw{};
    cfmakeraw(&raw);
    cfsetspeed(&raw, B9600);
    if (openpty(&far_end_, &near_end_, nullptr, &raw, nullptr) != 0) throw Error("no pseudo-terminal");
    device_ = ttyname(near_end_);
}

PseudoTerminal::~PseudoTerminal() {
    close(near_end_);
    close(far_end_);
}

QByteArray PseudoTerminal::Read(int patience_ms) {
    QByteArray bytes;
    pollfd ready{.fd = far_end_, .events = POLLIN};
    // The full patience covers only the first byte; after that, a silence of 30 ms, or of a
    // shorter patience, ends the message.
    while (poll(&ready, 1, bytes.isEmpty() ? patience_ms : std::min(patience_ms, 30)) > 0) {
        char chunk[512];
        const ssize_t count = read(far_end_, chunk, sizeof chunk);
        if (count <= 0) break;
        bytes.append(chunk, count);
    }
    return bytes;
}

void PseudoTerminal::Write(const QByteArray& bytes) {
    if (write(far_end_, bytes.constData(), bytes.size()) != bytes.size())
        throw Error("cannot write to the pseudo-terminal");
}

}  // namespace mensaro
