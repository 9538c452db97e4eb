// The contact reader for SLE4442 cards, which hold the card number behind a security code (PSC).
#pragma once

#include <memory>

#include "members/cards/reader_library.h"

namespace mensaro {

inline constexpr char kIcSection[] = "IC_setting";
inline constexpr int kIcCardWidth = 15;

// The reader finds no SLE4442 card: none is in it, or one of another kind.
class NoIcCard : public Refusal {
public:
    NoIcCard() : Refusal("卡类型不是SLE4442卡") {}
};

// The reader stays open while this object lives. Each failure is thrown with the text that the user reads.
class IcReader {
public:
    IcReader(const Environment& environment, int port, int baud);
    ~IcReader();

    bool IsOpen() const { return handle_ > 0; }

    QString ReadNumber();
    // A new card is opened with the factory's PSC, and then gets the shop's.
    void WriteNumber(const QString& number, bool new_card);

private:
    void Present(QByteArray psc);

    const IniFile& ini_;
    ReaderLibrary library_;
    const qint32 handle_;
};

// On the saved port and baud rate.
std::unique_ptr<IcReader> OpenIcReader(const Environment& environment);

// The three bytes of the shop's PSC; the factory's while none is saved. Refuses when neither is set.
QByteArray ShopPsc(const IniFile& ini);
// What the settings window shows: the shop's PSC, else the factory's, else nothing.
std::optional<QByteArray> ShownPsc(const IniFile& ini);
// The factory's PSC is saved as six hexadecimal digits. Refuses any other text.
void CheckFactoryPsc(const QString& text);
// The saved form of three typed numbers. Refuses any that is not one from 0 to 255.
QString PscText(const QStringList& numbers);

}  // namespace mensaro
