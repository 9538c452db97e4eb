// The eight-digit display that faces the customer.
#pragma once

#include <QString>

#include <memory>

class QSerialPort;

namespace mensaro {

// Only opening can fail. Nothing is read back, and while the display is closed the calls do nothing.
class PoleDisplay {
public:
    enum class Lamp { Price = 1, Total, Collect, Change };

    PoleDisplay();
    ~PoleDisplay();

    // Opens and resets the display.
    bool Open(const QString& device);
    void Close();
    bool IsOpen() const { return port_ != nullptr; }

    // Clears the display, lights the lamp and shows a figure such as "128.50".
    void Show(const QString& figure, Lamp lamp = Lamp::Collect);
    // With two decimals, as every till shows money.
    void ShowAmount(double amount, Lamp lamp = Lamp::Collect);

private:
    void Send(const QByteArray& bytes);

    std::unique_ptr<QSerialPort> port_;
};

}  // namespace mensaro
