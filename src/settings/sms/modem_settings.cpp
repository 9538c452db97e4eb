#include "settings/sms/modem_settings.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

#include "platform/error.h"
#include "platform/text/numbers.h"

namespace mensaro {
namespace {

constexpr char kSection[] = "COMCFG";

enum class Direction { Scramble, Unscramble };

// Only the stored form of the port; it guards no secret.
QByteArray ApplyRunningKey(const QByteArray& input, Direction direction) {
    constexpr unsigned kFactor = 40503;
    constexpr unsigned kStep = 12347;
    quint16 key = 0x6D53;
    QByteArray output;
    for (const uchar byte : input) {
        const uchar combined = byte ^ (key >> 8);
        output += char(combined == 0 ? byte : combined);
        const uchar stored = direction == Direction::Scramble ? combined : byte;
        key = (key + (combined == 0 ? 0 : stored)) * kFactor + kStep;
    }
    return output;
}

// "COM3" is stored as its index 2, a device file by its name.
QString StoredPort(const QString& port) {
    const std::optional<int> number = port.startsWith("COM") ? ParseInt(port.mid(3)) : std::nullopt;
    return ApplyRunningKey((number ? QString::number(*number - 1) : port).toUtf8(), Direction::Scramble)
        .toHex();
}

QString PortFromStored(const QString& stored) {
    const QString text = ApplyRunningKey(QByteArray::fromHex(stored.toLatin1()), Direction::Unscramble);
    const std::optional<int> index = text.isEmpty() ? 0 : ParseInt(text);
    return index ? "COM" + QString::number(*index + 1) : text;
}

}  // namespace

ModemSettings ModemSettings::Load(const Environment& environment) {
    const IniFile ini(environment.Path("Config.ini"));
    return {PortFromStored(ini.ReadString(kSection, "COMN")), ini.ReadString(kSection, "CSCA"),
            ini.ReadString(kSection, "BR", ModemSettings().speed)};
}

void ModemSettings::Save(const Environment& environment) const {
    static const QRegularExpression kCentre(R"(\A[0-9]{13}\z)");
    if (!kCentre.match(centre).hasMatch()) throw Refusal("请先输入正确的短信中心号码");
    IniFile(environment.Path("Config.ini"))
        .Write(kSection, {{"COMN", StoredPort(port)}, {"CSCA", centre}, {"BR", speed}});
}

QStringList ModemPortChoices(const Environment& environment) {
    QStringList ports = environment.ini.Keys("ports").filter("COM", Qt::CaseInsensitive);
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) ports << port.systemLocation();
    return ports;
}

}  // namespace mensaro
