/*
 * Drives the customer's display over a serial port that is held from opening to closing. Each
 * figure goes out as one write that clears, sets the lamps and ends the digits with a carriage
 * return, and a display whose port did not open drops what it is sent.
 */
#include "platform/devices/pole_display.h"

#include <termios.h>

#include "platform/devices/ports.h"
#include "platform/error.h"
#include "platform/text/numbers.h"

namespace mensaro {
namespace {

constexpr int kBaud = 2400;
constexpr char kReset[] = "\x1B\x40";
constexpr char kClear[] = "\x0C";
constexpr char kLamps[] = "\x02\x4C";
constexpr char kFigure[] = "\x1B\x51\x41";

}  // namespace

PoleDisplay::PoleDisplay() = default;
PoleDisplay::~PoleDisplay() = default;

bool PoleDisplay::Open(const QString& device) {
    Close();
    try {
        port_ = OpenSerialPort(device, kBaud);
    } catch (const Error&) {
        return false;
    }
    Send(kReset);
    return true;
}

void PoleDisplay::Close() {
    // Closing restores the port's former speed at once, which would garble what is still on its way.
    if (port_) tcdrain(port_->handle());
    port_.reset();
}

void PoleDisplay::Show(const QString& figure, Lamp lamp) {
    QByteArray lamps = "0000";
    // Lamps count from 1, so Collect, which is 3, turns "0000" into "0010".
    lamps[static_cast<int>(lamp) - 1] = '1';
    Send(QByteArray(kClear) + kLamps + lamps + kFigure + figure.toLatin1() + '\r');
}

void PoleDisplay::ShowAmount(double amount, Lamp lamp) {
    Show(FormatMoney(amount), lamp);
}

void PoleDisplay::Send(const QByteArray& bytes) {
    if (!port_) return;
    port_->write(bytes);
    // QSerialPort would otherwise keep the bytes until the event loop runs.
    port_->flush();
}

}  // namespace mensaro
