// Plugs the played card readers into a till.
#pragma once

#include "fake_readers/played_cards.h"
#include "platform/environment.h"

namespace mensaro {

// The played readers' library, or one that lacks a function.
enum class ReaderLibraryKind { Whole, WithoutWsc4442, WithoutRfWriteHex };

// Puts the library into the till's folder under both readers' names, with new cards.
PlayedCards& InstallCardReaders(Environment& till, ReaderLibraryKind kind = ReaderLibraryKind::Whole);

// Each also switches its reader on, and puts in a card that holds exactly this text.
PlayedCards& InsertIcCard(Environment& till, const std::string& number);
PlayedCards& InsertMifareCard(Environment& till, const std::string& number);

}  // namespace mensaro
