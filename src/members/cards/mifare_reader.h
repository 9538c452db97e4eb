// The contactless reader for Mifare (M1) cards, which hold the card number in the first block of one sector.
#pragma once

#include "members/cards/reader_library.h"

namespace mensaro {

inline constexpr char kMifareSection[] = "M1_setting";
inline constexpr int kMifareCardWidth = 16;
inline constexpr char kNoCard[] = "没有插卡";

struct MifareLink {
    static MifareLink Saved(const IniFile& ini);

    int port = 0;
    int baud = 0;
    QString key;  // key A of the shop's cards
};

// Where on the card the number and the keys go.
struct MifareLayout {
    static MifareLayout Saved(const IniFile& ini);

    // Sector 0 holds the maker's block, which no card number may overwrite.
    static constexpr int kFirstSector = 1;
    static constexpr int kLastSector = 15;

    int sector = 1;
    int trailer_block = 7;
};

struct MifareReading {
    QString cardNo;   // kNoCard when no card answers, empty after a failure
    QString problem;  // for the user; it can also come with a good number
};

// Each opens and closes the reader.
MifareReading ReadMifareCardNo(const Environment& environment, const MifareLink& link);
// A new card is opened with the factory's key, and then gets the shop's. Whatever would ruin the card is
// refused before it is touched.
void WriteMifareCardNo(const Environment& environment, const MifareLink& link, const QString& number,
                       bool new_card);

// The shop's key; the factory's while none is saved; empty while neither is.
QString ShopMifareKey(const IniFile& ini);
void CheckMifareKey(const QString& key);
// Refuse what no card takes. Access bytes are four octets whose two copies of the access bits agree.
void CheckFactoryKey(const QString& key);
void CheckAccessBytes(const QString& access);

}  // namespace mensaro
