// Stands in for the hardware at the far end of a port.
#pragma once

#include <QString>

namespace mensaro {

class PseudoTerminal {
public:
    PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    // The device file for the program to open.
    const QString& Device() const { return device_; }
    // For a QSocketNotifier.
    int Descriptor() const { return far_end_; }

    // What the program has written since the last call; waits that long for the first byte.
    QByteArray Read(int patience_ms = 500);
    void Write(const QByteArray& bytes);

private:
    int far_end_ = -1;
    int near_end_ = -1;  // held open, so that the program may close and reopen the device
    QString device_;
};

}  // namespace mensaro
