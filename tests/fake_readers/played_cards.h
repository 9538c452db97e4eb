// The state of the library that stands in for both card readers' libraries.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace mensaro {

// Each reader starts with a new card in it.
struct PlayedCards {
    std::vector<std::string> calls;
    std::string failing;  // the name of a function that fails
    int port = -1;
    int baud = 0;

    std::string ic_memory = std::string(256, '\xFF');
    std::string ic_psc = "\x3A\x7C\x51";
    int ic_attempts = 3;

    bool mifare_card = true;  // in the field of the contactless reader
    std::map<int, std::string> blocks;
    std::map<int, std::string>
        trailers;  // by block, in hexadecimal; a sector without one has the factory's key
};

[[gnu::visibility("default")]] PlayedCards& CardsInReaders();

}  // namespace mensaro
