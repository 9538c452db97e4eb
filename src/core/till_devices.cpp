/*
 * Resolves configured ports to devices and writes to them. The short drawer call only reads its
 * settings and forwards to the full one, while the opened display stays in dm.display for later
 * use.
 */
#include "core/till_devices.h"

#include "platform/devices/ports.h"

namespace mensaro {

void OpenCashDrawer(Tdm& dm) {
    OpenCashDrawer(dm, dm.ini.ReadString("CashBoxSetting", "PrinterType", kEpsonDrawer),
                   dm.ini.ReadString("CashBoxSetting", "Port", "LPT1"));
}

void OpenCashDrawer(Tdm& dm, const QString& printer_type, const QString& port) {
    // BEL fires drawer 1 in STAR line mode; ESC p pulses pin 2 for 120 ms on the others.
    const QByteArray kick = QByteArray::fromHex(printer_type == kStarDrawer ? "07" : "1B 70 00 3C FF");
    WriteToDevice(DeviceOfPort(dm.ini, port), kick);
}

void OpenCustomerDisplay(Tdm& dm) {
    // Upper-casing lets com3 match COM3. A value outside the list, such as COM5, falls back to
    // COM1.
    const QString port = dm.ini.ReadString("kx", "duankou").toUpper();
    const bool offered = QStringList{"COM1", "COM2", "COM3", "COM4"}.contains(port);
    if (!dm.display.Open(DeviceOfPort(dm.ini, offered ? port : "COM1")))
        throw Error("客显连接失败，请检查端口和线路");
}

void AnnounceAmount(Tdm& dm, const QString& amount_in_words) {
    QStringList files;
    // Splitting on an empty separator gives one entry per character, so 伍元 plays 叮咚, 请付, 伍, 元.
    // SkipEmptyParts drops the empty ends, which would name a file without a stem.
    for (const QString& sound : QStringList{"叮咚", "请付"} + amount_in_words.split("", Qt::SkipEmptyParts)) {
        files << dm.Path("data/wav/" + sound + ".wav");
    }
    dm.devices.speaker->Play(files);
}

}  // namespace mensaro
