/*
 * Plays the C functions of a contact and a contactless card reader on one shared PlayedCards,
 * which the tests fill beforehand and inspect afterwards. Every exported function ends in Result,
 * which logs the call and decides whether it succeeds. Access has to be earned in order: an
 * SLE4442 card is written only after its PSC was accepted, and a Mifare block is read or written
 * only after its sector was authenticated. Opening either reader withdraws both permissions.
 */
#include "fake_readers/played_cards.h"

#include <cstdint>

#ifndef SHARED_CARDS
// With SHARED_CARDS defined this definition is left out, and the one found at link or load time
// supplies the state. The local static is built on the first call, so the reference below can be
// bound during static initialisation.
mensaro::PlayedCards& mensaro::CardsInReaders() {
    static PlayedCards cards;
    return cards;
}
#endif

namespace {

using Handle = std::int32_t;
using Short = std::int16_t;

constexpr Handle kHandle = 77;
constexpr int kBlockSize = 16;

mensaro::PlayedCards& cards = mensaro::CardsInReaders();
std::string loaded_key;
bool psc_accepted = false;
int open_sector = -1;

// Records the call. It fails when the test says so, or when the card would not allow it.
Short Result(const char* function, Handle handle, bool allowed = true) {
    // Logged before the outcome is known, so refused calls appear in the list as well.
    cards.calls.push_back(function);
    return handle == kHandle && allowed && cards.failing != function ? 0 : -1;
}

// Port and speed are noted even when opening fails. A failure gives -1 in place of a handle, and
// Result then refuses any call made with it.
Handle Open(const char* function, Short port, std::int32_t baud) {
    cards.port = port;
    cards.baud = baud;
    psc_accepted = false;
    open_sector = -1;
    return Result(function, kHandle) == 0 ? kHandle : -1;
}

bool IsOpen(int block) {
    // A sector has four blocks: 7 / 4 is sector 1 and 8 / 4 is sector 2. While open_sector is -1
    // no block matches.
    return block / 4 == open_sector;
}

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

Handle auto_init(Short port, std::int32_t baud) {
    // __func__ is the exported name itself, the same text that tests put into failing and look for
    // in calls.
    return Open(__func__, port, baud);
}
Short ic_exit(Handle handle) {
    return Result(__func__, handle);
}
Short chk_4442(Handle handle) {
    return Result(__func__, handle);
}

Short csc_4442(Handle handle, Short size, const char* psc) {
    // Built with its size, because a PSC is raw bytes and may contain a zero.
    psc_accepted = std::string(psc, size) == cards.ic_psc;
    // A wrong PSC costs an attempt; a right one does not give any back.
    if (!psc_accepted) --cards.ic_attempts;
    return Result(__func__, handle, psc_accepted);
}

Short rsct_4442(Handle handle, std::int32_t* counter) {
    *counter = cards.ic_attempts;
    return Result(__func__, handle);
}

Short srd_4442(Handle handle, Short address, Short size, char* bytes) {
    // The bytes are copied whatever the result, and no terminator is added. The caller's buffer
    // must hold size bytes.
    cards.ic_memory.copy(bytes, size, address);
    return Result(__func__, handle);
}

Short swr_4442(Handle handle, Short address, Short size, const char* bytes) {
    const Short result = Result(__func__, handle, psc_accepted);
    // Replaces as many bytes as it removes, so the memory keeps its length.
    if (result == 0) cards.ic_memory.replace(address, size, bytes, size);
    return result;
}

#ifndef WITHOUT_wsc_4442
// Can be compiled out, to play a library that lacks this function. The new PSC counts from the
// next csc_4442 on.
Short wsc_4442(Handle handle, Short size, const char* psc) {
    const Short result = Result(__func__, handle, psc_accepted);
    if (result == 0) cards.ic_psc.assign(psc, size);
    return result;
}
#endif

Handle rf_init(Short port, std::int32_t baud) {
    return Open(__func__, port, baud);
}
Short rf_exit(Handle handle) {
    return Result(__func__, handle);
}
Short rf_get_status(Handle handle, char*) {
    return Result(__func__, handle);
}
Short rf_halt(Handle handle) {
    return Result(__func__, handle);
}
Short rf_reset(Handle handle, Short) {
    return Result(__func__, handle);
}
Short rf_beep(Handle handle, Short) {
    return Result(__func__, handle);
}

Short rf_load_key_hex(Handle handle, Short, Short, const char* key) {
    loaded_key = key;
    return Result(__func__, handle);
}

Short rf_card(Handle handle, Short, std::uint32_t* serial) {
    *serial = 0xC0FFEE01;
    return Result(__func__, handle, cards.mifare_card);
}

Short rf_authentication(Handle handle, Short, Short sector) {
    // The key is the first 12 hexadecimal digits of the sector's last block: sector 1 has its
    // trailer in block 1 * 4 + 3 = 7.
    const auto trailer = cards.trailers.find(sector * 4 + 3);
    const std::string key = trailer == cards.trailers.end() ? "9d24b7e05a3c" : trailer->second.substr(0, 12);
    // The keys are compared as text, so the case of the digits matters. A failed attempt also
    // closes the sector that was open.
    open_sector = key == loaded_key ? sector : -1;
    return Result(__func__, handle, open_sector >= 0);
}

Short rf_read(Handle handle, Short block, char* bytes) {
    // A block never written is created empty here, and then nothing is copied into the caller's
    // buffer.
    cards.blocks[block].copy(bytes, kBlockSize);
    return Result(__func__, handle, IsOpen(block));
}

Short rf_write(Handle handle, Short block, const char* bytes) {
    const Short result = Result(__func__, handle, IsOpen(block));
    if (result == 0) cards.blocks[block].assign(bytes, kBlockSize);
    return result;
}

Short rf_check_write(Handle handle, std::uint32_t serial, Short, Short block, const char* bytes) {
    // Needs the serial that rf_card gave out, but no open sector.
    return Result(__func__, handle,
                  serial == 0xC0FFEE01 && cards.blocks[block] == std::string(bytes, kBlockSize));
}

#ifndef WITHOUT_rf_write_hex
Short rf_write_hex(Handle handle, Short block, const char* hex) {
    const Short result = Result(__func__, handle, IsOpen(block));
    // Trailers are kept as hexadecimal text, apart from the data blocks. The new key is asked for
    // at the next authentication.
    if (result == 0) cards.trailers[block] = hex;
    return result;
}
#endif
}
#pragma GCC visibility pop
