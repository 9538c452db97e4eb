// Script files, and the settings file that mensaro keeps. Failures throw std::runtime_error.
#pragma once

#include <QString>

namespace brevanto {

inline constexpr char kSettingsFile[] = "data/sys.ini";

// UTF-8 when the bytes are valid as that, else GB18030.
QString ReadTextFile(const QString& path);
// In UTF-8. A failure leaves the old file.
void WriteTextFile(const QString& path, const QString& text);

// Names are compared without regard to case. Empty for a key that is missing.
QString IniValue(const QString& ini_text, const QString& section, const QString& key);

}  // namespace brevanto
