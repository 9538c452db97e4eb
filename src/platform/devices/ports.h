// Serial and parallel ports.
#pragma once

#include <QSerialPort>

#include <memory>

#include "platform/files/ini_file.h"

namespace mensaro {

// The device file behind "COM1" or "LPT1": its entry in [ports] of the settings, else the system's usual one.
// Any other name is taken as a device file already.
QString DeviceOfPort(const IniFile& settings, const QString& port);

// Opens the device, writes and closes. It never creates a file or writes to one, and throws instead.
void WriteToDevice(const QString& device, const QByteArray& bytes);

// Opens for reading and writing, 8N1 without flow control, or throws.
std::unique_ptr<QSerialPort> OpenSerialPort(const QString& device, int baud);

// The IPv4 addresses of the interfaces that are up; loopback only when there is no other.
QStringList LocalIpList();

}  // namespace mensaro
