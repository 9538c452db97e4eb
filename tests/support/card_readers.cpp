/*
 * Links a played reader library into a till's folder and sets what its cards hold. The Insert
 * functions install the library first, since that empties the cards, and only then switch the
 * reader on and write the number.
 */
#include "support/card_readers.h"

namespace mensaro {

PlayedCards& InstallCardReaders(Environment& till, ReaderLibraryKind kind) {
    const char* const library = kind == ReaderLibraryKind::WithoutWsc4442      ? READERS_WITHOUT_WSC_4442
                                : kind == ReaderLibraryKind::WithoutRfWriteHex ? READERS_WITHOUT_RF_WRITE_HEX
                                                                               : FAKE_READERS_LIBRARY;
    // Links, so that the program loads the very library whose state the test sees.
    for (const char* name : {"MWIC_32.so", "mwrf32.so"}) {
        // QFile::link does not replace an existing file, so an earlier link has to go first.
        QFile::remove(till.Path(name));
        QFile::link(library, till.Path(name));
    }
    return CardsInReaders() = {};
}

PlayedCards& InsertIcCard(Environment& till, const std::string& number) {
    PlayedCards& cards = InstallCardReaders(till);
    till.ini.Write("IC_setting", "isIC", true);
    // The closing zero byte ends the number: "88" takes bytes 32 to 34.
    cards.ic_memory.replace(32, number.size() + 1, number + '\0');
    return cards;
}

PlayedCards& InsertMifareCard(Environment& till, const std::string& number) {
    PlayedCards& cards = InstallCardReaders(till);
    till.ini.Write("M1_setting", "isM1", true);
    cards.blocks[4] = number;
    return cards;
}

}  // namespace mensaro
