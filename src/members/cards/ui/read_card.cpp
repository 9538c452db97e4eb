/*
 * Reads a member's card with whichever reader is switched on and puts the number into an input
 * field. The SLE4442 reader goes first, and the Mifare reader gets its turn only if the first is
 * off or found no card. An empty optional leaves the field untouched, while a number, even an
 * empty one, replaces its text.
 */
#include "members/cards/ui/read_card.h"

#include "members/cards/ic_reader.h"
#include "members/cards/mifare_reader.h"
#include "platform/ui/look.h"
#include "platform/ui/messages.h"

namespace mensaro {
namespace {

bool MifareReaderOn(const Environment& environment) {
    return environment.ini.ReadBool(kMifareSection, "isM1");
}

// With the Mifare reader on too, finding no card is left for that one to tell.
std::optional<CardNumber> ReadIcCard(const Environment& environment, QWidget* parent, bool& no_card) {
    std::optional<CardNumber> card;
    Guarded(parent, [&] {
        // Lives only inside this block, so the port is closed again before the Mifare reader is
        // tried.
        const std::unique_ptr<IcReader> reader = OpenIcReader(environment);
        if (!reader->IsOpen()) throw Refusal("初始化设备失败");
        try {
            card = {reader->ReadNumber(), kIcCardWidth};
        } catch (const NoIcCard&) {
            no_card = true;
            // Thrown on only when no second reader could still find a card; otherwise the flag
            // alone carries the news.
            if (!MifareReaderOn(environment)) throw;
        }
    });
    return card;
}

std::optional<CardNumber> ReadMifareCard(const Environment& environment, QWidget* parent,
                                         bool ic_found_none) {
    const MifareReading reading = ReadMifareCardNo(environment, MifareLink::Saved(environment.ini));
    if (!reading.problem.isEmpty()) ShowMessage(parent, reading.problem);
    if (reading.cardNo == kNoCard) {
        // Both readers were tried, so the message held back by ReadIcCard is shown now.
        if (ic_found_none) ShowMessage(parent, NoIcCard().Text());
        return std::nullopt;
    }
    if (reading.cardNo.isEmpty()) ShowMessage(parent, "读卡失败");
    // After a failed read the number is empty but still returned, so the field is cleared.
    return CardNumber{reading.cardNo, kMifareCardWidth};
}

}  // namespace

bool IcReaderOn(const Environment& environment) {
    return environment.ini.ReadBool(kIcSection, "isIC");
}

bool CardReaderOn(const Environment& environment) {
    return IcReaderOn(environment) || MifareReaderOn(environment);
}

bool CardNumbersMustBeRead(const Environment& environment) {
    return environment.ini.ReadBool("option", "wrcard");
}

std::optional<CardNumber> ReadMemberCard(const Environment& environment, QWidget* parent) {
    bool ic_found_none = false;
    if (IcReaderOn(environment)) {
        const std::optional<CardNumber> card = ReadIcCard(environment, parent, ic_found_none);
        // Any failure other than a missing card ends here too: a wrong PSC, for example, does not
        // lead to a try with the Mifare reader.
        if (card || !ic_found_none || !MifareReaderOn(environment)) return card;
    }
    if (!MifareReaderOn(environment)) return std::nullopt;
    return ReadMifareCard(environment, parent, ic_found_none);
}

QPushButton* NewReadCardButton(const Environment& environment, const QString& text, QLineEdit* target,
                               Action then) {
    // The environment is captured by reference and must outlive the button.
    QPushButton* button = NewButton(text, "card", [&environment, target, then] {
        const std::optional<CardNumber> card = ReadMemberCard(environment, target->window());
        if (!card) return;
        target->setText(card->number);
        if (then) then();
    });
    // Decided once, when the button is made; switching a reader on later does not show it.
    if (!CardReaderOn(environment)) button->hide();
    return button;
}

}  // namespace mensaro
