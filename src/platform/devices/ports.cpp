/*
 * Turns port names into device files, writes bytes to a device, opens serial ports and lists the
 * computer's network addresses. A failure to open or write is thrown as an Error that names the
 * device and gives a Chinese reason, for which serial port errors are first mapped onto system
 * error numbers.
 */
#include "platform/devices/ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>

#include "platform/error.h"

namespace mensaro {
namespace {

// The cashier reads why in Chinese; the system's own texts are English.
QString ReasonOf(int error) {
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return "没有这个设备，或者设备没有连接";
        case EACCES:
        case EPERM:
            return "没有使用权限，用户须属于 dialout 和 lp 组";
        case EBUSY:
            return "设备正被别的程序使用";
        case EAGAIN:
            return "设备没有响应";
        case ENOSPC:
        case EIO:
            return "设备读写出错，请检查设备和线路";
        default:
            return QString("系统错误 %1").arg(error);
    }
}

QString ReasonOf(QSerialPort::SerialPortError error) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return ReasonOf(ENOENT);
        case QSerialPort::PermissionError:
            return ReasonOf(EACCES);
        case QSerialPort::OpenError:
            return ReasonOf(EBUSY);
        default:
            return ReasonOf(EIO);
    }
}

}  // namespace

QString DeviceOfPort(const IniFile& settings, const QString& port) {
    if (const QString mapped = settings.ReadString("ports", port); !mapped.isEmpty()) return mapped;
    static const QRegularExpression kName("^(COM|LPT)([1-9]\\d*)$");
    const QRegularExpressionMatch name = kName.match(port.trimmed().toUpper());
    // "COM0" does not match, since the number may not start with a zero, and comes back exactly as
    // it was given, neither trimmed nor in capitals.
    if (!name.hasMatch()) return port;
    // The names count from 1 and the device files from 0: "com3" becomes /dev/ttyS2 and "LPT1"
    // becomes /dev/lp0.
    return QString(name.captured(1) == "COM" ? "/dev/ttyS%1" : "/dev/lp%1").arg(name.captured(2).toInt() - 1);
}

void WriteToDevice(const QString& device, const QByteArray& bytes) {
    constexpr int kPatienceMs = 2000;
    const auto failure = [&](const QString& reason) {
        return Error(QString("无法写入端口 %1：%2").arg(device, reason));
    };

    const QByteArray path = QFile::encodeName(device);
    struct stat status {};
    // Checked before opening, so that a path naming an ordinary file is refused rather than
    // written to; opening without O_CREAT creates none either.
    if (stat(path, &status) != 0 || !S_ISCHR(status.st_mode)) throw failure("没有这个设备");
    // Not blocking, or a printer that is switched off would hold the till for ever.
    const int port = open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (port < 0) throw failure(ReasonOf(errno));
    const auto close_port = qScopeGuard([&] { close(port); });

    for (qsizetype sent = 0; sent < bytes.size();) {
        pollfd ready{.fd = port, .events = POLLOUT};
        // The two seconds start afresh for each write, so a slow printer that keeps taking bytes
        // may need longer in all. A timeout gives 0 and a failed poll -1, and both end here.
        if (poll(&ready, 1, kPatienceMs) <= 0) throw failure("设备没有响应");
        const ssize_t count = write(port, bytes.constData() + sent, bytes.size() - sent);
        if (count <= 0) throw failure(ReasonOf(errno));
        // A device may take only part of what it is offered: if 4096 of 5000 bytes go, the next
        // round offers the other 904.
        sent += count;
    }
}

std::unique_ptr<QSerialPort> OpenSerialPort(const QString& device, int baud) {
    auto port = std::make_unique<QSerialPort>(device);
    port->setBaudRate(baud);
    if (!port->open(QIODevice::ReadWrite))
        throw Error(QString("无法打开端口 %1：%2").arg(device, ReasonOf(port->error())));
    return port;
}

QStringList LocalIpList() {
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses << address.toString();
    }
    return addresses.isEmpty() ? QStringList{"127.0.0.1"} : addresses;
}

}  // namespace mensaro
