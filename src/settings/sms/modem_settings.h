// The modem's port, speed and centre number: [COMCFG] of Config.ini beside the program.
#pragma once

#include "platform/environment.h"

namespace mensaro {

struct ModemSettings {
    static ModemSettings Load(const Environment& environment);
    // Refuses a centre number that is not 13 digits.
    void Save(const Environment& environment) const;

    QString port = "COM1";  // or a device file
    QString centre;
    QString speed = "115200";
};

// This computer's serial devices, and the COM names that sys.ini maps to one.
QStringList ModemPortChoices(const Environment& environment);

}  // namespace mensaro
